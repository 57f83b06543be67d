// From the properties of an X visual to its two pixel formats and their tables.
#pragma once

#include "X/records.h"

// Reads VELK_GAMMA.
void choose_gammas(xvelk_visual& visual);

// `value` and the result run from 0 to `max`.
GLuint apply_gamma(GLfloat gamma, GLuint value, GLuint max);

// Whether the server smooths the dither of its 8-bit TrueColor visuals.
bool offers_color_recovery(Display* display);

// False when the visual cannot be rendered to; its formats then stay PIXFMT_NONE.
bool choose_pixel_formats(xvelk_visual& visual, bool rgb);

// Printed under VELK_INFO.
void report_pixel_formats(const xvelk_visual& visual);
