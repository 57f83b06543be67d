// What the off-screen rasterizers share. They serve only the formats of four bytes.
#pragma once

#include "offscreen/context.h"
#include "velk/float4.h"

inline constexpr GLint WHOLE_PIXEL_BYTES = 4;

inline bool has_whole_pixels(const osvelk_context& os) {
  return os.format.bytes_per_pixel == WHOLE_PIXEL_BYTES;
}

// The pixels of a window row. The caller's image need not be aligned, so they stay bytes.
inline auto whole_pixel_row(const osvelk_context& os, GLint y) {
  return reinterpret_cast<GLubyte(*)[WHOLE_PIXEL_BYTES]>(os.row_address[y]);
}

// A colour in the order of the image's bytes.
inline color_bytes pixel_bytes(const osvelk_format& format, const GLubyte color[4]) {
  return std::bit_cast<color_bytes>(
      pack_pixel_word(format, color[0], color[1], color[2], color[3]));
}
