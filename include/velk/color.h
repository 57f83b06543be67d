// A colour as four bytes: red, green, blue and alpha, in that order in memory.
#pragma once

#include <array>
#include <bit>

#include "velk/memory.h"
#include "velk/numbers.h"

// The places in a colour, and what else a component of a client pixel may hold.
enum gl_channel : GLubyte { CHANNEL_R, CHANNEL_G, CHANNEL_B, CHANNEL_A, CHANNEL_LUMINANCE };

// Buffers and rows hold GLubyte[4]; this is the same as a value.
using color_bytes = std::array<GLubyte, 4>;

inline void store_color(GLubyte to[4], color_bytes color) { store(to, color); }

// truncate_color of each channel.
constexpr color_bytes truncated_color_bytes(const GLfloat color[4]) {
  return {truncate_color(color[0]), truncate_color(color[1]), truncate_color(color[2]),
          truncate_color(color[3])};
}

// Where a byte lies once the four are read as one 32-bit word.
constexpr int shift_of_byte(int byte) {
  return 8 * (std::endian::native == std::endian::little ? byte : 3 - byte);
}
inline constexpr int ALPHA_SHIFT = shift_of_byte(CHANNEL_A);
