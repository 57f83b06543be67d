#include "image/texture/sampling/filter.h"

#include <algorithm>

#include "image/texture/sampling/fetch.h"
#include "image/texture/sampling/wrap.h"
#include "velk/numbers.h"

namespace {

constexpr int WEIGHT_BITS = 8;

// One of the 2, 4 or 8 texels around each fragment: bit a of `corner` picks the tap of axis a. The
// weights are truncated, so those of one fragment add up to 256 or a little less.
template <int Dimensions>
void locate_corner(const linear_taps (&taps)[Dimensions], int corner, GLuint n, GLint number[],
                   GLuint weight[]) {
  for (GLuint i = 0; i < n; ++i) {
    GLint sum = 0;
    bool outside = false;
    GLfloat product = 1 << WEIGHT_BITS;
    for (int axis = 0; axis < Dimensions; ++axis) {
      const int tap = corner >> axis & 1;
      sum += taps[axis].offset[tap][i];
      outside |= taps[axis].offset[tap][i] == BORDER_TEXEL;
      product *= taps[axis].weight[tap][i];
    }
    number[i] = outside ? BORDER_TEXEL : sum;
    weight[i] = bounded_int(product);
  }
}

// Weighted sums of colours, two 16-bit channels to a word.
class color_sums {
 public:
  explicit color_sums(GLuint n) : n_(n) {
    std::fill_n(even_, n, 0);
    std::fill_n(odd_, n, 0);
  }

  void add(const packed_color color[], const GLuint weight[]) {
    for (GLuint i = 0, n = n_; i < n; ++i) {
      even_[i] += (color[i] & EVEN_BYTES) * weight[i];
      odd_[i] += (color[i] >> 8 & EVEN_BYTES) * weight[i];
    }
  }

  void store_means(packed_color color[]) const {
    for (GLuint i = 0, n = n_; i < n; ++i)
      color[i] = (even_[i] >> WEIGHT_BITS & EVEN_BYTES) | (odd_[i] & ~EVEN_BYTES);
  }

 private:
  static constexpr uint32_t EVEN_BYTES = 0x00FF00FF;

  GLuint n_;
  uint32_t even_[TEXTURE_BATCH], odd_[TEXTURE_BATCH];
};

}  // namespace

template <int Dimensions>
void filter_nearest(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                    texture_coords coords, packed_color color[]) {
  GLint number[TEXTURE_BATCH];
  wrap_nearest(axis_of(texture, image, 0), n, coords.axis[0], number);
  for (int axis = 1; axis < Dimensions; ++axis) {
    GLint offset[TEXTURE_BATCH];
    wrap_nearest(axis_of(texture, image, axis), n, coords.axis[axis], offset);
    for (GLuint i = 0; i < n; ++i) number[i] += offset[i];
  }
  fetch_texels(source_of(texture, image), n, number, color);
}

template <int Dimensions>
void filter_linear(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                   texture_coords coords, packed_color color[]) {
  linear_taps taps[Dimensions];
  for (int axis = 0; axis < Dimensions; ++axis)
    wrap_linear(axis_of(texture, image, axis), n, coords.axis[axis], taps[axis]);

  const texel_source source = source_of(texture, image);
  color_sums sums(n);
  for (int corner = 0; corner < 1 << Dimensions; ++corner) {
    GLint number[TEXTURE_BATCH];
    GLuint weight[TEXTURE_BATCH];
    packed_color texel[TEXTURE_BATCH];
    locate_corner(taps, corner, n, number, weight);
    fetch_texels(source, n, number, texel);
    sums.add(texel, weight);
  }
  sums.store_means(color);
}

template level_filter filter_nearest<1>;
template level_filter filter_nearest<2>;
template level_filter filter_nearest<3>;
template level_filter filter_linear<1>;
template level_filter filter_linear<2>;
template level_filter filter_linear<3>;

// In fixed point as fine as a float's own fraction. A sum of floats would round, and turn two equal
// channels into a smaller one here and there.
void blend_levels(GLuint n, const GLfloat fraction[], const packed_color coarser[],
                  packed_color color[]) {
  constexpr int fraction_bits = 23;
  for (GLuint i = 0; i < n; ++i) {
    const GLint share = bounded_int(fraction[i] * (1 << fraction_bits));
    packed_color blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const GLint from = color[i] >> shift & 255, to = coarser[i] >> shift & 255;
      blended |= packed_color(from + ((to - from) * share >> fraction_bits)) << shift;
    }
    color[i] = blended;
  }
}
