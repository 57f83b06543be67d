// The off-screen driver's own line rasterizers.
#pragma once

#include "velk/context.h"

// Null when the state needs the core's.
gl_line_func osvelk_get_line_func(gl_context* ctx);
