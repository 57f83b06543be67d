// The stencil buffer and its test.
#pragma once

#include "velk/context.h"

void gl_ClearStencil(gl_context* ctx, GLint s);
void gl_StencilFunc(gl_context* ctx, GLenum func, GLint ref, GLuint mask);
void gl_StencilMask(gl_context* ctx, GLuint mask);
void gl_StencilOp(gl_context* ctx, GLenum fail, GLenum zfail, GLenum zpass);

void gl_alloc_stencil_buffer(gl_context* ctx);
void gl_clear_stencil_buffer(gl_context* ctx);

// Entries outside the window are skipped.
void gl_read_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte stencil[]);
void gl_write_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte stencil[]);
