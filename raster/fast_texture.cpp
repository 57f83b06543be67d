#include "raster/fast_texture.h"

namespace {

constexpr int ALPHA = 3;

// An image whose texels have `Bytes` bytes. Its sizes are powers of two, so a mask wraps them.
template <int Bytes>
class repeating_image {
 public:
  explicit repeating_image(const gl_texture_image& image)
      : data_(image.Data.get()),
        s_mask_(image.Width - 1),
        t_mask_(image.Height - 1),
        width_log2_(image.WidthLog2) {}

  color_bytes texel(GLint s, GLint t) const {
    const GLubyte* p = data_ + (((t & t_mask_) << width_log2_) + (s & s_mask_)) * Bytes;
    if constexpr (Bytes == 3) return {p[0], p[1], p[2], 255};
    return {p[0], p[1], p[2], p[Bytes - 1]};
  }

  // Each pair of weights adds up to FIXED_FRAC_MASK, not FIXED_ONE: white comes out as 254.
  color_bytes filtered(GLfixed s, GLfixed t) const {
    const GLint column = fixed_to_int(s), row = fixed_to_int(t);
    const GLint right = s & FIXED_FRAC_MASK, above = t & FIXED_FRAC_MASK;
    const auto along = [&](GLint j) {
      return widen_bytes(texel(column, j).data()) * (FIXED_FRAC_MASK - right) +
             widen_bytes(texel(column + 1, j).data()) * right;
    };
    int4 color =
        (along(row) * (FIXED_FRAC_MASK - above) + along(row + 1) * above) >> 2 * FIXED_SHIFT;
    if constexpr (Bytes == 3) color |= int4{0, 0, 0, 255};
    return saturate_to_bytes(color);
  }

 private:
  const GLubyte* data_;
  GLint s_mask_, t_mask_, width_log2_;
};

template <int Bytes>
void fetch_nearest(repeating_image<Bytes> image, GLint n, const texel_positions& at,
                   GLubyte rgba[][4]) {
  for (GLint i = 0; i < n; ++i) store_color(rgba[i], image.texel(at.s[i], at.t[i]));
}

template <int Bytes>
void fetch_linear(repeating_image<Bytes> image, GLint n, const texel_positions& at,
                  GLubyte rgba[][4]) {
  for (GLint i = 0; i < n; ++i) store_color(rgba[i], image.filtered(at.s[i], at.t[i]));
}

template <int Bytes>
void fetch(repeating_image<Bytes> image, GLenum filter, GLint n, const texel_positions& at,
           GLubyte rgba[][4]) {
  if (filter == GL_NEAREST) {
    fetch_nearest(image, n, at, rgba);
  } else {
    fetch_linear(image, n, at, rgba);
  }
}

// The largest fixed-point colour whose whole part is 255.
constexpr GLfixed FULL_COLOR = int_to_fixed(256) - 1;

bool stays_in_range(color_ramp color, GLint n) {
  // The step is tested too, because a huge one can wrap back into range by the last pixel.
  const int4 ends = color.start | color.from(n - 1).start;
  return !any_negative(ends | (ends > FULL_COLOR) | (color.step > FULL_COLOR) |
                       (color.step < -FULL_COLOR));
}

int4 limit_color(int4 color) { return color < 0 ? 0 : color > FULL_COLOR ? FULL_COLOR : color; }

// formula(texel, fragment) takes bytes and fixed point, and answers in fixed point times 256.
template <class Formula>
void combine(GLint n, color_ramp fragments, GLubyte texels[][4], Formula formula) {
  const auto combine_one = [&](GLint i, int4 fragment) {
    const int4 color = formula(widen_bytes(texels[i]), fragment) >> (FIXED_SHIFT + 8);
    store_color(texels[i], saturate_to_bytes(color));
  };
  if (stays_in_range(fragments, n)) {
    for (GLint i = 0; i < n; ++i, fragments.advance()) combine_one(i, fragments.start);
  } else {
    for (GLint i = 0; i < n; ++i, fragments.advance()) combine_one(i, limit_color(fragments.start));
  }
}

int4 with_alpha_of(int4 color, int4 other) { return int4{0, 0, 0, -1} ? other : color; }

int4 modulate(int4 texel, int4 fragment) { return (texel + 1) * fragment; }

int4 decal(int4 texel, int4 fragment) {
  const GLint alpha = texel[ALPHA];
  return with_alpha_of(texel * int_to_fixed(alpha + 1) + fragment * (255 - alpha), fragment << 8);
}

int4 blend(int4 texel, int4 fragment, int4 color) {
  return with_alpha_of((texel + 1) * color + (255 - texel) * fragment, modulate(texel, fragment));
}

}  // namespace

void affine_positions(GLenum filter, GLint n, fixed_ramp texels, texel_positions& at) {
  // Linear filtering starts from the texel whose centre lies below the position.
  const GLfixed bias = filter == GL_NEAREST ? FIXED_HALF : FIXED_ONE;
  const int shift = filter == GL_NEAREST ? FIXED_SHIFT : 0;
  GLfixed s = wrapping_sub(texels.start[0], bias), t = wrapping_sub(texels.start[1], bias);
  for (GLint i = 0; i < n; ++i) {
    at.s[i] = s >> shift;
    at.t[i] = t >> shift;
    s = wrapping_add(s, texels.step[0]);
    t = wrapping_add(t, texels.step[1]);
  }
}

void perspective_positions(GLint n, projective_ramp scaled, texel_positions& at) {
  for (GLint i = 0; i < n; ++i, scaled.advance()) {
    const int4 position = to_int(scaled.start * (1 / scaled.start[3]));
    at.s[i] = position[0];
    at.t[i] = position[1];
  }
}

void fetch_texels(const gl_texture_image& image, GLenum filter, GLint n, const texel_positions& at,
                  GLubyte rgba[][4]) {
  if (image.Format == GL_RGB) {
    fetch(repeating_image<3>(image), filter, n, at, rgba);
  } else {
    fetch(repeating_image<4>(image), filter, n, at, rgba);
  }
}

// With alpha 255 the formulas for RGBA serve an RGB image too, except that its decal is opaque.
fast_environment::fast_environment(const gl_texture_unit& unit, GLenum format)
    : mode_(unit.EnvMode == GL_DECAL && format == GL_RGB ? GL_REPLACE : unit.EnvMode), color_{} {
  if (mode_ != GL_BLEND) return;
  for (int c = 0; c < ALPHA; ++c) color_[c] = float_to_fixed(clamp01(unit.EnvColor[c]) * 255);
}

void fast_environment::apply(GLint n, color_ramp fragments, GLubyte texels[][4]) const {
  switch (mode_) {
    case GL_MODULATE:
      return combine(n, fragments, texels, [](int4 t, int4 f) { return modulate(t, f); });
    case GL_DECAL: return combine(n, fragments, texels, [](int4 t, int4 f) { return decal(t, f); });
    case GL_BLEND:
      return combine(n, fragments, texels,
                     [color = color_](int4 t, int4 f) { return blend(t, f, color); });
    default: return;  // GL_REPLACE
  }
}
