// Attributes along a row or a line: a start and a step per pixel, and the loops over them.
#pragma once

#include <algorithm>
#include <cmath>

#include "velk/float4.h"
#include "velk/vertex_buffer.h"

// The limit keeps the difference of two window coordinates within fixed point.
inline constexpr GLfloat WINDOW_COORD_LIMIT = 500000;

// x, y, y, z: two loads that stay within the vertex.
inline float4 window_position(const vertex_buffer& vertices, GLuint v) {
  using halves = GLdouble __attribute__((vector_size(16)));
  const GLfloat* window = vertices.WinCoord[v];
  return float4(halves{load<GLdouble>(window), load<GLdouble>(window + 1)});
}

// The rasterizers store without a test per pixel, so they do not take clipping on trust: they drop
// a primitive whose positions fail this test, and cut the others to the framebuffer.
inline bool fit_fixed_point(std::same_as<float4> auto... positions) {
  constexpr auto LIMIT_BITS = std::bit_cast<int32_t>(WINDOW_COORD_LIMIT);  // a NaN lies above
  return !any_negative((((int4(positions) & INT32_MAX) >= LIMIT_BITS) | ...));
}

// In fixed point. The start is wide so that a large polygon offset cannot wrap.
struct depth_ramp {
  int64_t start;
  GLfixed step;

  depth_ramp from(GLint pixel) const { return {start + int64_t{pixel} * step, step}; }

  // Whether the first n depths all lie within 0..DEPTH_SCALE.
  bool stays_in_range(GLint n) const {
    constexpr uint64_t BEYOND = uint64_t{DEPTH_SCALE + 1} << FIXED_SHIFT;  // a power of two
    return static_cast<uint64_t>(start | from(n - 1).start) < BEYOND;
  }
};

// Up to four attributes in fixed point.
struct fixed_ramp {
  int4 start, step;

  fixed_ramp from(GLint pixel) const {
    return {wrapping_add(start, wrapping_mul(step, pixel)), step};
  }
  void advance() { start = wrapping_add(start, step); }
};

using color_ramp = fixed_ramp;

// Rounding can carry a channel past 255; packing the bytes limits it at no cost.
inline color_bytes first_color(color_ramp color) {
  return saturate_to_bytes(color.start >> FIXED_SHIFT);
}

// Texture coordinates s, t, r and q, each divided by clip w, which makes them linear in the window.
// They are running sums: start + i * step would round otherwise, and show other texels.
struct projective_ramp {
  float4 start, step;

  projective_ramp from(GLint pixel) const {
    // Only a vertex that escaped clipping lies further out than a whole viewport.
    const GLint leap = pixel - MAX_WIDTH;
    projective_ramp rest{leap > 0 ? start + step * GLfloat(leap) : start, step};
    for (GLint i = std::min(pixel, MAX_WIDTH); i > 0; --i) rest.advance();
    return rest;
  }
  void advance() { start += step; }
};

inline float4 projective_coords(const vertex_buffer& vertices, GLuint set, GLuint v) {
  return load_float4(vertices.TexCoordSets[set][v]) * (1 / vertices.ClipCoord[v][3]);
}

constexpr GLushort saturate_depth(int64_t depth) {
  return static_cast<GLushort>(clamp_to(depth, 0, DEPTH_SCALE));
}

// Calls visit(i, depth) for the pixels 0 to n - 1 in order, with depths limited to 0..DEPTH_SCALE.
template <class Visit>
[[gnu::always_inline]] inline void for_each_depth(depth_ramp z, GLint n, Visit visit) {
  if (z.stays_in_range(n)) [[likely]] {
    auto value = static_cast<GLfixed>(z.start);
    for (GLint i = 0; i < n; ++i, value = wrapping_add(value, z.step)) {
      visit(i, static_cast<GLushort>(fixed_to_int(value)));
    }
  } else {
    for (GLint i = 0; i < n; ++i) visit(i, saturate_depth(z.from(i).start >> FIXED_SHIFT));
  }
}

// A shorter row does not repay the call to a vector body.
inline constexpr GLint LONG_ROW = 16;

// ---- Rows for the span writers ----

// The vector bodies. Each returns how many leading pixels it has filled.
GLint wide_fill_depths(GLint n, depth_ramp z, GLushort depths[]);
GLint wide_fill_colors(GLint n, color_ramp color, GLubyte rgba[][4]);

inline void fill_depths(GLint n, depth_ramp z, GLushort depths[]) {
  const GLint done = n < LONG_ROW ? 0 : wide_fill_depths(n, z, depths);
  for_each_depth(z.from(done), n - done, [=](GLint i, GLushort d) { depths[done + i] = d; });
}

inline void fill_colors(GLint n, color_ramp color, GLubyte rgba[][4]) {
  GLint i = 0;
  if (n >= LONG_ROW) {
    i = wide_fill_colors(n, color, rgba);
    color = color.from(i);
  }
  for (; i < n; ++i, color.advance()) store_color(rgba[i], first_color(color));
}

// Both at once, which halves the cost of a short row.
[[gnu::always_inline]] inline void fill_depths_and_colors(GLint n, depth_ramp z, color_ramp color,
                                                          GLushort depths[], GLubyte rgba[][4]) {
  if (n >= LONG_ROW) {
    fill_depths(n, z, depths);
    return fill_colors(n, color, rgba);
  }
  for_each_depth(z, n, [&](GLint i, GLushort depth) {
    depths[i] = depth;
    store_color(rgba[i], first_color(color));
    color.advance();
  });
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
      plot(i, first_color(color));
    }
    color.advance();
  });
}

// plot(i, color_bytes)
template <class Plot>
[[gnu::always_inline]] inline void shade_row(GLint n, color_ramp color, Plot plot) {
  for (GLint i = 0; i < n; ++i, color.advance()) plot(i, first_color(color));
}

// ---- The same for pixels of four bytes, with the colour in the order of those bytes ----

void fill_long_words_less(GLint n, depth_ramp z, GLushort depths[], color_bytes pixel,
                          GLubyte pixels[][4]);
void shade_long_words_less(GLint n, depth_ramp z, GLushort depths[], color_ramp color,
                           GLubyte pixels[][4]);

[[gnu::always_inline]] inline void fill_words_less(GLint n, depth_ramp z, GLushort depths[],
                                                   color_bytes pixel, GLubyte pixels[][4]) {
  if (n >= LONG_ROW) [[unlikely]] {
    return fill_long_words_less(n, z, depths, pixel, pixels);
  }
  fill_row_less(n, z, depths, [=](GLint i) { store_color(pixels[i], pixel); });
}

[[gnu::always_inline]] inline void shade_words_less(GLint n, depth_ramp z, GLushort depths[],
                                                    color_ramp color, GLubyte pixels[][4]) {
  if (n >= LONG_ROW) [[unlikely]] {
    return shade_long_words_less(n, z, depths, color, pixels);
  }
  shade_row_less(n, z, depths, color,
                 [=](GLint i, color_bytes pixel) { store_color(pixels[i], pixel); });
}
