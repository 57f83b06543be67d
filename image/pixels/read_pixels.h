// glReadPixels.
#pragma once

#include "velk/context.h"

// Copies a rectangle of framebuffer values into client memory, after pixel transfer.
void gl_ReadPixels(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                   GLenum type, void* pixels);
