/*
 * Answers drawing calls in feedback and selection mode, where no pixels are painted. The feedback
 * functions emit a token and then the position, colour, index and texture coordinates of each
 * vertex; the selection functions only pass depths to gl_update_hitflag. Vertices come from
 * ctx->VB, while a bitmap is described by the current raster state.
 */
#include "raster/feedback.h"

#include <array>

#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

using four_floats = std::array<GLfloat, 4>;

// Window depths are held scaled by DEPTH_SCALE, so half of DEPTH_SCALE is reported as 0.5.
GLfloat unit_depth(const gl_context* ctx, GLuint v) {
  return ctx->VB->WinCoord[v][2] * (1.0f / DEPTH_SCALE);
}

// Triangles scale in double precision, points and lines in single; the last bit can differ.
template <class Precision>
four_floats unit_color(const GLubyte color[4]) {
  // The product is formed in Precision and only then narrowed to GLfloat. A byte of 51 gives about
  // 0.2, and 255 gives 1.
  const auto scaled = [&](int c) { return GLfloat(color[c] * (Precision{1} / 255)); };
  return {scaled(0), scaled(1), scaled(2), scaled(3)};
}

const GLfloat* tex_coords(const gl_context* ctx, GLuint v) {
  return ctx->VB->TexCoordSets[ctx->Texture.CurrentTransformUnit][v];
}

// A q of 0 counts as 1, so that dividing by the result leaves the other coordinates as they are.
GLfloat q_or_one(const GLfloat coords[4]) { return coords[3] == 0 ? 1 : coords[3]; }

// q itself is passed on undivided: (2, 4, 6, 2) with divisor 2 gives (1, 2, 3, 2).
four_floats divided(const GLfloat coords[4], GLfloat divisor) {
  return {coords[0] / divisor, coords[1] / divisor, coords[2] / divisor, coords[3]};
}

// Multiplying by a rounded reciprocal can differ from `divided` in the last bit, so swapping the
// two can change reported values.
four_floats times_inverse_q(const GLfloat coords[4]) {
  const GLfloat inverse = 1 / q_or_one(coords);
  return {coords[0] * inverse, coords[1] * inverse, coords[2] * inverse, coords[3]};
}

// Reports the position of vertex v with the colour and index of vertex `shade`.
template <class Precision>
void report_vertex(gl_context* ctx, GLuint v, GLuint shade, const four_floats& coords) {
  const vertex_buffer& vertices = *ctx->VB;
  gl_feedback_vertex(ctx, vertices.WinCoord[v][0], vertices.WinCoord[v][1], unit_depth(ctx, v),
                     vertices.ClipCoord[v][3], unit_color<Precision>(vertices.Color[shade]).data(),
                     GLfloat(vertices.Index[shade]), coords.data());
}

}  // namespace

void points_to_feedback(gl_context* ctx, GLuint first, GLuint last) {
  for (GLuint v = first; v <= last; ++v) {
    // A clipped point emits neither token nor vertex.
    if (ctx->VB->ClipCode[v]) continue;
    gl_feedback_token(ctx, GL_POINT_TOKEN);
    const GLfloat* coords = tex_coords(ctx, v);
    report_vertex<GLfloat>(ctx, v, v, divided(coords, coords[3]));
  }
}

// Both ends report the provoking vertex's colour, whatever the shade model.
void line_to_feedback(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  // At counter 0 the reset token goes out; the increment below then gives the next line the plain
  // token, unless the counter is cleared in between.
  gl_feedback_token(ctx, ctx->StippleCounter == 0 ? GL_LINE_RESET_TOKEN : GL_LINE_TOKEN);
  for (const GLuint v : {va, vb}) {
    const GLfloat* coords = tex_coords(ctx, v);
    report_vertex<GLfloat>(ctx, v, pv, divided(coords, q_or_one(coords)));
  }
  ++ctx->StippleCounter;
}

void feedback_mode_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  gl_feedback_token(ctx, GL_POLYGON_TOKEN);
  // The number of vertices follows the polygon token.
  gl_feedback_token(ctx, 3);
  const bool flat = ctx->Light.ShadeModel == GL_FLAT;
  for (const GLuint v : {va, vb, vc}) {
    // Flat shading replaces only the colour and index with those of pv; position and texture
    // coordinates stay the vertex's own.
    report_vertex<GLdouble>(ctx, v, flat ? pv : v, times_inverse_q(tex_coords(ctx, v)));
  }
}

void bitmap_to_feedback(gl_context* ctx) {
  const gl_current_attrib& current = ctx->Current;
  const GLfloat* position = current.RasterPos;
  gl_feedback_token(ctx, GL_BITMAP_TOKEN);
  // Raster position and colour go out as they stand, without the scaling that window depths and
  // colour bytes need.
  gl_feedback_vertex(ctx, position[0], position[1], position[2], position[3], current.RasterColor,
                     GLfloat(current.RasterIndex),
                     times_inverse_q(current.RasterMultiTexCoord[0]).data());
}

void points_to_selection(gl_context* ctx, GLuint first, GLuint last) {
  for (GLuint v = first; v <= last; ++v) {
    if (!ctx->VB->ClipCode[v]) gl_update_hitflag(ctx, unit_depth(ctx, v));
  }
}

void line_to_selection(gl_context* ctx, GLuint va, GLuint vb, GLuint) {
  // Both ends count whatever their clip codes, which only the point functions consult.
  for (const GLuint v : {va, vb}) gl_update_hitflag(ctx, unit_depth(ctx, v));
}

void select_mode_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  for (const GLuint v : {va, vb, vc}) gl_update_hitflag(ctx, unit_depth(ctx, v));
}
