// The scissor test.
#pragma once

#include "velk/context.h"

void gl_Scissor(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height);
