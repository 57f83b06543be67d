#include "image/texture/convert.h"

#include "image/pixels/transfer.h"
#include "velk/numbers.h"

namespace {

// Byte indices are neither shifted nor masked by the maps' sizes, but what they give is treated
// like any other colour. Even an index that stays one passes the transfer, as a red value.
void convert_byte_indices(const gl_context* ctx, GLuint n, const GLubyte* indices,
                          pixel_transfer transfer, GLenum base_format, GLubyte* texels) {
  if (base_format == GL_COLOR_INDEX)
    return convert_colors<GLubyte>(ctx, n, GL_RED, indices, transfer, base_format, texels);

  GLubyte rgba[MAX_WIDTH * 4];
  for (GLuint i = 0; i < n; ++i) {
    for (int channel = 0; channel < 4; ++channel)
      rgba[4 * i + channel] = ctx->Pixel.MapItoRGBA8[channel][indices[i]];
  }
  convert_colors<GLubyte>(ctx, n, GL_RGBA, rgba, transfer, base_format, texels);
}

// Wider indices go the other way round: shifted and masked, but never scaled or mapped again.
void convert_float_indices(const gl_context* ctx, GLuint n, const GLubyte* pixels,
                           GLenum base_format, GLubyte* texels) {
  GLuint index[MAX_WIDTH];
  for (GLuint i = 0; i < n; ++i) index[i] = to_index(load<GLfloat>(pixels + i * sizeof(GLfloat)));
  if (base_format == GL_COLOR_INDEX) {
    for (GLuint i = 0; i < n; ++i) texels[i] = GLubyte(index[i]);
    return;
  }
  GLubyte rgba[MAX_WIDTH][4];
  gl_shift_and_offset_ci(ctx, n, index);
  gl_map_ci_to_rgba(ctx, n, index, rgba);
  reformat_bytes(n, GL_RGBA, reinterpret_cast<const GLubyte*>(rgba), base_format, texels);
}

}  // namespace

const GLubyte* image_row(const gl_image& image, size_t row) {
  const size_t element = image.Type == GL_FLOAT ? sizeof(GLfloat) : sizeof(GLubyte);
  return image.Data.get() + row * image.Width * image.Components * element;
}

void convert_row(const gl_context* ctx, const gl_image& image, size_t row, pixel_transfer transfer,
                 GLenum base_format, GLubyte* texels) {
  const GLuint n = image.Width;
  const GLubyte* pixels = image_row(image, row);
  const bool floats = image.Type == GL_FLOAT;
  if (image.Format != GL_COLOR_INDEX) {
    const auto convert = floats ? convert_colors<GLfloat> : convert_colors<GLubyte>;
    convert(ctx, n, image.Format, pixels, transfer, base_format, texels);
  } else if (floats) {
    convert_float_indices(ctx, n, pixels, base_format, texels);
  } else {
    convert_byte_indices(ctx, n, pixels, transfer, base_format, texels);
  }
}
