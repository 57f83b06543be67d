#include "image/texture/sampling/environment.h"

#include <algorithm>

#include "image/texture/sampling/fetch.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

constexpr packed_color COLOR_CHANNELS = channels_of(GL_RGB), ALPHA_CHANNEL = channels_of(GL_ALPHA);

// A factor of 255 leaves the value exactly as it is.
constexpr GLubyte scaled(GLubyte value, GLubyte factor) {
  return GLubyte(GLushort(value * (factor + 1)) >> 8);
}

// A share of 0 gives exactly `from`, one of 255 exactly `to`.
constexpr GLubyte mixed(GLubyte from, GLubyte to, GLubyte share) {
  return GLubyte(scaled(to, share) + scaled(from, GLubyte(~share)));
}

const GLubyte* bytes_of(const packed_color* colors) {
  return reinterpret_cast<const GLubyte*>(colors);
}

// Each operation changes just the given channels. It spares the others by an operand that has no
// effect, so that every byte is treated alike.

void replace(packed_color channels, GLuint n, const packed_color texel[], GLubyte rgba[][4]) {
  for (GLuint i = 0; i < n; ++i)
    store(rgba[i], (texel[i] & channels) | (load<packed_color>(rgba[i]) & ~channels));
}

void modulate(packed_color channels, GLuint n, const packed_color texel[], GLubyte rgba[][4]) {
  packed_color factor[TEXTURE_BATCH];
  for (GLuint i = 0; i < n; ++i) factor[i] = texel[i] | ~channels;
  GLubyte* bytes = reinterpret_cast<GLubyte*>(rgba);
  for (size_t k = 0; k < n * sizeof *rgba; ++k) bytes[k] = scaled(bytes[k], bytes_of(factor)[k]);
}

void mix(GLuint n, const packed_color to[], const packed_color share[], GLubyte rgba[][4]) {
  GLubyte* bytes = reinterpret_cast<GLubyte*>(rgba);
  for (size_t k = 0; k < n * sizeof *rgba; ++k)
    bytes[k] = mixed(bytes[k], bytes_of(to)[k], bytes_of(share)[k]);
}

void blend(packed_color channels, const GLfloat (&env_color)[4], GLuint n,
           const packed_color texel[], GLubyte rgba[][4]) {
  color_bytes color;
  std::ranges::transform(env_color, color.begin(), truncate_color);
  packed_color to[TEXTURE_BATCH], share[TEXTURE_BATCH];
  for (GLuint i = 0; i < n; ++i) {
    to[i] = std::bit_cast<packed_color>(color);
    share[i] = texel[i] & channels;
  }
  mix(n, to, share, rgba);
}

void decal(GLuint n, const packed_color texel[], GLubyte rgba[][4]) {
  packed_color share[TEXTURE_BATCH];
  for (GLuint i = 0; i < n; ++i) {
    const packed_color alpha = (texel[i] & ALPHA_CHANNEL) >> std::countr_zero(ALPHA_CHANNEL);
    share[i] = alpha * (COLOR_CHANNELS & EACH_CHANNEL);
  }
  mix(n, texel, share, rgba);
}

// The caller's values serve other units and later fragments, so the clamped ones go to `scratch`.
const GLfloat* within_lod_range(const gl_texture_object& texture, GLuint n, const GLfloat lambda[],
                                GLfloat scratch[]) {
  const GLfloat low = texture.MinLod, high = texture.MaxLod;
  if (low == -DEFAULT_LOD_LIMIT && high == DEFAULT_LOD_LIMIT) return lambda;
  for (GLuint i = 0; i < n; ++i)
    scratch[i] = lambda[i] < low ? low : lambda[i] > high ? high : lambda[i];
  return scratch;
}

}  // namespace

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

void gl_texture_pixels(gl_context* ctx, GLuint unit, GLuint n, const GLfloat s[], const GLfloat t[],
                       const GLfloat u[], const GLfloat lambda[], GLubyte rgba[][4]) {
  const gl_texture_unit& state = ctx->Texture.Unit[unit];
  const gl_texture_object* texture = state.Current;
  if (!texture || !texture->SampleFunc) return;

  // A colour-index texture counts as RGBA, with 255 for the channels that its palette lacks.
  GLenum format = texture->Image[texture->BaseLevel]->Format;
  packed_color absent = 0;
  if (format == GL_COLOR_INDEX) {
    format = GL_RGBA;
    absent = ~channels_of(palette_in_use(ctx, *texture).Format);
  }

  const texture_coords coords = {{s, t, u}};
  for (GLuint first = 0; first < n; first += TEXTURE_BATCH) {
    const GLuint count = std::min(n - first, TEXTURE_BATCH);
    GLfloat clamped[TEXTURE_BATCH];
    const GLfloat* detail =
        lambda ? within_lod_range(*texture, count, lambda + first, clamped) : nullptr;
    packed_color texel[TEXTURE_BATCH];
    texture->SampleFunc(*texture, count, coords.from(first), detail, texel);
    if (absent) {
      for (GLuint i = 0; i < count; ++i) texel[i] |= absent;
    }
    apply_texture(state, format, count, texel, rgba + first);
  }
}
