// The mapping from clip coordinates to the window.
#pragma once

#include "velk/context.h"

void gl_Viewport(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height);
void gl_DepthRange(gl_context* ctx, GLdouble z_near, GLdouble z_far);
