#include "raster/ramps.h"

#include "raster/wide_ramps.h"

namespace {

// Tests N pixels with GL_LESS, and stores those that pass.
template <int N>
VELK_LANES inline void store_where_less(i32<N> z, u32<N> colors, GLushort depths[],
                                        GLubyte pixels[][4]) {
  const i32<N> old = load_widened<N>(depths), passes = z < old;
  if (!all_lanes(passes)) {
    if (!any_lane(passes)) return;
    z = select_lanes(passes, z, old);
    colors = select_lanes(passes, colors, load_lanes<u32<N>>(pixels));
  }
  store_narrowed(depths, z);
  store_lanes(pixels, colors);
}

}  // namespace

GLint wide_fill_depths(GLint n, depth_ramp z, GLushort depths[]) {
  if (!z.stays_in_range(n)) return 0;
  return with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    depth_lanes<N> depth(z);
    GLint i = 0;
    for (; i + N <= n; i += N) store_narrowed(depths + i, depth.next());
    return i;
  });
}

GLint wide_fill_colors(GLint n, color_ramp color, GLubyte rgba[][4]) {
  return with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    color_lanes<N> colors(color);
    GLint i = 0;
    for (; i + N <= n; i += N) store_lanes(rgba + i, colors.next());
    return i;
  });
}

void fill_long_words_less(GLint n, depth_ramp z, GLushort depths[], color_bytes pixel,
                          GLubyte pixels[][4]) {
  const GLint done = with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    if (!z.stays_in_range(n)) return 0;
    depth_lanes<N> depth(z);
    const u32<N> colors = u32<N>{} + std::bit_cast<uint32_t>(pixel);
    GLint i = 0;
    for (; i + N <= n; i += N) store_where_less<N>(depth.next(), colors, depths + i, pixels + i);
    return i;
  });
  fill_row_less(n - done, z.from(done), depths + done,
                [=](GLint i) { store_color(pixels[done + i], pixel); });
}

void shade_long_words_less(GLint n, depth_ramp z, GLushort depths[], color_ramp color,
                           GLubyte pixels[][4]) {
  const GLint done = with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    if (!z.stays_in_range(n)) return 0;
    depth_lanes<N> depth(z);
    color_lanes<N> colors(color);
    GLint i = 0;
    for (; i + N <= n; i += N) {
      store_where_less<N>(depth.next(), colors.next(), depths + i, pixels + i);
    }
    return i;
  });
  shade_row_less(n - done, z.from(done), depths + done, color.from(done),
                 [=](GLint i, color_bytes pixel) { store_color(pixels[done + i], pixel); });
}
