/*
 * Maps the internal formats that a client may ask for to the base formats that levels are stored
 * in, and from there to the bytes of a texel.
 */
#include "image/texture/formats.h"

GLenum base_format_of_internal(GLint internal_format) {
  static constexpr struct {
    GLint first, last;
    GLenum base;
  } ranges[] = {
      {1, 1, GL_LUMINANCE},
      {2, 2, GL_LUMINANCE_ALPHA},
      {3, 3, GL_RGB},
      {4, 4, GL_RGBA},
      {GL_ALPHA, GL_ALPHA, GL_ALPHA},
      {GL_ALPHA4, GL_ALPHA16, GL_ALPHA},
      {GL_LUMINANCE, GL_LUMINANCE, GL_LUMINANCE},
      {GL_LUMINANCE4, GL_LUMINANCE16, GL_LUMINANCE},
      {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA},
      {GL_LUMINANCE4_ALPHA4, GL_LUMINANCE16_ALPHA16, GL_LUMINANCE_ALPHA},
      {GL_INTENSITY, GL_INTENSITY16, GL_INTENSITY},
      {GL_RGB, GL_RGB, GL_RGB},
      {GL_R3_G3_B2, GL_R3_G3_B2, GL_RGB},
      {GL_RGB4, GL_RGB16, GL_RGB},
      {GL_RGBA, GL_RGBA, GL_RGBA},
      {GL_RGBA2, GL_RGBA16, GL_RGBA},
      {GL_COLOR_INDEX1_EXT, GL_COLOR_INDEX16_EXT, GL_COLOR_INDEX},
  };
  for (const auto& range : ranges) {
    // Both ends belong to the range: GL_RGB5 lies between GL_RGB4 and GL_RGB16, so it gives
    // GL_RGB.
    if (internal_format >= range.first && internal_format <= range.last) return range.base;
  }
  return GL_NONE;
}

GLint texel_bytes_of_internal(GLint format) {
  // The one base format that is no internal format.
  if (format == GL_COLOR_INDEX) return 1;
  // Components count as bytes because each is stored in 8 bits, whatever size was asked for.
  return layout_of(base_format_of_internal(format)).components;
}
