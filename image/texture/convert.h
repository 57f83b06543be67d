// Turning the rows of an unpacked client image into texels or palette entries.
#pragma once

#include "image/texture/formats.h"
#include "velk/context.h"

// Whether the image is one of colours or colour indices, as the conversion needs.
inline bool is_convertible(const gl_image& image) { return layout_of(image.Format).components > 0; }

// Whether the image's pixels are as many bytes as the texels of a base format. Sub-images and
// palettes that are, whatever their own format, are stored as they stand.
inline bool has_bytes_of(const gl_image& image, GLenum base_format) {
  return image.Type == GL_UNSIGNED_BYTE && image.Components == layout_of(base_format).components;
}

// Rows are counted through all slices.
const GLubyte* image_row(const gl_image& image, size_t row);

// Converts a row of at most MAX_WIDTH pixels. Indices that become colours pass the index-to-colour
// maps even without pixel transfer.
void convert_row(const gl_context* ctx, const gl_image& image, size_t row, pixel_transfer transfer,
                 GLenum base_format, GLubyte* texels);
