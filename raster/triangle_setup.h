// A triangle made ready for scan_triangle: its vertices in order and its edges in fixed point.
#pragma once

#include <array>

#include "raster/ramps.h"
#include "velk/context.h"

// Which lane of triangle_edges holds an edge: from the lowest vertex to the highest, from the
// lowest to the middle, and from there to the top.
using edge_lane = int;
inline constexpr edge_lane LONG_EDGE = 0, LOWER_EDGE = 1, UPPER_EDGE = 2;

// One lane for each edge. An edge is directed upward, so that two triangles compute the edge that
// they share alike. Fixed-point positions are shifted by half a pixel, which puts pixel centres on
// whole numbers.
struct triangle_edges {
  float4 DeltaX, DeltaY;
  int4 StartY;     // the first row, in fixed point
  int4 Rows;       // the rest has a meaning only when there are any
  int4 StartX;     // on the first row, in fixed point
  int4 XStep;      // per row, in fixed point
  float4 AdjustX;  // from the lower end to the centre of the first pixel, in fixed units
  float4 AdjustY;
};

class triangle {
 public:
  // Slots of the vertex buffer, in either winding. Inline, because small triangles spend much of
  // their time here.
  triangle(const gl_context* context, GLuint va, GLuint vb, GLuint vc);

  // True when it is too thin, crosses no row or does not fit fixed point. Nothing else is set then.
  bool empty() const { return edges.Rows[LONG_EDGE] <= 0; }

  GLuint lowest() const { return lowest_; }
  GLuint middle() const { return middle_; }
  GLuint highest() const { return highest_; }
  bool long_edge_is_left() const { return inverse_area < 0; }

  triangle_edges edges;
  const gl_context* ctx;
  GLfloat inverse_area;  // of twice the signed area

 private:
  // Of twice the area. The gradients of a thinner triangle are mostly rounding error.
  static constexpr GLfloat MIN_AREA = 0.05f;

  std::array<GLuint, 3> sort_upward(GLuint a, GLuint b, GLuint c) const {
    const auto& window = ctx->VB->WinCoord;
    const GLfloat ya = window[a][1], yb = window[b][1], yc = window[c][1];
    if (ya <= yb) {
      if (yb <= yc) return {a, b, c};
      return ya < yc ? std::array{a, c, b} : std::array{c, a, b};
    }
    if (ya <= yc) return {b, a, c};
    return yb < yc ? std::array{b, c, a} : std::array{c, b, a};
  }

  static int4 snap(float4 coordinates) { return truncated(coordinates * GLfloat(FIXED_ONE)); }

  GLuint lowest_, middle_, highest_;
};

// Where the left edge begins: what an attribute needs to find its first value and its row steps.
struct edge_start {
  bool at_middle;        // else at the lowest vertex
  GLfloat to_x, to_y;    // from that vertex to the centre of the first pixel, in fixed units
  GLfloat short_pixels;  // from row to row the edge moves by this many columns, or one more
};

inline triangle::triangle(const gl_context* context, GLuint va, GLuint vb, GLuint vc)
    : ctx(context) {
  const auto order = sort_upward(va, vb, vc);
  lowest_ = order[0];
  middle_ = order[1];
  highest_ = order[2];
  const float4 low = window_position(*ctx->VB, lowest_), mid = window_position(*ctx->VB, middle_),
               high = window_position(*ctx->VB, highest_);
  edges.Rows = int4{};
  if (!fit_fixed_point(low, mid, high)) return;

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
