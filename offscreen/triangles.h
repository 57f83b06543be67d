// The off-screen driver's own triangle rasterizers.
#pragma once

#include "velk/context.h"

// Null when the state needs the core's.
gl_triangle_func osvelk_get_triangle_func(gl_context* ctx);
