// The colour and index write masks.
#pragma once

#include "velk/context.h"

void gl_ColorMask(gl_context* ctx, GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void gl_IndexMask(gl_context* ctx, GLuint mask);

// Replace the masked-off bits with those already in the colour buffer. A span has at most MAX_WIDTH
// entries and lies wholly inside the window.
void gl_mask_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]);
void gl_mask_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]);
void gl_mask_rgba_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                         GLubyte rgba[][4], const GLubyte mask[]);
void gl_mask_index_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          GLuint index[], const GLubyte mask[]);
