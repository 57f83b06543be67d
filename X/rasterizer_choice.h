// When the driver draws a primitive itself. Null leaves it to the core.
#pragma once

#include "X/records.h"

VELK_EXPORT gl_points_func xvelk_get_points_func(gl_context* ctx);

// These two also prepare the graphics contexts for the function that they return.
VELK_EXPORT gl_line_func xvelk_get_line_func(gl_context* ctx);
VELK_EXPORT gl_triangle_func xvelk_get_triangle_func(gl_context* ctx);
