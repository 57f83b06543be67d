#include "raster/sampled_triangles.h"

#include "fragment/span.h"
#include "raster/scan_triangle.h"

namespace {

// Divides by q. The reciprocals are kept for the level of detail.
void fill_coords(GLint n, projective_ramp coords, GLfloat s[], GLfloat t[], GLfloat u[],
                 GLfloat inverse_q[]) {
  for (GLint i = 0; i < n; ++i, coords.advance()) {
    const GLfloat inverse = 1 / coords.start[3];
    const float4 divided = coords.start * inverse;
    s[i] = divided[0];
    t[i] = divided[1];
    u[i] = divided[2];
    inverse_q[i] = inverse;
  }
}

// What the level of detail needs of a triangle and of one unit's texture.
struct detail_measure {
  gradient<float4> slope;
  GLfloat width = 1, height = 1;  // of level 0 with its border, whatever the base level is

  detail_measure(const projective_plane& coords, const gl_texture_unit& unit)
      : slope(coords.slope()) {
    const gl_texture_image* image = unit.Current ? unit.Current->Image[0].get() : nullptr;
    if (!image) return;
    width = GLfloat(image->Width);
    if (unit.Current->Dimensions > 1) height = GLfloat(image->Height);
  }
};

// log2 of the length of all four derivatives of the texel position together.
GLfloat fragment_lambda(const detail_measure& measure, GLfloat s, GLfloat t, GLfloat inverse_q) {
  constexpr GLdouble HALF_LOG2_E = 0.7213475;
  const float4 dx = measure.slope.dx, dy = measure.slope.dy;
  const GLfloat s_x = (dx[0] - s * dx[3]) * inverse_q * measure.width;
  const GLfloat s_y = (dy[0] - s * dy[3]) * inverse_q * measure.width;
  const GLfloat t_x = (dx[1] - t * dx[3]) * inverse_q * measure.height;
  const GLfloat t_y = (dy[1] - t * dy[3]) * inverse_q * measure.height;
  const GLdouble squares = s_x * s_x + s_y * s_y + t_x * t_x + t_y * t_y;
  return GLfloat(std::log(squares) * HALF_LOG2_E);
}

void fill_lambdas(GLint n, detail_measure measure, const GLfloat s[], const GLfloat t[],
                  const GLfloat inverse_q[], GLfloat lambda[]) {
  for (GLint i = 0; i < n; ++i) lambda[i] = fragment_lambda(measure, s[i], t[i], inverse_q[i]);
}

// The fragments of one row, with one row of coordinates for each of `Sets` coordinate sets.
template <int Sets>
struct textured_row {
  GLushort z[MAX_WIDTH];
  GLubyte rgba[MAX_WIDTH][4];
  GLfloat s[Sets][MAX_WIDTH], t[Sets][MAX_WIDTH], u[Sets][MAX_WIDTH], lambda[Sets][MAX_WIDTH];

  // Without a measure, lambda is not filled.
  void fill_set(int set, GLint n, projective_ramp coords, const detail_measure* measure) {
    GLfloat inverse_q[MAX_WIDTH];
    fill_coords(n, coords, s[set], t[set], u[set], inverse_q);
    if (measure) fill_lambdas(n, *measure, s[set], t[set], inverse_q, lambda[set]);
  }
};

enum class specular { none, separate };
enum class level_of_detail { none, per_fragment };

template <specular Specular>
void draw_sampled_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv,
                           level_of_detail detail) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  const projective_plane coord_plane(t, 0);
  const detail_measure measure(coord_plane, ctx->Texture.Unit[0]);
  const bool with_lambda = detail == level_of_detail::per_fragment;

  // `highlight` is one more colour ramp, or nothing.
  const auto draw_row = [&](triangle_row row, depth_ramp z, projective_ramp coords,
                            color_ramp color, auto... highlight) {
    textured_row<1> span;
    GLubyte spec[MAX_WIDTH][4];
    fill_depths(row.n, z, span.z);
    fill_colors(row.n, color, span.rgba);
    (fill_colors(row.n, highlight, spec), ...);
    span.fill_set(0, row.n, coords, with_lambda ? &measure : nullptr);
    gl_write_texture_span(ctx, row.n, row.x, row.y, span.z, span.s[0], span.t[0], span.u[0],
                          with_lambda ? span.lambda[0] : nullptr, span.rgba,
                          Specular == specular::separate ? spec : nullptr, GL_POLYGON);
  };
  const color_plane colors = shading_plane(t, ctx->VB->Color, pv);
  if constexpr (Specular == specular::separate) {
    scan_triangle(t, draw_row, depth_plane(t), coord_plane, colors,
                  shading_plane(t, ctx->VB->Specular, pv));
  } else {
    scan_triangle(t, draw_row, depth_plane(t), coord_plane, colors);
  }
}

}  // namespace

void sampled_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::none>(ctx, va, vb, vc, pv, level_of_detail::none);
}

void spec_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::separate>(ctx, va, vb, vc, pv, level_of_detail::none);
}

void mipmap_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::none>(ctx, va, vb, vc, pv, level_of_detail::per_fragment);
}

void mipmap_spec_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::separate>(ctx, va, vb, vc, pv, level_of_detail::per_fragment);
}

void multi_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  // A set is measured against the texture of the unit of its own number, whichever unit reads it.
  const projective_plane set0(t, 0), set1(t, 1);
  const detail_measure measure0(set0, ctx->Texture.Unit[0]), measure1(set1, ctx->Texture.Unit[1]);

  const auto draw_row = [&](triangle_row row, depth_ramp z, color_ramp color,
                            projective_ramp coords0, projective_ramp coords1) {
    textured_row<MAX_TEX_COORD_SETS> span;
    fill_depths(row.n, z, span.z);
    fill_colors(row.n, color, span.rgba);
    span.fill_set(0, row.n, coords0, &measure0);
    span.fill_set(1, row.n, coords1, &measure1);
    gl_write_multitexture_span(ctx, MAX_TEX_SETS, row.n, row.x, row.y, span.z, span.s, span.t,
                               span.u, span.lambda, span.rgba, nullptr, GL_POLYGON);
  };
  scan_triangle(t, draw_row, depth_plane(t), shading_plane(t, ctx->VB->Color, pv), set0, set1);
}
