// The constant tables of the three dithers: ordered, one-bit and HP colour recovery.
#pragma once

#include <GL/gl.h>

// The cell of a 4 x 4 matrix that serves a pixel.
constexpr int dither_cell(GLint x, GLint row) { return (row & 3) << 2 | (x & 3); }

// In sixteenths of the step from one level to the next.
inline constexpr GLubyte ORDERED_DITHER[16] = {0, 8,  2, 10, 12, 4, 14, 6,
                                               3, 11, 1, 9,  15, 7, 13, 5};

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
