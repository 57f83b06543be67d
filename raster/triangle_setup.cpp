#include "raster/triangle_setup.h"

#include <array>

#include "raster/ramps.h"

namespace {

// Of twice the area. The gradients of a thinner triangle are mostly rounding error.
constexpr GLfloat MIN_AREA = 0.05f;

std::array<GLuint, 3> sort_upward(const vertex_buffer& vertices, GLuint a, GLuint b, GLuint c) {
  const auto& window = vertices.WinCoord;
  const GLfloat ya = window[a][1], yb = window[b][1], yc = window[c][1];
  if (ya <= yb) {
    if (yb <= yc) return {a, b, c};
    return ya < yc ? std::array{a, c, b} : std::array{c, a, b};
  }
  if (ya <= yc) return {b, a, c};
  return yb < yc ? std::array{b, c, a} : std::array{c, b, a};
}

// x, y, y, z: two loads that stay within the vertex.
float4 position_of(const vertex_buffer& vertices, GLuint v) {
  using halves = GLdouble __attribute__((vector_size(16)));
  return float4(
      halves{load<GLdouble>(vertices.WinCoord[v]), load<GLdouble>(vertices.WinCoord[v] + 1)});
}

// The lanes that fail fits_fixed_point.
int4 beyond_fixed_point(float4 position) {
  return (int4(position) & INT32_MAX) >= std::bit_cast<int32_t>(WINDOW_COORD_LIMIT);
}

// For coordinates that are known to fit.
int4 snap(float4 coordinates) {
  return __builtin_convertvector(coordinates * GLfloat(FIXED_ONE), int4);
}

}  // namespace

triangle::triangle(const gl_context* context, GLuint va, GLuint vb, GLuint vc) : ctx(context) {
  const auto order = sort_upward(*ctx->VB, va, vb, vc);
  lowest_ = order[0];
  middle_ = order[1];
  highest_ = order[2];
  const float4 low = position_of(*ctx->VB, lowest_), mid = position_of(*ctx->VB, middle_),
               high = position_of(*ctx->VB, highest_);
  edges.Rows = int4{};
  if (any_negative(beyond_fixed_point(low) | beyond_fixed_point(mid) | beyond_fixed_point(high))) {
    return;
  }

  // The two ends of each edge. The fourth lane repeats the third.
  const float4 lower_x = __builtin_shufflevector(low, mid, 0, 0, 4, 4);
  const float4 lower_y = __builtin_shufflevector(low, mid, 1, 1, 5, 5);
  const float4 high_mid = __builtin_shufflevector(high, mid, 0, 4, 1, 5);
  const float4 upper_x = __builtin_shufflevector(high_mid, high_mid, 0, 1, 0, 0);
  const float4 upper_y = __builtin_shufflevector(high_mid, high_mid, 2, 3, 2, 2);
  const float4 dx = edges.DeltaX = upper_x - lower_x, dy = edges.DeltaY = upper_y - lower_y;

  const GLfloat area = dx[LONG_EDGE] * dy[LOWER_EDGE] - dx[LOWER_EDGE] * dy[LONG_EDGE];
  if (std::fabs(area) < MIN_AREA) return;
  inverse_area = 1 / area;

  const int4 from_x = snap(lower_x + 0.5f), from_y = snap(lower_y - 0.5f);
  edges.StartY = fixed_ceil(from_y);
  edges.Rows = (fixed_ceil(snap(upper_y - 0.5f)) - edges.StartY) >> FIXED_SHIFT;

  // A level edge has no rows; it must not divide by zero, which an application may have made a
  // trap.
  const float4 slope = dx / (edges.Rows > 0 ? dy : 1);
  edges.XStep = float_to_fixed(slope);
  edges.AdjustY = to_float(edges.StartY - from_y);
  edges.StartX = wrapping_add(from_x, to_int(edges.AdjustY * slope));
  edges.AdjustX = to_float(wrapping_sub(fixed_ceil(edges.StartX), from_x));
}
