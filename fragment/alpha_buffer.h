// The alpha planes that the core keeps for a driver without alpha.
#pragma once

#include "velk/context.h"

void gl_alloc_alpha_buffers(gl_context* ctx);

// Clears the planes of all buffers being drawn into.
void gl_clear_alpha_buffers(gl_context* ctx);

// The rest use the plane of the selected colour buffer, and do nothing when it is missing. A span
// lies wholly inside the window. A null mask means every pixel.

void gl_write_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgba[][4],
                         const GLubyte mask[]);
void gl_write_mono_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte alpha,
                              const GLubyte mask[]);
void gl_write_alpha_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                           const GLubyte rgba[][4], const GLubyte mask[]);
void gl_write_mono_alpha_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                                GLubyte alpha, const GLubyte mask[]);

// Replace just the alpha bytes.
void gl_read_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]);
void gl_read_alpha_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          GLubyte rgba[][4], const GLubyte mask[]);
