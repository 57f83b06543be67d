// Assembling the vertices of a batch into points, lines and polygons.
#pragma once

#include "velk/context.h"

// Draws the transformed batch and then resets it.
void gl_render_vb(gl_context* ctx, bool all_done);

// One segment between slots of the batch, clipped if need be. vb is the provoking vertex.
void draw_line(gl_context* ctx, GLuint va, GLuint vb);
