// Turning an unpacked client image into texels or palette entries.
#pragma once

#include "image/texture/formats.h"
#include "velk/context.h"

// A new level from an image of colours or colour indices, through pixel transfer. The arguments
// have been checked. Null when memory runs out.
owned<gl_texture_image> image_to_texture(const gl_context* ctx, const gl_image& image,
                                         GLint internal_format, GLint border);

// For sub-images and palettes. Pixels of as many bytes as a texel are stored as they stand,
// whatever their format; the others are converted, if they are colours or colour indices.
bool can_store_rows(const gl_image& image, GLenum base_format);

// Rows are counted through all slices, and hold at most MAX_WIDTH pixels.
void store_row(const gl_context* ctx, const gl_image& image, GLint row, pixel_transfer transfer,
               GLenum base_format, GLubyte* texels);
