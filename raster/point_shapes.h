// Points as single pixels, squares and antialiased discs.
#pragma once

#include "velk/context.h"

extern const gl_points_func size1_ci_points;
extern const gl_points_func size1_rgba_points;

extern const gl_points_func general_ci_points;
extern const gl_points_func general_rgba_points;
extern const gl_points_func textured_rgba_points;
extern const gl_points_func antialiased_rgba_points;

// The size falls with the distance from the eye; below the threshold the alpha fades instead.
extern const gl_points_func attenuated_ci_points;
extern const gl_points_func attenuated_rgba_points;
extern const gl_points_func attenuated_textured_points;
extern const gl_points_func attenuated_antialiased_points;
