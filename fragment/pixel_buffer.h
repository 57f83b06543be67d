// Scattered fragments on their way through the per-fragment operations.
#pragma once

#include "velk/context.h"

owned<pixel_buffer> gl_alloc_pb();
void gl_flush_pb(gl_context* ctx);
