// Depth and colour along a row or a line: a start and a step per pixel, and the loops over them.
#pragma once

#include <cmath>

#include "velk/lanes.h"
#include "velk/limits.h"

// Whether a vertex can be rasterized: clipping lets NaN through, and in single precision it may end
// far outside the viewport. The limit keeps the difference of two coordinates within fixed point.
inline bool fits_fixed_point(const GLfloat window[3]) {
  constexpr GLfloat LIMIT = 500000;
  return std::fabs(window[0]) + std::fabs(window[1]) + std::fabs(window[2]) < LIMIT;
}

// In fixed point. The start is wide so that a large polygon offset cannot wrap.
struct depth_ramp {
  int64_t start;
  GLfixed step;

  depth_ramp from(GLint pixel) const { return {start + int64_t{pixel} * step, step}; }
};

// The four channels in fixed point.
struct color_ramp {
  int4 start, step;

  color_ramp from(GLint pixel) const {
    return {wrapping_add(start, wrapping_mul(step, pixel)), step};
  }

  // Rounding can carry a channel past 255; packing the bytes limits it at no cost.
  color_bytes color() const { return saturate_to_bytes(start >> FIXED_SHIFT); }
  void advance() { start = wrapping_add(start, step); }
};

constexpr GLushort saturate_depth(int64_t depth) {
  return static_cast<GLushort>(clamp_to(depth, 0, DEPTH_SCALE));
}

// Calls visit(i, depth) for the pixels 0 to n - 1 in order, with depths limited to 0..DEPTH_SCALE.
template <class Visit>
[[gnu::always_inline]] inline void for_each_depth(depth_ramp z, GLint n, Visit visit) {
  constexpr uint64_t BEYOND = uint64_t{DEPTH_SCALE + 1} << FIXED_SHIFT;  // a power of two
  if (static_cast<uint64_t>(z.start | z.from(n - 1).start) < BEYOND) [[likely]] {
    auto value = static_cast<GLfixed>(z.start);
    for (GLint i = 0; i < n; ++i, value = wrapping_add(value, z.step)) {
      visit(i, static_cast<GLushort>(fixed_to_int(value)));
    }
  } else {
    for (GLint i = 0; i < n; ++i) visit(i, saturate_depth(z.from(i).start >> FIXED_SHIFT));
  }
}

// ---- Rows for the span writers ----

inline void fill_depths(GLint n, depth_ramp z, GLushort depths[]) {
  for_each_depth(z, n, [=](GLint i, GLushort depth) { depths[i] = depth; });
}

inline void fill_colors(GLint n, color_ramp color, GLubyte rgba[][4]) {
  for (GLint i = 0; i < n; ++i, color.advance()) store_color(rgba[i], color.color());
}

// ---- Rows for those who store pixels themselves ----
// `depths` is the depth buffer at the row's first pixel. The `_less` forms test with GL_LESS and,
// for each pixel that passes, store its depth and call plot.

// plot(i)
template <class Plot>
[[gnu::always_inline]] inline void fill_row_less(GLint n, depth_ramp z, GLushort depths[],
                                                 Plot plot) {
  for_each_depth(z, n, [&](GLint i, GLushort depth) {
    if (depth < depths[i]) {
      depths[i] = depth;
      plot(i);
    }
  });
}

// plot(i, color_bytes)
template <class Plot>
[[gnu::always_inline]] inline void shade_row_less(GLint n, depth_ramp z, GLushort depths[],
                                                  color_ramp color, Plot plot) {
  for_each_depth(z, n, [&](GLint i, GLushort depth) {
    if (depth < depths[i]) {
      depths[i] = depth;
      plot(i, color.color());
    }
    color.advance();
  });
}

// plot(i, color_bytes)
template <class Plot>
[[gnu::always_inline]] inline void shade_row(GLint n, color_ramp color, Plot plot) {
  for (GLint i = 0; i < n; ++i, color.advance()) plot(i, color.color());
}
