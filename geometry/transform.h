// The per-vertex stages that a batch passes before it is drawn.
#pragma once

#include "velk/context.h"

// Flushes the batch. all_done is false for a full batch in the middle of a primitive. The first
// form starts from object coordinates, the second from eye coordinates and eye normals.
void gl_transform_vb_part1(gl_context* ctx, bool all_done);
void gl_transform_vb_part2(gl_context* ctx, bool all_done);
