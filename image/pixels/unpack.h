// Copying client images into the library, under the unpack state.
#pragma once

#include "velk/context.h"

// No unpacker records an error. The result is
// - null when memory runs out;
// - the error image for a size that is not positive, and for a format or type that is unknown or
//   does not go with the other;
// - a record without Data when `pixels` is null.
// Depth, stencil and bitmap images have one slice.
owned<gl_image> gl_unpack_image3D(gl_context* ctx, GLsizei width, GLsizei height, GLsizei depth,
                                  GLenum format, GLenum type, const void* pixels);
owned<gl_image> gl_unpack_image(gl_context* ctx, GLsizei width, GLsizei height, GLenum format,
                                GLenum type, const void* pixels);
owned<gl_image> gl_unpack_bitmap(gl_context* ctx, GLsizei width, GLsizei height,
                                 const GLubyte* bitmap);

// A record with ErrorFlag set that holds nothing but the arguments. Null when memory runs out.
owned<gl_image> make_error_image(GLsizei width, GLsizei height, GLsizei depth, GLenum format,
                                 GLenum type);
