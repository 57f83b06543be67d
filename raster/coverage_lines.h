// Antialiased lines: the coverage of a pixel scales its alpha, or picks from a ramp of 16 indexes.
#pragma once

#include "velk/context.h"

extern const gl_line_func coverage_color_line;
extern const gl_line_func coverage_texture_line;
extern const gl_line_func coverage_index_line;
