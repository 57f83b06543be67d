// The palettes of colour-index textures.
#pragma once

#include "velk/context.h"

void gl_ColorTable(gl_context* ctx, GLenum target, GLenum internal_format, gl_image* table);
void gl_ColorSubTable(gl_context* ctx, GLenum target, GLsizei start, gl_image* entries);
void gl_GetColorTable(gl_context* ctx, GLenum target, GLenum format, GLenum type, void* table);
void gl_GetColorTableParameteriv(gl_context* ctx, GLenum target, GLenum pname, GLint* params);

// Unpacks the client's table for the commands above. Reads nothing for a proxy target, a width
// that will be refused, or an unknown format or type. Null when memory runs out.
owned<gl_image> gl_unpack_color_table(gl_context* ctx, GLenum target, GLsizei width, GLenum format,
                                      GLenum type, const void* pixels);
