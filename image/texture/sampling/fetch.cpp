/*
 * Converts between the components of a format as they are stored and the four colour channels. The
 * border colour is packed into stored order so that it can be filtered along with fetched texels,
 * and spread_texels later moves the filtered components to their channels.
 */
#include "image/texture/sampling/fetch.h"

namespace {

template <GLenum Format>
void spread(GLuint n, packed_color texel[]) {
  for_each_group(n, [=]<int N>(lanes<N>, GLuint i) VELK_LANES {
    const auto stored = load_lanes<u32<N>>(texel + i);
    const auto channel_value = [&](int channel) VELK_LANES {
      constexpr channel_layout layout = layout_of(Format);
      return layout.has(channel) ? byte_of(stored, layout.source[channel]) : i32<N>{} + 255;
    };
    store_lanes(texel + i, join_bytes<N>(channel_value));
  });
}

}  // namespace

packed_color border_texel(const gl_texture_object& texture, GLenum format) {
  const auto [red, green, blue, alpha] = texture.BorderColor;
  // An alpha texel has alpha as its first byte, and a luminance-alpha texel has it second, after
  // the luminance taken from red.
  const GLint first = format == GL_ALPHA ? alpha : red;
  const GLint second = format == GL_LUMINANCE_ALPHA ? alpha : green;
  return std::bit_cast<packed_color>(
      color_bytes{GLubyte(first), GLubyte(second), GLubyte(blue), GLubyte(alpha)});
}

void spread_texels(GLenum format, GLuint n, packed_color texel[]) {
  // A format without a case, such as GL_RGBA, keeps its bytes as they are.
  switch (format) {
    case GL_ALPHA: return spread<GL_ALPHA>(n, texel);
    case GL_LUMINANCE: return spread<GL_LUMINANCE>(n, texel);
    case GL_LUMINANCE_ALPHA: return spread<GL_LUMINANCE_ALPHA>(n, texel);
    case GL_INTENSITY: return spread<GL_INTENSITY>(n, texel);
    case GL_RGB: return spread<GL_RGB>(n, texel);
  }
}
