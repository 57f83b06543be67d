// Rows of a pixel rectangle under glPixelZoom.
#pragma once

#include "velk/context.h"

// (x, y) is where the unzoomed row would start; y0 is the row of the raster position.
void gl_write_zoomed_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                               const GLubyte rgba[][4], GLint y0);
void gl_write_zoomed_rgb_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                              const GLubyte rgb[][3], GLint y0);
void gl_write_zoomed_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                                const GLuint index[], GLint y0);
void gl_write_zoomed_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y,
                                  const GLubyte stencil[], GLint y0);
