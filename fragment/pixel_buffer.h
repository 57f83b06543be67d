// Scattered fragments on their way through the per-fragment operations.
#pragma once

#include "velk/context.h"

// Null when memory runs out.
owned<pixel_buffer> gl_alloc_pb();

// Draws the buffered fragments, wherever they lie, and sets Count to 0. The mono colour stays.
void gl_flush_pb(gl_context* ctx);
