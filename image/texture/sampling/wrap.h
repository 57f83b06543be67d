// The wrap modes: from coordinates to texels, along one axis of one level. Whatever the coordinate,
// infinite or not a number, the texel lies inside the level.
#pragma once

#include "image/texture/sampling/batch.h"
#include "velk/texture.h"

// A texel's number is the sum of its axes' offsets. The largest, in 1026^3 texels, fits a GLint.
struct texture_axis {
  GLenum wrap;
  GLint size;  // without the border; a power of two
  GLint border;
  GLint stride;  // in texels
};

inline texture_axis axis_of(const gl_texture_object& texture, const gl_texture_image& image,
                            int axis) {
  if (axis == 0) return {texture.WrapS, image.InnerWidth, image.Border, 1};
  if (axis == 1) return {texture.WrapT, image.InnerHeight, image.Border, image.Width};
  return {texture.WrapR, image.InnerDepth, image.Border, image.Width * image.Height};
}

// The offset of the texel under each coordinate. It is never one of the border.
void wrap_nearest(texture_axis axis, GLuint n, const GLfloat coord[], GLint offset[]);

// The two texels whose centres enclose each coordinate: [0] the lower, [1] the upper one.
struct linear_taps {
  GLint offset[2][TEXTURE_BATCH];  // or BORDER_TEXEL
  GLfloat weight[2][TEXTURE_BATCH];
};

void wrap_linear(texture_axis axis, GLuint n, const GLfloat coord[], linear_taps& taps);
