// Choosing the colour buffers to draw into and to read, and following the drawable's size.
#pragma once

#include "velk/context.h"

void gl_DrawBuffer(gl_context* ctx, GLenum mode);
void gl_ReadBuffer(gl_context* ctx, GLenum mode);
