// Fog: its state, and its effect on fragments.
#pragma once

#include "velk/context.h"

void gl_Fogfv(gl_context* ctx, GLenum pname, const GLfloat* params);
