// The server and client attribute stacks.
#pragma once

#include "velk/context.h"

void gl_PushAttrib(gl_context* ctx, GLbitfield mask);
void gl_PopAttrib(gl_context* ctx);
void gl_PushClientAttrib(gl_context* ctx, GLbitfield mask);
void gl_PopClientAttrib(gl_context* ctx);

// Copies the groups in the mask, as glXCopyContext does. Neither context need be current.
void gl_copy_context(const gl_context* src, gl_context* dst, GLbitfield mask);
