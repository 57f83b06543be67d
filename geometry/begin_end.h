// glBegin and glEnd.
#pragma once

#include "velk/context.h"

void gl_Begin(gl_context* ctx, GLenum mode);
void gl_End(gl_context* ctx);
