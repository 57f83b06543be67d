// gl_texture_pixels: sampling, and the environment by which a texel changes a fragment's colour.
#include <algorithm>

#include "image/texture/sampling/fetch.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

constexpr packed_color COLOR_CHANNELS = channels_of(GL_RGB), ALPHA_CHANNEL = channels_of(GL_ALPHA);

// value * (factor + 1) / 256 in every byte. A factor of 255 leaves the value exactly as it is.
template <class Colors>
VELK_LANES inline Colors scaled(Colors value, Colors factor) {
  using Shorts = u16x2<LANES_OF<Colors>>;
  const Shorts low = (Shorts(value) & 255) * ((Shorts(factor) & 255) + 1);
  const Shorts high = (Shorts(value) >> 8) * ((Shorts(factor) >> 8) + 1);
  return Colors(low >> 8 | (high & 0xFF00));
}

// A share of 0 gives exactly `from`, one of 255 exactly `to`. No byte's sum exceeds 255.
template <class Colors>
VELK_LANES inline Colors mixed(Colors from, Colors to, Colors share) {
  return scaled(to, share) + scaled(from, ~share);
}

// Each colour becomes formula(colour, texel).
template <class Formula>
void combine(GLuint n, const packed_color texel[], GLubyte rgba[][4], Formula formula) {
  for_each_group(n, [=]<int N>(lanes<N>, GLuint i) VELK_LANES {
    const auto color = load_group<u32<N>>(rgba + i, n - i);
    store_group(rgba + i, n - i, formula(color, load_lanes<u32<N>>(texel + i)));
  });
}

// Each operation changes just the given channels. It spares the others by an operand that has no
// effect, so that every byte is treated alike.

void replace(packed_color channels, GLuint n, const packed_color texel[], GLubyte rgba[][4]) {
  combine(n, texel, rgba,
          [=](auto own, auto t) VELK_LANES { return (t & channels) | (own & ~channels); });
}

void modulate(packed_color channels, GLuint n, const packed_color texel[], GLubyte rgba[][4]) {
  combine(n, texel, rgba, [=](auto own, auto t) VELK_LANES { return scaled(own, t | ~channels); });
}

void blend(packed_color channels, const GLfloat (&env_color)[4], GLuint n,
           const packed_color texel[], GLubyte rgba[][4]) {
  const auto color = std::bit_cast<packed_color>(truncated_color_bytes(env_color));
  combine(n, texel, rgba, [=]<class Colors>(Colors own, Colors t) VELK_LANES {
    return mixed(own, Colors{} + color, t & channels);
  });
}

void decal(GLuint n, const packed_color texel[], GLubyte rgba[][4]) {
  combine(n, texel, rgba, []<class Colors>(Colors own, Colors t) VELK_LANES {
    return mixed(own, t, Colors(byte_of(t, 3)) * (COLOR_CHANNELS & EACH_CHANNEL));
  });
}

// The caller's values serve other units and later fragments, so the clamped ones go to `scratch`.
const GLfloat* within_lod_range(const gl_texture_object& texture, GLuint n, const GLfloat lambda[],
                                GLfloat scratch[]) {
  const GLfloat low = texture.MinLod, high = texture.MaxLod;
  if (low == -DEFAULT_LOD_LIMIT && high == DEFAULT_LOD_LIMIT) return lambda;
  for (GLuint i = 0; i < n; ++i) {
    scratch[i] = lambda[i] < low ? low : lambda[i] > high ? high : lambda[i];
  }
  return scratch;
}

// Reads `texel` in whole groups, and heeds only the channels that the base format has.
void apply_texture(const gl_texture_unit& unit, GLenum format, GLuint n, const packed_color texel[],
                   GLubyte rgba[][4]) {
  const packed_color channels = channels_of(format);
  switch (unit.EnvMode) {
    case GL_REPLACE: return replace(channels, n, texel, rgba);
    case GL_MODULATE: return modulate(channels, n, texel, rgba);
    case GL_DECAL:
      if (format == GL_RGB) replace(channels, n, texel, rgba);
      if (format == GL_RGBA) decal(n, texel, rgba);
      return;
    case GL_BLEND: {
      // Only an intensity blends the alpha too; a texel's own alpha modulates.
      const packed_color blended = format == GL_INTENSITY ? channels : channels & COLOR_CHANNELS;
      if (blended) blend(blended, unit.EnvColor, n, texel, rgba);
      if (blended != channels) modulate(ALPHA_CHANNEL, n, texel, rgba);
      return;
    }
  }
}

}  // namespace

void gl_texture_pixels(gl_context* ctx, GLuint unit, GLuint n, const GLfloat s[], const GLfloat t[],
                       const GLfloat u[], const GLfloat lambda[], GLubyte rgba[][4]) {
  const gl_texture_unit& state = ctx->Texture.Unit[unit];
  const gl_texture_object* texture = state.Current;
  if (!texture || !texture->SampleFunc) return;

  // A colour-index texture counts as RGBA, with 255 for the channels that its palette lacks.
  const GLenum stored = base_image(*texture).Format;
  const bool indexed = stored == GL_COLOR_INDEX;
  const GLenum sampled = indexed ? palette_in_use(ctx, *texture).Format : stored;
  const GLenum format = indexed ? GL_RGBA : stored;

  const texture_coords coords = {{s, t, u}};
  for (GLuint first = 0; first < n; first += TEXTURE_BATCH) {
    const GLuint count = std::min(n - first, TEXTURE_BATCH);
    GLfloat clamped[TEXTURE_BATCH];
    const GLfloat* detail =
        lambda ? within_lod_range(*texture, count, lambda + first, clamped) : nullptr;
    packed_color texel[BATCH_ROOM];
    texture->SampleFunc(*texture, count, coords.from(first), detail, texel);
    if (indexed || layout_of(stored).components < 3) spread_texels(sampled, count, texel);
    apply_texture(state, format, count, texel, rgba + first);
  }
}
