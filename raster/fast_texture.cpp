#include "raster/fast_texture.h"

#include "raster/wide_ramps.h"
#include "velk/wide_groups.h"

static_assert(MAX_WIDTH % LARGEST_GROUP == 0);

namespace {

// ---- Positions ----

// Where pixels fall in the image: in whole texels for GL_NEAREST, in fixed point for GL_LINEAR. Any
// value is valid, since it is wrapped.
template <int N>
struct texel_positions {
  i32<N> s, t;
};

// One attribute of the ramp at its first N pixels.
template <int N>
VELK_LANES inline u32<N> first_values(fixed_ramp ramp, int attribute) {
  return u32<N>(lane_numbers<N>()) * uint32_t(ramp.step[attribute]) +
         uint32_t(ramp.start[attribute]);
}

template <int N>
VELK_LANES inline texel_positions<N> next_positions(fixed_ramp& ramp, GLenum filter) {
  // Linear filtering starts from the texel whose centre lies below the position.
  const GLuint bias = filter == GL_NEAREST ? FIXED_HALF : FIXED_ONE;
  const int shift = filter == GL_NEAREST ? FIXED_SHIFT : 0;
  const u32<N> s = first_values<N>(ramp, 0) - bias, t = first_values<N>(ramp, 1) - bias;
  ramp = ramp.from(N);
  return {i32<N>(s) >> shift, i32<N>(t) >> shift};
}

template <int N>
VELK_LANES inline texel_positions<N> next_positions(projective_ramp& ramp, GLenum) {
  const projective_lanes<N> at = next_coords<N>(ramp);
  const f32<N> inverse_q = 1 / at.q;
  return {lanes_to_int(at.s * inverse_q), lanes_to_int(at.t * inverse_q)};
}

// ---- Texels ----

// The sizes are powers of two, so a mask wraps them.
template <int N>
class repeating_image {
 public:
  explicit repeating_image(const gl_texture_image& image)
      : data_(image.Data.get()),
        bytes_(image.Format == GL_RGB ? 3 : 4),
        opaque_(image.Format == GL_RGB ? 255u << ALPHA_SHIFT : 0),
        s_mask_(image.Width - 1),
        t_mask_(image.Height - 1),
        width_log2_(image.WidthLog2) {}

  VELK_LANES u32<N> nearest(const texel_positions<N>& at) const {
    return texels(at.s, at.t) | opaque_;
  }

  // Each pair of weights adds up to FIXED_FRAC_MASK, not FIXED_ONE: white comes out as 254.
  VELK_LANES u32<N> filtered(const texel_positions<N>& at) const {
    const i32<N> column = at.s >> FIXED_SHIFT, row = at.t >> FIXED_SHIFT;
    const i32<N> right = at.s & FIXED_FRAC_MASK, above = at.t & FIXED_FRAC_MASK;
    const i16x2<N> across = i16x2<N>((FIXED_FRAC_MASK - right) | right << 16);
    const u32<N> lower[] = {texels(column, row), texels(column + 1, row)};
    const u32<N> upper[] = {texels(column, row + 1), texels(column + 1, row + 1)};
    const auto weighed = [&](int c) VELK_LANES {
      const i32<N> low = multiply_pairs(side_by_side(lower[0], lower[1], c), across);
      const i32<N> high = multiply_pairs(side_by_side(upper[0], upper[1], c), across);
      return (low * (FIXED_FRAC_MASK - above) + high * above) >> 2 * FIXED_SHIFT;
    };
    return join_bytes<N>(weighed) | opaque_;
  }

 private:
  // Channel c of a in the low half of each lane, and of b in the high half. The compiler finds
  // `halves` once for two channels.
  VELK_LANES static i16x2<N> side_by_side(u32<N> a, u32<N> b, int c) {
    const int shift = shift_of_byte(c);
    const u32<N> halves = shift < 16 ? (a & 0xFFFF) | b << 16 : a >> 16 | (b & 0xFFFF0000);
    return i16x2<N>(shift % 16 ? u16x2<N>(halves) >> 8 : u16x2<N>(halves) & 255);
  }

  VELK_LANES u32<N> texels(i32<N> column, i32<N> row) const {
    return gather_words(data_, (row & t_mask_) << width_log2_ | (column & s_mask_), bytes_);
  }

