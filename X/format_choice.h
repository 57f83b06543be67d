// From the properties of an X visual to its two pixel formats and their tables.
#pragma once

#include "X/records.h"

// RGBA mode on a colormap visual needs one of these depths.
inline constexpr int MIN_PALETTE_DEPTH = 4, MAX_PALETTE_DEPTH = 16;

// Reads VELK_GAMMA.
void choose_gammas(xvelk_visual& visual);

// `value` and the result run from 0 to `max`.
GLuint apply_gamma(GLfloat gamma, GLuint value, GLuint max);

// RGBA mode in true colour needs fields of 1 to 8 bits.
bool channels_fit_tables(const XVisualInfo& info);

// Whether the server smooths the dither of its 8-bit TrueColor visuals.
bool offers_color_recovery(Display* display);

// False when the visual cannot be rendered to; its formats then stay PIXFMT_NONE.
bool choose_pixel_formats(xvelk_visual& visual, bool rgb);

// Printed under VELK_INFO.
void report_pixel_formats(const xvelk_visual& visual);
