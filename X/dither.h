// The constant tables of the three dithers: ordered, one-bit and HP colour recovery.
#pragma once

#include <GL/gl.h>

#include <cstdint>

// The cell of a 4 x 4 matrix that serves a pixel.
constexpr int dither_cell(GLint x, GLint row) { return (row & 3) << 2 | (x & 3); }

// The order in which the cells take their offsets, from the smallest to the largest.
inline constexpr GLubyte ORDERED_DITHER[16] = {0, 8,  2, 10, 12, 4, 14, 6,
                                               3, 11, 1, 9,  15, 7, 13, 5};

// A dithered channel whose top level is max takes the level floor((value * max + offset) / 255),
// with the offset of the pixel's cell. The offsets spread over [max - 1, 254]: there every level
// that a pixel reads back as, floor(level * 255 / max), gives that level again in any cell, black
// stays 0 and 255 stays max, and every value goes to one of the two levels nearest it.
constexpr GLuint dither_offset(GLuint max, int cell) {
  return max - 1 + (ORDERED_DITHER[cell] * (255 - max) + 7) / 15;
}

// The same level without a division: floor(x / 255) is (x + 1) * 257 >> 16 for every x below 65280,
// and value * max + offset stays below that. Then the level is
// (value * dither_scale(max) + dither_bias(max, cell)) >> 16.
constexpr uint32_t dither_scale(GLuint max) { return max * 257; }
constexpr uint32_t dither_bias(GLuint max, int cell) {
  return (dither_offset(max, cell) + 1) * 257;
}

template <class Word>
[[gnu::always_inline]] constexpr Word dithered_level(Word scaled_value, Word bias) {
  return (scaled_value + bias) >> 16;
}

struct dither_biases {
  uint32_t of_cell[16];
};

constexpr dither_biases dither_biases_of(GLuint max) {
  dither_biases biases{};
  for (int cell = 0; cell < 16; ++cell) biases.of_cell[cell] = dither_bias(max, cell);
  return biases;
}

// Thresholds for r + g + b.
inline constexpr GLushort MONO_KERNEL[16] = {0,   423, 188, 564, 282, 94,  658, 376,
                                             470, 47,  235, 517, 329, 611, 141, 705};

// Offsets by channel, row parity and column. The display hardware knows them and undoes them.
inline constexpr GLshort HPCR_DITHER[3][2][16] = {
    {{16, -4, 1, -11, 14, -6, 3, -9, 15, -5, 2, -10, 13, -7, 4, -8},
     {-15, 5, 0, 12, -13, 7, -2, 10, -14, 6, -1, 11, -12, 8, -3, 9}},
    {{-11, 15, -7, 3, -8, 14, -4, 2, -10, 16, -6, 4, -9, 13, -5, 1},
     {12, -14, 8, -2, 9, -13, 5, -1, 11, -15, 7, -3, 10, -12, 6, 0}},
    {{6, -18, 26, -14, 2, -22, 30, -10, 8, -16, 28, -12, 4, -20, 32, -8},
     {-4, 20, -24, 16, 0, 24, -28, 12, -6, 18, -26, 14, -2, 22, -30, 10}}};

// The room that each channel's ramp leaves at both ends, so that no offset carries it out of a
// byte.
inline constexpr int HPCR_MARGIN[3] = {16, 16, 32};
