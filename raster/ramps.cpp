/*
 * Fills long rows several pixels at a time. The plain fills return how many leading pixels are
 * done and leave the rest to the caller; the `_less` forms finish the row themselves with the
 * scalar loops.
 */
#include "raster/ramps.h"

#include "raster/wide_ramps.h"

GLint wide_fill_depths(GLint n, depth_ramp z, GLushort depths[]) {
  // Depths out of range need limiting per pixel, so 0 leaves the whole row to the scalar loop in
  // fill_depths.
  if (!z.stays_in_range(n)) return 0;
  return wide_row(n, depths, [=]<int N>(lanes<N>) VELK_LANES { return depth_lanes<N>(z); });
}

GLint wide_fill_colors(GLint n, color_ramp color, GLubyte rgba[][4]) {
  return wide_row(n, rgba, color_source(color));
}

void fill_long_words_less(GLint n, depth_ramp z, GLushort depths[], color_bytes pixel,
                          GLubyte pixels[][4]) {
  const GLint done = wide_row_less(n, z, depths, pixels, [=]<int N>(lanes<N>) VELK_LANES {
    return constant_lanes<N>{u32<N>{} + std::bit_cast<uint32_t>(pixel)};
  });
  if (done == n) return;
  // Ramp, depths and pixels must all move on by `done`, since i restarts at 0.
  fill_row_less(n - done, z.from(done), depths + done,
                [=](GLint i) { store_color(pixels[done + i], pixel); });
}

void shade_long_words_less(GLint n, depth_ramp z, GLushort depths[], color_ramp color,
                           GLubyte pixels[][4]) {
  const GLint done = wide_row_less(n, z, depths, pixels, color_source(color));
  if (done == n) return;
  shade_row_less(n - done, z.from(done), depths + done, color.from(done),
                 [=](GLint i, color_bytes pixel) { store_color(pixels[done + i], pixel); });
}
