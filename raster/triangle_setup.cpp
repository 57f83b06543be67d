#include "raster/triangle_setup.h"

#include <array>

#include "raster/ramps.h"

namespace {

// Of twice the area. The gradients of a thinner triangle are mostly rounding error.
constexpr GLfloat MIN_AREA = 0.05f;

std::array<GLuint, 3> sort_upward(const vertex_buffer& vb, GLuint a, GLuint b, GLuint c) {
  const GLfloat ya = vb.WinCoord[a][1], yb = vb.WinCoord[b][1], yc = vb.WinCoord[c][1];
  if (ya <= yb) {
    if (yb <= yc) return {a, b, c};
    return ya < yc ? std::array{a, c, b} : std::array{c, a, b};
  }
  if (ya <= yc) return {b, a, c};
  return yb < yc ? std::array{b, c, a} : std::array{c, b, a};
}

// A vertex that fits fixed point, so that these conversions cannot overflow.
struct corner {
  GLuint slot;
  GLfloat x, y;

  corner(const vertex_buffer& vb, GLuint v) : slot(v), x(vb.WinCoord[v][0]), y(vb.WinCoord[v][1]) {}
  GLfixed fixed_x() const { return static_cast<GLfixed>((x + 0.5f) * FIXED_ONE); }
  GLfixed fixed_y() const { return static_cast<GLfixed>((y - 0.5f) * FIXED_ONE); }
};

[[gnu::always_inline]] inline void set_up_edge(triangle_edge& edge, corner lower, corner upper) {
  edge.Lower = lower.slot;
  edge.Upper = upper.slot;
  edge.DeltaX = upper.x - lower.x;
  edge.DeltaY = upper.y - lower.y;
  edge.StartY = fixed_ceil(lower.fixed_y());
  edge.Rows = fixed_to_int(fixed_ceil(upper.fixed_y()) - edge.StartY);
  if (edge.Rows <= 0) return;

  const GLfloat slope = edge.DeltaX / edge.DeltaY;
  edge.XStep = float_to_fixed(slope);
  edge.AdjustY = GLfloat(edge.StartY - lower.fixed_y());
  edge.LowerX = lower.fixed_x();
  edge.StartX = wrapping_add(edge.LowerX, to_int(edge.AdjustY * slope));
}

}  // namespace

triangle::triangle(const gl_context* context, GLuint va, GLuint vb, GLuint vc) : ctx(context) {
  const vertex_buffer& vertices = *ctx->VB;
  long_edge.Rows = 0;
  if (!fits_fixed_point(vertices.WinCoord[va]) || !fits_fixed_point(vertices.WinCoord[vb]) ||
      !fits_fixed_point(vertices.WinCoord[vc])) {
    return;
  }

  const auto order = sort_upward(vertices, va, vb, vc);
  const corner low(vertices, order[0]), mid(vertices, order[1]), high(vertices, order[2]);
  const GLfloat area = (high.x - low.x) * (mid.y - low.y) - (mid.x - low.x) * (high.y - low.y);
  if (std::fabs(area) < MIN_AREA) return;
  inverse_area = 1 / area;

  set_up_edge(long_edge, low, high);
  if (empty()) return;
  set_up_edge(lower_edge, low, mid);
  set_up_edge(upper_edge, mid, high);
}
