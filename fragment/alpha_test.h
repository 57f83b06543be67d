// The alpha test.
#pragma once

#include "velk/context.h"

void gl_AlphaFunc(gl_context* ctx, GLenum func, GLfloat ref);
