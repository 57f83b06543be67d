// glDrawPixels.
#pragma once

#include "velk/context.h"

void gl_DrawPixels(gl_context* ctx, gl_image* image);

// Draws straight from client memory. False when the caller must unpack and call gl_DrawPixels.
bool gl_direct_DrawPixels(gl_context* ctx, const gl_pixelstore_attrib* unpack, GLsizei width,
                          GLsizei height, GLenum format, GLenum type, const void* pixels);
