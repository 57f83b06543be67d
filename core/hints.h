// Hints, and waiting for the device.
#pragma once

#include "velk/context.h"

void gl_Hint(gl_context* ctx, GLenum target, GLenum mode);
void gl_Finish(gl_context* ctx);
void gl_Flush(gl_context* ctx);
