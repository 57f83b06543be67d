// Blending.
#pragma once

#include "velk/context.h"

void gl_BlendFunc(gl_context* ctx, GLenum sfactor, GLenum dfactor);
void gl_BlendEquation(gl_context* ctx, GLenum mode);
void gl_BlendColor(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);

// Blend the fragments whose mask is set with the colour buffer.
void gl_blend_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4],
                   const GLubyte mask[]);
void gl_blend_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[], GLubyte rgba[][4],
                     const GLubyte mask[]);
