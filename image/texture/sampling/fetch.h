// Reading texels as colours.
#pragma once

#include "image/texture/sampling/batch.h"
#include "velk/context.h"

// Luminance fills the three colour channels and intensity all four. A channel that the format lacks
// has no meaning, here and in the stages that follow.
template <GLenum Format>
packed_color read_texel(const GLubyte* texels, GLint number) {
  constexpr channel_layout layout = layout_of(Format);
  const GLubyte* texel = texels + ptrdiff_t(number) * layout.components;
  if constexpr (Format == GL_RGBA) return load<packed_color>(texel);

  packed_color color = 0;
  for (int component = 0; component < layout.components; ++component) {
    const auto fed = channel_mask([&](int channel) { return layout.source[channel] == component; });
    color |= texel[component] * (fed & EACH_CHANNEL);
  }
  return color;
}

inline const gl_palette& palette_in_use(const gl_context* ctx, const gl_texture_object& texture) {
  return ctx->Texture.SharedPalette ? ctx->Texture.Palette : texture.Palette;
}

// What the fetch stage needs to know of one level.
struct texel_source {
  const GLubyte* texels;
  const GLubyte* palette;  // null unless the texels are indices
  GLenum format;           // of the colours: with a palette, that of its entries
  packed_color border;
};

// The palette is that of the current context.
texel_source source_of(const gl_texture_object& texture, const gl_texture_image& image);

// For at most TEXTURE_BATCH texels. A number may be BORDER_TEXEL.
void fetch_texels(const texel_source& source, GLuint n, const GLint number[], packed_color color[]);
