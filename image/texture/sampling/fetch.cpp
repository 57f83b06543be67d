#include "image/texture/sampling/fetch.h"

namespace {

template <GLenum Format>
void gather(const GLubyte* texels, packed_color border, GLuint n, const GLint number[],
            packed_color color[]) {
  for (GLuint i = 0; i < n; ++i)
    color[i] = number[i] == BORDER_TEXEL ? border : read_texel<Format>(texels, number[i]);
}

auto gather_for(GLenum format) {
  switch (format) {
    case GL_ALPHA: return gather<GL_ALPHA>;
    case GL_LUMINANCE: return gather<GL_LUMINANCE>;
    case GL_LUMINANCE_ALPHA: return gather<GL_LUMINANCE_ALPHA>;
    case GL_INTENSITY: return gather<GL_INTENSITY>;
    case GL_RGB: return gather<GL_RGB>;
    default: return gather<GL_RGBA>;
  }
}

// As if the border colour were a texel of the format: its red is a luminance or an intensity.
packed_color border_as(GLenum format, const GLint (&color)[4]) {
  const auto [red, green, blue, alpha] = color;
  const auto pack = [](auto... channels) {
    return std::bit_cast<packed_color>(color_bytes{GLubyte(channels)...});
  };
  switch (format) {
    case GL_LUMINANCE:
    case GL_LUMINANCE_ALPHA: return pack(red, red, red, alpha);
    case GL_INTENSITY: return pack(red, red, red, red);
    default: return pack(red, green, blue, alpha);
  }
}

}  // namespace

texel_source source_of(const gl_texture_object& texture, const gl_texture_image& image) {
  texel_source source = {image.Data.get(), nullptr, image.Format, 0};
  if (image.Format == GL_COLOR_INDEX) {
    const gl_palette& palette = palette_in_use(gl_get_current_context(), texture);
    source.palette = palette.Entries;
    source.format = palette.Format;
  }
  source.border = border_as(source.format, texture.BorderColor);
  return source;
}

void fetch_texels(const texel_source& source, GLuint n, const GLint number[],
                  packed_color color[]) {
  const auto gather_colors = gather_for(source.format);
  if (!source.palette) return gather_colors(source.texels, source.border, n, number, color);

  // A palette has room for every index, whatever size was loaded.
  GLint entry[TEXTURE_BATCH];
  for (GLuint i = 0; i < n; ++i)
    entry[i] = number[i] == BORDER_TEXEL ? BORDER_TEXEL : source.texels[number[i]];
  gather_colors(source.palette, source.border, n, entry, color);
}
