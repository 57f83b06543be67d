// glHint.
#pragma once

#include "velk/context.h"

// A bad target or mode raises GL_INVALID_ENUM and changes no hint.
void gl_Hint(gl_context* ctx, GLenum target, GLenum mode);
