// Making the vertex buffer and emptying it between batches.
#pragma once

#include "velk/context.h"

owned<vertex_buffer> gl_alloc_vb();
void gl_reset_vb(gl_context* ctx, bool all_done);
