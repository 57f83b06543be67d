// glCopyPixels.
#pragma once

#include "velk/context.h"

// Checks the call, then copies window pixels, feeds back or records a hit.
void gl_CopyPixels(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height, GLenum type);
