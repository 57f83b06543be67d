/*
 * Fogs the colours or colour indices of a batch in place, by the eye z of each vertex. The visual
 * decides between the two forms, and the back side is done only under two-sided lighting.
 */
#include "geometry/vertex_fog.h"

#include "fragment/fog.h"

namespace {

// The result holds just the pointer, so the array must outlive it.
auto z_of(const GLfloat eye[][4]) {
  return [eye](GLuint i) { return eye[i][2]; };
}

void gl_fog_rgba_vertices(gl_context* ctx, GLuint n, const GLfloat eye[][4], GLubyte rgba[][4]) {
  gl_apply_fog(ctx, n, z_of(eye), rgba, "Bad fog mode in gl_fog_rgba_vertices");
}

void gl_fog_ci_vertices(gl_context* ctx, GLuint n, const GLfloat eye[][4], GLuint index[]) {
  gl_apply_fog(ctx, n, z_of(eye), index, "Bad fog mode in gl_fog_ci_vertices");
}

// gl_apply_fog has room for PB_SIZE values; a batch may fill every slot of the vertex buffer.
static_assert(VB_SIZE <= PB_SIZE);

}  // namespace

void fog_vertex_colors(gl_context* ctx, GLuint start, GLuint end) {
  vertex_buffer& vb = *ctx->VB;
  const GLuint n = end - start;
  // gl_apply_fog counts from 0 to n - 1, so the eye coordinates and the colours must be offset by
  // the same start.
  const auto* eye = vb.EyeCoord + start;
  if (ctx->Visual->RGBAMode) {
    gl_fog_rgba_vertices(ctx, n, eye, vb.FrontColor + start);
    if (ctx->LightTwoSide) gl_fog_rgba_vertices(ctx, n, eye, vb.BackColor + start);
  } else {
    gl_fog_ci_vertices(ctx, n, eye, vb.FrontIndex + start);
    if (ctx->LightTwoSide) gl_fog_ci_vertices(ctx, n, eye, vb.BackIndex + start);
  }
}
