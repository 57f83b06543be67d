// Lines without antialiasing. `mono` takes the colour of the provoking vertex, `shaded`
// interpolates.
#pragma once

#include "velk/context.h"

// Of width 1, without stipple or texture. Only the `z` forms give their fragments a depth.
extern const gl_line_func mono_index_line;
extern const gl_line_func mono_index_z_line;
extern const gl_line_func mono_color_line;
extern const gl_line_func mono_color_z_line;
extern const gl_line_func shaded_index_line;
extern const gl_line_func shaded_index_z_line;
extern const gl_line_func shaded_color_line;
extern const gl_line_func shaded_color_z_line;

// Of any width, stippled or not.
extern const gl_line_func wide_mono_index_line;
extern const gl_line_func wide_mono_color_line;
extern const gl_line_func wide_shaded_index_line;
extern const gl_line_func wide_shaded_color_line;
extern const gl_line_func mono_texture_line;
extern const gl_line_func shaded_texture_line;
