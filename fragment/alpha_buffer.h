// The alpha planes that the core keeps for a driver without alpha.
#pragma once

#include "velk/context.h"

void gl_alloc_alpha_buffers(gl_context* ctx);

// Clears the planes of all buffers being drawn into.
void gl_clear_alpha_buffers(gl_context* ctx);

// A null mask means every pixel.
void gl_write_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgba[][4],
                         const GLubyte mask[]);
