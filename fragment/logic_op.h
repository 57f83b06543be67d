// The sixteen logic operations.
#pragma once

#include "velk/context.h"

void gl_LogicOp(gl_context* ctx, GLenum opcode);

// Combine the fragments whose mask is set with the colour buffer.
void gl_logicop_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4],
                          const GLubyte mask[]);
void gl_logicop_ci_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[],
                        const GLubyte mask[]);
void gl_logicop_rgba_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                            GLubyte rgba[][4], const GLubyte mask[]);
void gl_logicop_ci_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          GLuint index[], const GLubyte mask[]);
