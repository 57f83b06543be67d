// Copying client images into the library, under the unpack state.
#pragma once

#include "velk/context.h"

// Null when memory runs out.
owned<gl_image> gl_unpack_image3D(gl_context* ctx, GLsizei width, GLsizei height, GLsizei depth,
                                  GLenum format, GLenum type, const void* pixels);
owned<gl_image> gl_unpack_image(gl_context* ctx, GLsizei width, GLsizei height, GLenum format,
                                GLenum type, const void* pixels);
owned<gl_image> gl_unpack_bitmap(gl_context* ctx, GLsizei width, GLsizei height,
                                 const GLubyte* bitmap);
