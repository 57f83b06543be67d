// The alpha test.
#pragma once

#include "velk/context.h"

void gl_AlphaFunc(gl_context* ctx, GLenum func, GLfloat ref);

// Masks off the fragments that fail. False when none can pass; the mask is then left alone.
bool gl_alpha_test(gl_context* ctx, GLuint n, const GLubyte rgba[][4], GLubyte mask[]);

// The test for a batch of one colour, which passes or fails as a whole.
inline bool passes_alpha_test(gl_context* ctx, const GLubyte (&color)[4]) {
  GLubyte passed = 1;
  return !ctx->Color.AlphaEnabled || (gl_alpha_test(ctx, 1, &color, &passed) && passed);
}
