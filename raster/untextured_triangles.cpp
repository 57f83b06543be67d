/*
 * Draws a triangle row by row in one index or colour, or with either interpolated between its
 * vertices. The functions give scan_triangle a callback and the planes it needs; the callback
 * receives a row with its ramps, expands them into stack arrays and passes those to a span writer.
 * The arrays hold MAX_WIDTH entries, so row.n must not exceed that. The flat functions first give
 * the driver their index or colour, unless SameColor is set.
 */
#include "raster/untextured_triangles.h"

#include "fragment/span.h"
#include "raster/scan_triangle.h"

namespace {

// The colour index, in the first lane.
class index_plane : public fixed_plane {
 public:
  index_plane(const triangle& t, const GLuint index[])
      : fixed_plane(float4{GLfloat(index[t.lowest()])}, float4{GLfloat(index[t.middle()])},
                    gradient<float4>(t, difference(index[t.highest()], index[t.lowest()]),
                                     difference(index[t.middle()], index[t.lowest()]))) {}

  // The comparison gives a lane of all ones or all zeros, so the AND turns a negative start into
  // 0, before the ramp moves on by the skipped pixels.
  fixed_ramp row(GLint, GLint skipped) const {
    return fixed_ramp{ramp_.start & (ramp_.start > 0), ramp_.step}.from(skipped);
  }

 private:
  // Indexes are unsigned, so 3 - 5 wraps to 4294967294; the cast to GLint makes it -2 before the
  // conversion to float.
  static float4 difference(GLuint a, GLuint b) { return float4{GLfloat(GLint(a - b))}; }
};

// Rounding can take the end of a row below 0.
void fill_indexes(GLint n, GLfixed value, GLfixed step, GLuint indexes[]) {
  // The value is also stepped after the last pixel, where it may leave the range of GLfixed, so
  // the addition has to wrap.
  for (GLint i = 0; i < n; ++i, value = wrapping_add(value, step)) {
    indexes[i] = std::max(fixed_to_int(value), 0);
  }
}

}  // namespace

void flat_index_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  const GLuint index = ctx->VB->Index[pv];
  if (!ctx->VB->SameColor) ctx->Driver.SetMonoIndex(ctx, index);

  const auto draw_row = [&](triangle_row row, depth_ramp z) {
    GLushort depths[MAX_WIDTH];
    fill_depths(row.n, z, depths);
    gl_write_monoindex_span(ctx, row.n, row.x, row.y, depths, index, GL_POLYGON);
  };
  scan_triangle(t, draw_row, depth_plane(t));
}

void smooth_index_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;

  const auto draw_row = [&](triangle_row row, depth_ramp z, fixed_ramp index) {
    GLushort depths[MAX_WIDTH];
    GLuint indexes[MAX_WIDTH];
    fill_depths(row.n, z, depths);
    fill_indexes(row.n, index.start[0], index.step[0], indexes);
    gl_write_index_span(ctx, row.n, row.x, row.y, depths, indexes, GL_POLYGON);
  };
  scan_triangle(t, draw_row, depth_plane(t), index_plane(t, ctx->VB->Index));
}

void flat_color_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  const GLubyte* color = ctx->VB->Color[pv];
  if (!ctx->VB->SameColor) ctx->Driver.SetMonoColor(ctx, color[0], color[1], color[2], color[3]);

  const auto draw_row = [&](triangle_row row, depth_ramp z) {
    GLushort depths[MAX_WIDTH];
    fill_depths(row.n, z, depths);
    gl_write_monocolor_span(ctx, row.n, row.x, row.y, depths, color, GL_POLYGON);
  };
  scan_triangle(t, draw_row, depth_plane(t));
}

void smooth_color_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  GLushort depths[MAX_WIDTH];
  GLubyte rgba[MAX_WIDTH][4];
  const auto draw_row = [&](triangle_row row, depth_ramp z, color_ramp color)
      __attribute__((always_inline)) {
    fill_depths_and_colors(row.n, z, color, depths, rgba);
    gl_write_rgba_span(ctx, row.n, row.x, row.y, depths, rgba, GL_POLYGON);
  };
  // Here the scan itself builds the triangle and both planes from the vertex numbers.
  scan_triangle<depth_plane, color_plane>(ctx, va, vb, vc, draw_row);
}
