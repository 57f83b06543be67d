// glDrawPixels straight from client memory, for bytes that nothing changes on their way.
#pragma once

#include "velk/context.h"

// True when the call is complete. False when the caller must unpack and call gl_DrawPixels.
bool gl_direct_DrawPixels(gl_context* ctx, const gl_pixelstore_attrib* unpack, GLsizei width,
                          GLsizei height, GLenum format, GLenum type, const void* pixels);
