// Reading texels, and making colours of them.
#pragma once

#include "image/texture/sampling/batch.h"
#include "velk/context.h"

inline const gl_palette& palette_in_use(const gl_context* ctx, const gl_texture_object& texture) {
  return ctx->Texture.SharedPalette ? ctx->Texture.Palette : texture.Palette;
}

// What the filters need to know of the texels of one level.
struct texel_source {
  const GLubyte* texels;
  const GLubyte* palette;  // null unless the texels are indices
  GLenum format;           // of the colours: with a palette, that of its entries
  size_t bytes;            // of one such colour

  // A palette has room for every index, whatever size was loaded.
  template <class Ints>
  VELK_LANES auto fetch(Ints number) const {
    if (palette) [[unlikely]] {
      number = byte_of(gather_words(texels, number, 1), 0);
    }
    return gather_words(palette ? palette : texels, number, bytes);
  }
};

// The palette is that of the current context.
inline texel_source source_of(const gl_texture_object& texture, const gl_texture_image& image) {
  const GLubyte* entries = nullptr;
  GLenum format = image.Format;
  if (format == GL_COLOR_INDEX) {
    const gl_palette& palette = palette_in_use(gl_get_current_context(), texture);
    entries = palette.Entries;
    format = palette.Format;
  }
  return {image.Data.get(), entries, format, size_t(layout_of(format).components)};
}

// The border colour as a texel of the format: its red is a luminance or an intensity.
packed_color border_texel(const gl_texture_object& texture, GLenum format);

// Moves the components of filtered texels to their channels: luminance to the three colour channels
// and intensity to all four. A channel that the format lacks becomes 255. Works in whole groups.
void spread_texels(GLenum format, GLuint n, packed_color texel[]);
