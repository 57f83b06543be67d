#include "raster/coverage_lines.h"

#include "raster/line_attributes.h"

namespace {

constexpr GLuint RAMP_TOP = 15;

// Coverage lies in [0, 1].
inline fragment covered(const fragment& f, GLfloat coverage) {
  const auto [red, green, blue, alpha] = f.color;
  return {f.z,
          {red, green, blue, GLubyte(to_int(alpha * coverage))},
          (f.index & ~RAMP_TOP) + to_int(coverage * RAMP_TOP),
          f.coords};
}

// One step of the line: the pixels at `along` on the major axis, from `low` to `high` across it.
// The flush threshold is tested once, after the column; only a full buffer flushes inside it.
template <paint Paint, bool Textured>
inline void append_column_testing_once(gl_context* ctx, bool x_major, GLint along, GLfloat low,
                                       GLfloat high, const fragment& f) {
  const auto append = [&](GLint across, const fragment& part) {
    append_fragment<Paint, Textured>(ctx, x_major ? along : across, x_major ? across : along, part);
  };
  const GLint first = floor_to_int(low), last = floor_to_int(high);
  append(first, covered(f, 1 - (low - GLfloat(first))));
  append(last, covered(f, high - GLfloat(last)));
  const fragment inner = covered(f, 1);
  for (GLint across = first + 1; across < last; ++across) append(across, inner);
  flush_if_crowded(ctx);
}

template <paint Paint, bool Textured>
void draw_coverage_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const vertex_buffer& vertices = *ctx->VB;
  const gl_framebuffer& buffer = *ctx->Buffer;
  line_stepper at = line_between(vertices, va, vb);
  const GLint steps = at.steps();
  if (steps == 0 || clip_box(buffer).empty()) return;
  begin_painting<Paint>(ctx, fragment{});

  // Across the line the position is not rounded to pixels.
  const bool x_major = at.x_major();
  const int minor_axis = x_major ? 1 : 0;
  GLfloat middle = vertices.WinCoord[va][minor_axis];
  const GLfloat drift = (vertices.WinCoord[vb][minor_axis] - middle) / GLfloat(steps);

  // The width has no limit, so a column ends one pixel outside the clip box at the latest.
  const GLfloat half_width = ctx->Line.Width / 2;
  const auto lowest = GLfloat((x_major ? buffer.Ymin : buffer.Xmin) - 1);
  const auto highest = GLfloat((x_major ? buffer.Ymax : buffer.Xmax) + 1);

  const bool smooth = ctx->Light.ShadeModel == GL_SMOOTH;
  line_fragments<Paint, Textured, FIXED_SHIFT> fragments(vertices, va, vb, smooth ? va : pv,
                                                         smooth ? vb : pv, steps);

  const depth_ramp depths = line_depths(vertices, va, vb, steps);
  for (GLint i = 0; i < steps; ++i) {
    if (passes_stipple(ctx)) {
      const GLushort z = saturate_depth(depths.from(i).start >> FIXED_SHIFT);
      append_column_testing_once<Paint, Textured>(
          ctx, x_major, x_major ? at.x() : at.y(), clamp_to(middle - half_width, lowest, highest),
          clamp_to(middle + half_width, lowest, highest), fragments.at_depth(z));
    }
    at.advance();
    middle += drift;
    fragments.advance();
  }
}

}  // namespace

constexpr gl_line_func coverage_color_line = draw_coverage_line<paint::color, false>;
constexpr gl_line_func coverage_texture_line = draw_coverage_line<paint::color, true>;
constexpr gl_line_func coverage_index_line = draw_coverage_line<paint::index, false>;
