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

// Masks off the fragments that fail the stencil test and gives them the fail operation. False when
// none can pass. Without a stencil buffer all pass. A span lies wholly inside the window.
bool gl_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte mask[]);
bool gl_stencil_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[], GLubyte mask[]);

// Runs the depth test on what the stencil test left, then the depth-fail and depth-pass operations.
void gl_depth_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                           GLubyte mask[]);
void gl_depth_stencil_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                             const GLushort z[], GLubyte mask[]);
