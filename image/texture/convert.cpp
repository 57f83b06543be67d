/*
 * Converts rows of an unpacked image into texels of a base format. image_to_texture allocates a
 * level and fills it row by row with pixel transfer on, while store_row writes one row to the
 * caller's memory and merely copies it if the byte counts agree. Both end in convert_row, which
 * chooses a path by the image's type and by whether it holds indices. The row buffers are on the
 * stack and hold MAX_WIDTH pixels, so wider images must be refused beforehand.
 */
#include "image/texture/convert.h"

#include "image/pixels/transfer.h"
#include "image/texture/level.h"
#include "velk/numbers.h"

namespace {

// Byte indices are neither shifted nor masked by the maps' sizes, but what they give is treated
// like any other colour. Even an index that stays one passes the transfer, as a red value.
void convert_byte_indices(const gl_context* ctx, GLuint n, const GLubyte* indices,
                          pixel_transfer transfer, GLenum base_format, GLubyte* texels) {
  if (base_format == GL_COLOR_INDEX) {
    return convert_colors(ctx, n, GL_RED, indices, transfer, base_format, texels);
  }

  GLubyte rgba[MAX_WIDTH * 4];
  for (GLuint i = 0; i < n; ++i) {
    for (int channel = 0; channel < 4; ++channel) {
      // Nothing masks the index, so each map must have an entry for every byte value from 0 to
      // 255.
      rgba[4 * i + channel] = ctx->Pixel.MapItoRGBA8[channel][indices[i]];
    }
  }
  convert_colors(ctx, n, GL_RGBA, rgba, transfer, base_format, texels);
}

// Wider indices go the other way round: shifted and masked, but never scaled or mapped again.
void convert_float_indices(const gl_context* ctx, GLuint n, const GLfloat* indices,
                           GLenum base_format, GLubyte* texels) {
  GLuint index[MAX_WIDTH];
  // Goes through int because casting a negative float straight to an unsigned type is undefined.
  // An index of -1 wraps to the largest GLuint.
  for (GLuint i = 0; i < n; ++i) index[i] = GLuint(to_int(indices[i]));
  if (base_format == GL_COLOR_INDEX) {
    // Returns before the shift and offset, and keeps the low eight bits: 300 is stored as 44.
    for (GLuint i = 0; i < n; ++i) texels[i] = GLubyte(index[i]);
    return;
  }
  GLubyte rgba[MAX_WIDTH][4];
  gl_shift_and_offset_ci(ctx, n, index);
  gl_map_ci_to_rgba(ctx, n, index, rgba);
  reformat_bytes(n, GL_RGBA, reinterpret_cast<const GLubyte*>(rgba), base_format, texels);
}

// Indices that become colours pass the index-to-colour maps even without pixel transfer.
void convert_row(const gl_context* ctx, const gl_image& image, GLint row, pixel_transfer transfer,
                 GLenum base_format, GLubyte* texels) {
  const GLuint n = image.Width;
  const bool indices = image.Format == GL_COLOR_INDEX;
  // Every other type is read as bytes, so callers must keep out bitmaps and depths of type short
  // or int.
  if (image.Type == GL_FLOAT) {
    const GLfloat* pixels = image_row<GLfloat>(image, row);
    if (indices) return convert_float_indices(ctx, n, pixels, base_format, texels);
    convert_colors(ctx, n, image.Format, pixels, transfer, base_format, texels);
  } else {
    const GLubyte* pixels = image_row<GLubyte>(image, row);
    if (indices) return convert_byte_indices(ctx, n, pixels, transfer, base_format, texels);
    convert_colors(ctx, n, image.Format, pixels, transfer, base_format, texels);
  }
}

// Compares sizes, not formats: a GL_RED byte image suits a GL_ALPHA base format, as both take one
// byte per pixel.
bool has_bytes_of(const gl_image& image, GLenum base_format) {
  return image.Type == GL_UNSIGNED_BYTE && image.Components == texel_bytes_of_internal(base_format);
}

}  // namespace

owned<gl_texture_image> image_to_texture(const gl_context* ctx, const gl_image& image,
                                         GLint internal_format, GLint border) {
  auto level =
      gl_alloc_texture_image(internal_format, {image.Width, image.Height, image.Depth}, border);
  if (!level) return nullptr;
  const size_t row_bytes = size_t(image.Width) * texel_bytes_of_internal(internal_format);
  // With a height of 4 and a depth of 3 this makes 12 rows, and row 5 is row 1 of the second
  // slice.
  for (GLint row = 0; row < image.Height * image.Depth; ++row) {
    convert_row(ctx, image, row, pixel_transfer::on, level->Format, &level->Data[row * row_bytes]);
  }
  return level;
}

bool can_store_rows(const gl_image& image, GLenum base_format) {
  return has_bytes_of(image, base_format) || layout_of(image.Format).components > 0;
}

void store_row(const gl_context* ctx, const gl_image& image, GLint row, pixel_transfer transfer,
               GLenum base_format, GLubyte* texels) {
  // This copy bypasses pixel transfer even when `transfer` is on.
  if (has_bytes_of(image, base_format)) {
    std::memcpy(texels, image_row<GLubyte>(image, row), size_t(image.Width) * image.Components);
  } else {
    convert_row(ctx, image, row, transfer, base_format, texels);
  }
}
