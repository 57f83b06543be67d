/*
 * Turns coordinates into filtered colours on one mipmap level, and blends the colours of two
 * levels. For each group of fragments the wrap functions give every axis's part of a texel number,
 * and the sum of the parts is what texel_source fetches. The linear filter does so for each corner
 * around a fragment and adds the corners by weight. Colours are stored in whole groups, so the
 * output needs room beyond n, as BATCH_ROOM provides.
 */
#include "image/texture/sampling/filter.h"

#include "image/texture/sampling/fetch.h"
#include "image/texture/sampling/wrap.h"

namespace {

template <int Dimensions>
std::array<texture_axis, Dimensions> axes_of(const gl_texture_object& texture,
                                             const gl_texture_image& image) {
  std::array<texture_axis, Dimensions> axes;
  for (int axis = 0; axis < Dimensions; ++axis) axes[axis] = axis_of(texture, image, axis);
  return axes;
}

template <int Dimensions>
void pick_texels(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                 const texture_coords& coords, negative_coords rule, packed_color color[]) {
  with_any_lanes(n, [&]<int N>(lanes<N>) VELK_LANES {
    const auto axes = axes_of<Dimensions>(texture, image);
    const texel_source source = source_of(texture, image);
    for (GLuint i = 0; i < n; i += N) {
      i32<N> number{};
      for (int axis = 0; axis < Dimensions; ++axis) {
        number += wrap_nearest(axes[axis], load_group<f32<N>>(coords.axis[axis] + i, n - i), rule);
      }
      store_lanes(color + i, source.fetch(number));
    }
  });
}

// With weights that add up to at most 256, a byte's sum is at most 255 * 256 = 65280, which still
// fits its 16 bits.
constexpr int WEIGHT_BITS = 8;

// Weighted sums of colours, in 16 bits for each byte.
template <int N>
class color_sums {
 public:
  VELK_LANES void add(u32<N> color, i32<N> weight) {
    // Puts the weight in both 16-bit halves of a lane, as each half multiplies a byte of its own:
    // 64 becomes 0x00400040.
    const auto twice = u16x2<N>(weight | weight << 16);
    // Bytes 0 and 2 are summed in low_, bytes 1 and 3 in high_, which leaves each product 16 bits
    // to itself.
    low_ += (u16x2<N>(color) & 255) * twice;
    high_ += (u16x2<N>(color) >> 8) * twice;
  }

  // Divides by 256. The low sums shift down into place, while the high ones already stand in the
  // upper byte and only lose their lower one. A sum of 51200 gives 200.
  VELK_LANES u32<N> means() const { return u32<N>(low_ >> WEIGHT_BITS | (high_ & 0xFF00)); }

 private:
  u16x2<N> low_{}, high_{};
};

// The 2, 4 or 8 texels around each fragment: bit a of a corner picks the tap of axis a. The weights
// are truncated, so those of one fragment add up to 256 or a little less.
template <int N, int Dimensions>
VELK_LANES inline u32<N> weigh_corners(const linear_tap<N> (&taps)[Dimensions][2],
                                       const texel_source& source, packed_color border) {
  color_sums<N> sums;
#pragma GCC unroll 8
  for (int corner = 0; corner < 1 << Dimensions; ++corner) {
    i32<N> number{}, outside{};
    // Starts at 256 and shrinks by one tap weight for each axis. In 2D, with every tap at 0.5,
    // each corner ends at 64.
    f32<N> weight = f32<N>{} + (1 << WEIGHT_BITS);
    for (int axis = 0; axis < Dimensions; ++axis) {
      const linear_tap<N>& tap = taps[axis][corner >> axis & 1];
      number += tap.offset;
      outside |= tap.outside;
      weight *= tap.weight;
    }
    // One axis outside is enough to choose the border. The fetch still runs for all lanes, so even
    // an outside tap needs an offset that can be read.
    sums.add(select_lanes(outside == 0, source.fetch(number), u32<N>{} + border),
             truncate_lanes(weight));
  }
  return sums.means();
}

}  // namespace

template <int Dimensions>
void filter_nearest(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                    const texture_coords& coords, packed_color color[]) {
  pick_texels<Dimensions>(texture, image, n, coords, negative_coords::step_back, color);
}

// Differs from filter_nearest<2> only in the rule for negative coordinates.
void filter_nearest_repeat(const gl_texture_object& texture, const gl_texture_image& image,
                           GLuint n, const texture_coords& coords, packed_color color[]) {
  pick_texels<2>(texture, image, n, coords, negative_coords::truncate, color);
}

template <int Dimensions>
void filter_linear(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                   const texture_coords& coords, packed_color color[]) {
  with_any_lanes(n, [&]<int N>(lanes<N>) VELK_LANES {
    const auto axes = axes_of<Dimensions>(texture, image);
    const texel_source source = source_of(texture, image);
    // Packed for the format of the source, which for indexed texels is the palette's, so that its
    // bytes line up with the fetched ones.
    const packed_color border = border_texel(texture, source.format);
    for (GLuint i = 0; i < n; i += N) {
      linear_tap<N> taps[Dimensions][2];
      for (int axis = 0; axis < Dimensions; ++axis) {
        wrap_linear<N>(axes[axis], load_group<f32<N>>(coords.axis[axis] + i, n - i), taps[axis]);
      }
      store_lanes(color + i, weigh_corners(taps, source, border));
    }
  });
}

// The template bodies are in this file, so callers that see just the declarations link against
// these instantiations.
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
  // The largest product, 255 times a share below 2^23, stays under 2^31 and so fits a signed lane.
  constexpr int FRACTION_BITS = 23;
  for_each_group(n, [=]<int N>(lanes<N>, GLuint i) VELK_LANES {
    const i32<N> share =
        truncate_lanes(load_group<f32<N>>(fraction + i, n - i) * GLfloat(1 << FRACTION_BITS));
    const auto fine = load_lanes<u32<N>>(color + i), coarse = load_lanes<u32<N>>(coarser + i);
    const auto blended = [&](int byte) VELK_LANES {
      const i32<N> from = byte_of(fine, byte), to = byte_of(coarse, byte);
      // The shift rounds down for either sign: halfway from 10 to 5 gives 10 - 3 = 7, and from 5
      // to 10 gives 5 + 2 = 7. Equal bytes stay exact.
      return from + ((to - from) * share >> FRACTION_BITS);
    };
    store_lanes(color + i, join_bytes<N>(blended));
  });
}
