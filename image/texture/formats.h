// The formats of texels and palette entries.
#pragma once

#include <GL/gl.h>

#include "image/pixels/channels.h"

// Whatever size an internal format asks for.
inline constexpr GLint TEXEL_COMPONENT_BITS = 8;

// Texels of every format are fetched as four bytes, so a level has this many after its last.
inline constexpr size_t TEXEL_SLACK = 3;

// The base format that is stored for an internal format, or GL_NONE when it is not one.
GLenum base_format_of_internal(GLint internal_format);

// Takes a base format as well. 0 for anything else.
GLint texel_bytes_of_internal(GLint format);
