#include "raster/step_line.h"

namespace {

// Clipping puts an end exactly on the far edge, which is one past the last pixel. False when the
// whole line lies there.
bool move_off_far_edge(GLint& a, GLint& b, GLint edge) {
  if (a == edge && b == edge) return false;
  if (a == edge) --a;
  if (b == edge) --b;
  return true;
}

bool contains(const gl_framebuffer& buffer, GLint x, GLint y) {
  return GLuint(x) < GLuint(buffer.Width) && GLuint(y) < GLuint(buffer.Height);
}

// A line never turns back, so its pixels inside the framebuffer are consecutive.
[[gnu::cold]] direct_line cut_to(const gl_framebuffer& buffer, line_stepper at) {
  GLint step = 0;
  for (; step < at.steps() && !contains(buffer, at.x(), at.y()); ++step) at.advance();
  direct_line line{at, step, 0};
  for (; step < at.steps() && contains(buffer, at.x(), at.y()); ++step) at.advance();
  line.pixels = step - line.skipped;
  return line;
}

}  // namespace

direct_line direct_line_between(const gl_context* ctx, GLuint va, GLuint vb) {
  const gl_framebuffer& buffer = *ctx->Buffer;
  const float4 a = window_position(*ctx->VB, va), b = window_position(*ctx->VB, vb);
  if (!fit_fixed_point(a, b)) return {};

  const int4 from = truncated(a), to = truncated(b);
  GLint x0 = from[0], y0 = from[1], x1 = to[0], y1 = to[1];
  if (!move_off_far_edge(x0, x1, buffer.Width) || !move_off_far_edge(y0, y1, buffer.Height)) {
    return {};
  }
  if (!contains(buffer, x0, y0) || !contains(buffer, x1, y1)) {
    return cut_to(buffer, {x0, y0, x1, y1});
  }
  const line_stepper at(x0, y0, x1, y1);
  return {at, 0, at.steps()};
}
