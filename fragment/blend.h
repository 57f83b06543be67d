// Blending.
#pragma once

#include "velk/context.h"

void gl_BlendFunc(gl_context* ctx, GLenum sfactor, GLenum dfactor);
void gl_BlendEquation(gl_context* ctx, GLenum mode);
void gl_BlendColor(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
