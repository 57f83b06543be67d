// The channels of unpacked pixels and of texels, and the way from one format to another.
#pragma once

#include <array>
#include <cstddef>

#include "velk/color.h"
#include "velk/context.h"

// Where red, green, blue and alpha lie among the components of one texel or pixel.
struct channel_layout {
  static constexpr int ABSENT = -1;

  int components;
  std::array<int, 4> source;

  constexpr bool has(int channel) const { return source[channel] != ABSENT; }

  // The channel that is stored in a component: luminance and intensity take the red one.
  constexpr int channel_in(int component) const {
    int channel = 0;
    while (source[channel] != component) ++channel;
    return channel;
  }

  bool operator==(const channel_layout&) const = default;
};

// No components for a format that is neither a base format nor that of an unpacked colour image.
constexpr channel_layout layout_of(GLenum format) {
  constexpr int _ = channel_layout::ABSENT;
  switch (format) {
    case GL_COLOR_INDEX:  // an index travels in the red channel
    case GL_RED: return {1, {0, _, _, _}};
    case GL_GREEN: return {1, {_, 0, _, _}};
    case GL_BLUE: return {1, {_, _, 0, _}};
    case GL_ALPHA: return {1, {_, _, _, 0}};
    case GL_LUMINANCE: return {1, {0, 0, 0, _}};
    case GL_LUMINANCE_ALPHA: return {2, {0, 0, 0, 1}};
    case GL_INTENSITY: return {1, {0, 0, 0, 0}};
    case GL_RGB: return {3, {0, 1, 2, _}};
    case GL_RGBA: return {4, {0, 1, 2, 3}};
    default: return {0, {_, _, _, _}};
  }
}

inline constexpr color_bytes OPAQUE_BLACK = {0, 0, 0, 255}, OPAQUE_WHITE = {255, 255, 255, 255};

// Copies n texels or pixels of bytes from one format to another. A channel that the source lacks
// comes from `absent`.
void reformat_bytes(size_t n, GLenum from_format, const GLubyte* from, GLenum to_format,
                    GLubyte* to, color_bytes absent = OPAQUE_BLACK);

enum class pixel_transfer { off, on };

// The same for at most MAX_WIDTH pixels of GLubyte or GLfloat components, which are clamped.
template <class T>
void convert_colors(const gl_context* ctx, GLuint n, GLenum from_format, const T* from,
                    pixel_transfer transfer, GLenum to_format, GLubyte* to);
