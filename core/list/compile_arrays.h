// Drawing from vertex arrays while a list is open. The arrays are read at once, and the list holds
// the vertex commands that they stand for.
#pragma once

#include "velk/context.h"

void gl_save_ArrayElement(gl_context* ctx, GLint i);
void gl_save_DrawArrays(gl_context* ctx, GLenum mode, GLint first, GLsizei count);
void gl_save_DrawElements(gl_context* ctx, GLenum mode, GLsizei count, GLenum type,
                          const void* indices);
void gl_save_DrawRangeElements(gl_context* ctx, GLenum mode, GLuint start, GLuint end,
                               GLsizei count, GLenum type, const void* indices);
