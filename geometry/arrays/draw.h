// Drawing from vertex arrays.
#pragma once

#include "velk/context.h"

void gl_ArrayElement(gl_context* ctx, GLint i);
void gl_DrawArrays(gl_context* ctx, GLenum mode, GLint first, GLsizei count);
void gl_DrawElements(gl_context* ctx, GLenum mode, GLsizei count, GLenum type, const void* indices);
void gl_DrawRangeElements(gl_context* ctx, GLenum mode, GLuint start, GLuint end, GLsizei count,
                          GLenum type, const void* indices);

// The checks that also hold while a list is open. They record the error and return true.
[[nodiscard]] bool draw_arrays_refused(gl_context* ctx, GLenum mode, GLsizei count);
[[nodiscard]] bool index_type_refused(gl_context* ctx, GLenum type);
