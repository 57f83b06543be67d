// The accumulation buffer.
#pragma once

#include "velk/context.h"

void gl_Accum(gl_context* ctx, GLenum op, GLfloat value);
void gl_ClearAccum(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);

void gl_alloc_accum_buffer(gl_context* ctx);
// Does nothing without accumulation bits, and allocates the plane first when it is missing.
void gl_clear_accum_buffer(gl_context* ctx);
