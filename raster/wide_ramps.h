// The ramps of ramps.h for vector bodies: next() gives the values of N pixels and moves past them.
#pragma once

#include "raster/ramps.h"
#include "velk/wide_loops.h"

// Only for a row whose depths stay in range.
template <int N>
class depth_lanes {
 public:
  VELK_LANES explicit depth_lanes(depth_ramp z)
      : values_(u32<N>(lane_numbers<N>()) * uint32_t(z.step) + uint32_t(z.start)),
        step_(uint32_t(z.step) * N) {}

  VELK_LANES i32<N> next() {
    const u32<N> depths = values_ >> FIXED_SHIFT;
    values_ += step_;
    return i32<N>(depths);
  }

 private:
  u32<N> values_;
  uint32_t step_;
};

// Each lane gets the four bytes that first_color gives.
template <int N>
class color_lanes {
 public:
  // A vector holds the channels of pixel k and, with eight lanes, those of pixel k + 4. That is the
  // order in which the packs put four vectors together.
  VELK_LANES explicit color_lanes(color_ramp color) {
    const u32<N> step = repeat_quad<N>(uint4(color.step));
    channels_[0] = repeat_quad<N>(uint4(color.start)) + step * u32<N>(lane_numbers<N>() & 4);
    for (int k = 1; k < 4; ++k) channels_[k] = channels_[k - 1] + step;
    step_ = step * N;
  }

  VELK_LANES u32<N> next() {
    return u32<N>(pack_bytes(pack_shorts(take(0), take(1)), pack_shorts(take(2), take(3))));
  }

 private:
  VELK_LANES i32<N> take(int k) {
    const i32<N> whole = i32<N>(channels_[k]) >> FIXED_SHIFT;
    channels_[k] += step_;
    return whole;
  }

  u32<N> channels_[4], step_;
};

// s, t, r and q of N pixels, not yet divided by q.
template <int N>
struct projective_lanes {
  f32<N> s, t, r, q;
};

// The sums must run pixel by pixel, so they are formed first, and then turned on their side.
template <int N>
VELK_LANES inline projective_lanes<N> next_coords(projective_ramp& ramp) {
  float4 at[N];
  for (int k = 0; k < N; ++k, ramp.advance()) at[k] = ramp.start;
  if constexpr (N == 1) {
    return {f32<N>{at[0][0]}, f32<N>{at[0][1]}, f32<N>{at[0][2]}, f32<N>{at[0][3]}};
  } else {
    const auto quads = [&](int k) VELK_LANES {
      if constexpr (N == 4) return at[k];
      if constexpr (N == 8) {
        return __builtin_shufflevector(at[k], at[k + 4], 0, 1, 2, 3, 4, 5, 6, 7);
      }
    };
    const f32<N> st_even = weave_low(quads(0), quads(2)), rq_even = weave_high(quads(0), quads(2));
    const f32<N> st_odd = weave_low(quads(1), quads(3)), rq_odd = weave_high(quads(1), quads(3));
    return {weave_low(st_even, st_odd), weave_high(st_even, st_odd), weave_low(rq_even, rq_odd),
            weave_high(rq_even, rq_odd)};
  }
}

// The same N values again and again.
template <int N>
struct constant_lanes {
  u32<N> values;

  VELK_LANES u32<N> next() const { return values; }
};

// ---- Rows of pixels of one, two or four bytes ----
// source(lanes<N>{}) makes something whose next() gives the next N pixels. Each function returns
// how many leading pixels it has dealt with.

inline auto color_source(color_ramp color) {
  return [=]<int N>(lanes<N>) VELK_LANES { return color_lanes<N>(color); };
}

template <class Pixel>
GLint wide_row(GLint n, Pixel pixels[], auto source) {
  return with_lanes([=]<int N>(lanes<N> width) VELK_LANES {
    auto values = source(width);
    GLint i = 0;
    for (; i + N <= n; i += N) store_narrowed(pixels + i, values.next());
    return i;
  });
}

// Tests with GL_LESS, and stores the depths and pixels that pass.
template <class Pixel>
GLint wide_row_less(GLint n, depth_ramp z, GLushort depths[], Pixel pixels[], auto source) {
  if (!z.stays_in_range(n)) return 0;
  return with_lanes([=]<int N>(lanes<N> width) VELK_LANES {
    depth_lanes<N> depth(z);
    auto values = source(width);
    GLint i = 0;
    for (; i + N <= n; i += N) {
      i32<N> new_depths = depth.next(), new_pixels = i32<N>(values.next());
      const i32<N> old_depths = load_widened<N>(depths + i), passes = new_depths < old_depths;
      if (!all_lanes(passes)) {
        if (!any_lane(passes)) continue;
        new_depths = select_lanes(passes, new_depths, old_depths);
        new_pixels = select_lanes(passes, new_pixels, load_widened<N>(pixels + i));
      }
      store_narrowed(depths + i, new_depths);
      store_narrowed(pixels + i, new_pixels);
    }
    return i;
  });
}
