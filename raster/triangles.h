// The choice of the triangle rasterizer.
#pragma once

#include "velk/context.h"

VELK_EXPORT void gl_set_triangle_function(gl_context* ctx);
