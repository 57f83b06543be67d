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

// The pixels x to x + n - 1 of window row y. Padded, or the compiler would pass it by way of
// the stack and stall on reading it back.
struct alignas(8) triangle_row {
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
  edge_walker(const triangle& t, edge_lane edge)
      : x_(wrapping_sub(t.edges.StartX[edge], 1)), step_(t.edges.XStep[edge]) {}

  // The first pixel whose centre is not left of the edge.
  GLint column() const { return fixed_to_int(x_); }
  // From row to row the column changes by this much, or by one more.
  GLint short_pixels() const { return fixed_to_int(wrapping_sub(step_, 1)); }
  // Returns whether it was one more. This is the row-error walk: its error, -frac(x) - 1 with frac
  // the FIXED_FRAC_MASK bits, gains frac(-step) a row and stays negative, one more, just when this
  // holds; otherwise it loses a whole pixel, and that is the same error again.
  bool next_row() {
    const bool long_step = (x_ & FIXED_FRAC_MASK) >= (wrapping_sub(0, step_) & FIXED_FRAC_MASK);
    x_ = wrapping_add(x_, step_);
    return long_step;
  }

 private:
  GLfixed x_ = 0, step_ = 0;
};

// What the framebuffer holds of a row; n is not positive when that is nothing.
inline triangle_row cut_row(const gl_framebuffer& buffer, triangle_row row) {
  const GLint x = std::max(row.x, 0);
  return {x, row.y, row.y < 0 ? 0 : std::min(std::min(row.x + row.n, buffer.Width) - x, MAX_WIDTH)};
}

// Out of line, so that the rare case costs the walk no registers.
template <class DrawRow, class... Ramps>
[[gnu::noinline]] void draw_cut_row(DrawRow draw_row, triangle_row row, Ramps... ramps) {
  draw_row(row, ramps...);
}

// The triangle must not be empty.
template <class DrawRow, class... Planes>
[[gnu::always_inline]] inline void scan_triangle(const triangle& t, DrawRow draw_row,
                                                 Planes... planes) {
  const triangle_edges& edges = t.edges;
  GLint y = fixed_to_int(edges.StartY[LONG_EDGE]);
  const GLint end = std::min(y + edges.Rows[LONG_EDGE], t.ctx->Buffer->Height);
  const GLint middle_row = y + edges.Rows[LOWER_EDGE];
  // A row between column 0 and this one needs no cutting.
  const GLint safe_width = y < 0 ? 0 : std::min(t.ctx->Buffer->Width, MAX_WIDTH);

  edge_walker left, right;
  const auto start_left = [&](edge_lane edge) __attribute__((always_inline)) {
    left = edge_walker(t, edge);
    (planes.start_edge({edge == UPPER_EDGE, edges.AdjustX[edge], edges.AdjustY[edge],
                        GLfloat(left.short_pixels())}),
     ...);
  };

  // The long edge bounds one side throughout; on the other, the upper edge relieves the lower.
  start_left(t.long_edge_is_left() ? LONG_EDGE : LOWER_EDGE);
  right = edge_walker(t, t.long_edge_is_left() ? LOWER_EDGE : LONG_EDGE);

  for (; y < end; ++y) {
    if (y == middle_row) {
      if (t.long_edge_is_left()) {
        right = edge_walker(t, UPPER_EDGE);
      } else {
        start_left(UPPER_EDGE);
      }
    }
    const GLint first = left.column(), beyond = right.column();
    if (first < beyond) {
      const triangle_row row{first, y, beyond - first};
      if (first >= 0 && beyond <= safe_width) [[likely]] {
        draw_row(row, planes.row(row.n, 0)...);
      } else if (const triangle_row cut = cut_row(*t.ctx->Buffer, row); cut.n > 0) {
        draw_cut_row(draw_row, cut, planes.row(row.n, cut.x - first)...);
      }
    }

    right.next_row();
    [[maybe_unused]] const bool long_step = left.next_row();
    (planes.next_row(long_step), ...);
  }
}

template <class... Planes, class DrawRow>
[[gnu::always_inline]] inline void scan_triangle(const gl_context* ctx, GLuint va, GLuint vb,
                                                 GLuint vc, DrawRow draw_row) {
  const triangle t(ctx, va, vb, vc);
  if (!t.empty()) scan_triangle(t, draw_row, Planes(t)...);
}