  const GLubyte* data_;
  size_t bytes_;
  uint32_t opaque_;
  GLint s_mask_, t_mask_, width_log2_;
};

// The positions run one group ahead, so that their division overlaps the work on the texels.
template <GLenum Filter, class Ramp>
void fetch_filtered(const gl_texture_image& level, GLint n, const Ramp& coords, GLubyte rgba[][4]) {
  with_any_lanes(n, [n, rgba, &level, &coords]<int N>(lanes<N>) VELK_LANES {
    const repeating_image<N> image(level);
    Ramp ramp = coords;
    texel_positions<N> next = next_positions<N>(ramp, Filter);
    for (GLint i = 0; i < n; i += N) {
      const texel_positions<N> at = next;
      if (i + N < n) next = next_positions<N>(ramp, Filter);
      store_lanes(rgba[i], Filter == GL_NEAREST ? image.nearest(at) : image.filtered(at));
    }
  });
}

template <class Ramp>
void fetch_along(const gl_texture_object& texture, GLint n, const Ramp& coords, GLubyte rgba[][4]) {
  if (texture.MinFilter == GL_NEAREST) {
    fetch_filtered<GL_NEAREST>(base_image(texture), n, coords, rgba);
  } else {
    fetch_filtered<GL_LINEAR>(base_image(texture), n, coords, rgba);
  }
}

// ---- Environment ----

// The largest fixed-point colour whose whole part is 255.
constexpr GLfixed FULL_COLOR = int_to_fixed(256) - 1;

// formula(c, texels, fragment) gets channel c of the fragments in fixed point, and answers in fixed
// point times 256.
template <class Formula>
void combine(GLint n, const color_ramp& color, GLubyte texels[][4], Formula formula) {
  with_any_lanes(n, [=, &color]<int N>(lanes<N>) VELK_LANES {
    const uint4 step = uint4(color.step) * N;
    u32<N> fragments[4];
    for (int c = 0; c < 4; ++c) fragments[c] = first_values<N>(color, c);
    for (GLint i = 0; i < n; i += N) {
      const auto texel = load_lanes<u32<N>>(texels[i]);
      const auto combined = [&](int c) VELK_LANES {
        const i32<N> fragment = clamp_lanes(i32<N>(fragments[c]), 0, FULL_COLOR);
        return formula(c, texel, fragment) >> (FIXED_SHIFT + 8);
      };
      store_lanes(texels[i], join_bytes<N>(combined));
      for (int c = 0; c < 4; ++c) fragments[c] += step[c];
    }
  });
}

constexpr auto modulate = [](int c, auto texel, auto fragment)
                              VELK_LANES { return (byte_of(texel, c) + 1) * fragment; };

constexpr auto decal = [](int c, auto texel, auto fragment) VELK_LANES {
  if (c == CHANNEL_A) return fragment << 8;
  const auto alpha = byte_of(texel, CHANNEL_A);
  return byte_of(texel, c) * ((alpha + 1) << FIXED_SHIFT) + fragment * (255 - alpha);
};

auto blend(std::array<GLfixed, 3> color) {
  return [color](int c, auto texel, auto fragment) VELK_LANES {
    if (c == CHANNEL_A) return modulate(c, texel, fragment);
    return (byte_of(texel, c) + 1) * color[c] + (255 - byte_of(texel, c)) * fragment;
  };
}

}  // namespace

void fetch_texels(const gl_texture_object& texture, GLint n, fixed_ramp coords, GLubyte rgba[][4]) {
  fetch_along(texture, n, coords, rgba);
}

void fetch_texels(const gl_texture_object& texture, GLint n, projective_ramp coords,
                  GLubyte rgba[][4]) {
  fetch_along(texture, n, coords, rgba);
}

// With alpha 255 the formulas for RGBA serve an RGB image too, except that its decal is opaque.
fast_environment::fast_environment(const gl_texture_unit& unit, GLenum format)
    : mode_(unit.EnvMode == GL_DECAL && format == GL_RGB ? GL_REPLACE : unit.EnvMode) {
  if (mode_ != GL_BLEND) return;
  for (int c = 0; c < CHANNEL_A; ++c) color_[c] = float_to_fixed(clamp01(unit.EnvColor[c]) * 255);
}

void fast_environment::apply(GLint n, color_ramp fragments, GLubyte texels[][4]) const {
  switch (mode_) {
    case GL_MODULATE: return combine(n, fragments, texels, modulate);
    case GL_DECAL: return combine(n, fragments, texels, decal);
    case GL_BLEND: return combine(n, fragments, texels, blend(color_));
    default: return;  // GL_REPLACE
  }
}
