// The wrap modes: from coordinates to texels, along one axis of one level. Whatever the coordinate,
// infinite or not a number, the texel lies inside the level.
#pragma once

#include "image/texture/sampling/batch.h"
#include "velk/texture.h"

// Repeating coordinates saturate at this many texels either way. NaN counts as the lowest.
inline constexpr GLfloat FARTHEST_TEXEL = 1 << 30;

// A texel's number is the sum of its axes' offsets. The largest, in 1026^3 texels, fits a GLint.
struct texture_axis {
  GLenum wrap;
  GLint size;  // without the border; a power of two
  GLint border;
  GLint stride;  // in texels

  // In texels from the inner image's edge; a clamping axis stays `inset` away from both edges.
  template <class Floats>
  VELK_LANES Floats position(Floats coord, GLfloat inset) const {
    const bool repeats = wrap == GL_REPEAT;
    return clamp_lanes(coord * GLfloat(size), repeats ? -FARTHEST_TEXEL : inset,
                       repeats ? FARTHEST_TEXEL : GLfloat(size) - inset);
  }

  template <class Ints>
  VELK_LANES Ints offset_of(Ints index) const {
    return (index + border) * stride;
  }
};

inline texture_axis axis_of(const gl_texture_object& texture, const gl_texture_image& image,
                            int axis) {
  if (axis == 0) return {texture.WrapS, image.InnerWidth, image.Border, 1};
  if (axis == 1) return {texture.WrapT, image.InnerHeight, image.Border, image.Width};
  return {texture.WrapR, image.InnerDepth, image.Border, image.Width * image.Height};
}

// How a negative coordinate finds its texel. Stepping back is not a floor: exactly on a texel's
// edge, it takes the texel before.
enum class negative_coords { step_back, truncate };

// The offset of the texel under each coordinate. It is never one of the border, so without a
// neighbour to mix in, the two clamping modes are the same.
template <class Floats>
VELK_LANES inline auto wrap_nearest(texture_axis axis, Floats coord, negative_coords rule) {
  const GLint back = axis.wrap == GL_REPEAT && rule == negative_coords::step_back ? 1 : 0;
  const auto index = truncate_lanes(axis.position(coord, 0.5f)) - ((coord < 0) & back);
  return axis.offset_of(index & (axis.size - 1));
}

// One of the two texels whose centres enclose a coordinate.
template <int N>
struct linear_tap {
  i32<N> offset;
  i32<N> outside;  // not 0 where the border colour takes the texel's place
  f32<N> weight;
};

// The lower texel, then the upper.
template <int N>
VELK_LANES inline void wrap_linear(texture_axis axis, f32<N> coord, linear_tap<N> (&taps)[2]) {
  // Only GL_CLAMP reaches past the edge. Where the other clamping mode wraps, the weight is 0.
  const bool reaches_out = axis.wrap != GL_REPEAT && axis.wrap != GL_CLAMP_TO_EDGE_SGIS;
  const GLint index_bits = reaches_out && axis.border ? ~0 : axis.size - 1;
  const GLint outside_bits = reaches_out ? ~index_bits : 0;

  const f32<N> from_centre = axis.position(coord, reaches_out ? 0 : 0.5f) - 0.5f;
  const i32<N> lower = floor_lanes(from_centre), upper = lower + 1;
  const f32<N> fraction = from_centre - lanes_to_float(lower);
  taps[0] = {axis.offset_of(lower & index_bits), lower & outside_bits, 1 - fraction};
  taps[1] = {axis.offset_of(upper & index_bits), upper & outside_bits, fraction};
}
