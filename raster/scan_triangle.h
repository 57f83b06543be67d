// The one edge walk behind every filled triangle, in the core and in the drivers.
//
// A pixel belongs to a triangle when its centre lies inside, or on the left or lower boundary; so
// triangles that share an edge draw each pixel along it once. Rows come bottom first, never empty,
// and cut to the framebuffer and to MAX_WIDTH: a row function needs no test of its own.
//
// The row function gets the row and then one ramp for each plane (planes.h), in their order. The
// loops over ramps are in ramps.h. A driver's smooth, depth-tested triangle:
//
//   scan_triangle<depth_plane, color_plane>(ctx, va, vb, vc,
//       [&](triangle_row row, depth_ramp z, color_ramp color) {
//         auto* pixels = address_of(row.x, row.y);
//         shade_row_less(row.n, z, depth_row(ctx, row), color,
//                        [&](GLint i, color_bytes c) { pixels[i] = pack(c[0], c[1], c[2]); });
//       });
//
// Without the depth test it is scan_triangle<color_plane> with shade_row; flat, it is
// scan_triangle<depth_plane> with fill_row_less, or scan_triangle<> with a plain loop. For work
// that only a visible triangle deserves, or for planes with arguments, take the two steps apart:
//
//   const triangle t(ctx, va, vb, vc);
//   if (t.empty()) return;
//   ...
//   scan_triangle(t, draw_row, depth_plane(t));
#pragma once

#include <algorithm>

#include "raster/planes.h"

// The pixels x to x + n - 1 of window row y.
struct triangle_row {
  GLint x, y, n;
};

// The depth buffer at the row's first pixel.
inline GLushort* depth_row(const gl_context* ctx, triangle_row row) {
  return ctx->Buffer->DepthBuffer.get() + plane_offset(*ctx->Buffer, row.x, row.y);
}

// Follows an edge from row to row. A nearly level edge has a huge step but only one row, so the
// sums may wrap without harm.
class edge_walker {
 public:
  edge_walker() = default;
  explicit edge_walker(const triangle_edge& edge)
      : x_(wrapping_sub(edge.StartX, 1)), step_(edge.XStep) {}

  // The first pixel whose centre is not left of the edge.
  GLint column() const { return fixed_to_int(x_); }
  // From row to row the column changes by this much, or by one more.
  GLint short_pixels() const { return fixed_to_int(wrapping_sub(step_, 1)); }
  void next_row() { x_ = wrapping_add(x_, step_); }

 private:
  GLfixed x_ = 0, step_ = 0;
};

// The triangle must not be empty.
template <class DrawRow, class... Planes>
[[gnu::always_inline]] inline void scan_triangle(const triangle& t, DrawRow draw_row,
                                                 Planes... planes) {
  const GLint width = t.ctx->Buffer->Width, height = t.ctx->Buffer->Height;
  const bool long_is_left = t.long_edge_is_left();
  edge_walker left, right;
  GLint y = fixed_to_int(t.long_edge.StartY);

  // The long edge bounds both halves; the other side is the lower edge and then the upper one.
  const triangle_edge* side = t.lower_edge.Rows > 0 ? &t.lower_edge : &t.upper_edge;
  const triangle_edge* new_left = long_is_left ? &t.long_edge : side;
  right = edge_walker(long_is_left ? *side : t.long_edge);

  for (;;) {
    if (new_left) {
      left = edge_walker(*new_left);
      [[maybe_unused]] const edge_start start{
          new_left->Lower, GLfloat(wrapping_sub(fixed_ceil(new_left->StartX), new_left->LowerX)),
          new_left->AdjustY, GLfloat(left.short_pixels())};
      (planes.start_edge(start), ...);
    }

    for (const GLint end = std::min(y + side->Rows, height); y < end; ++y) {
      const GLint first = left.column(), beyond = right.column();
      const GLint x = std::max(first, 0);
      const GLint n = std::min(std::min(beyond, width) - x, MAX_WIDTH);
      if (n > 0 && y >= 0)
        draw_row(triangle_row{x, y, n}, planes.row(beyond - first, x - first)...);

      left.next_row();
      right.next_row();
      [[maybe_unused]] const bool long_step = left.column() - first != left.short_pixels();
      (planes.next_row(long_step), ...);
    }

    if (side == &t.upper_edge || t.upper_edge.Rows <= 0) return;
    side = &t.upper_edge;
    new_left = long_is_left ? nullptr : side;
    if (long_is_left) right = edge_walker(*side);
  }
}

template <class... Planes, class DrawRow>
[[gnu::always_inline]] inline void scan_triangle(const gl_context* ctx, GLuint va, GLuint vb,
                                                 GLuint vc, DrawRow draw_row) {
  const triangle t(ctx, va, vb, vc);
  if (!t.empty()) scan_triangle(t, draw_row, Planes(t)...);
}
