// Loading texture levels from the framebuffer.
#pragma once

#include "velk/context.h"

// x and y give the left end of the row in the framebuffer, and width counts the border texels too:
// 64 inner texels with a border of 1 need a width of 66.
void gl_CopyTexImage1D(gl_context* ctx, GLenum target, GLint level, GLenum internal_format, GLint x,
                       GLint y, GLsizei width, GLint border);
void gl_CopyTexImage2D(gl_context* ctx, GLenum target, GLint level, GLenum internal_format, GLint x,
                       GLint y, GLsizei width, GLsizei height, GLint border);
void gl_CopyTexSubImage1D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint x,
                          GLint y, GLsizei width);
void gl_CopyTexSubImage2D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset,
                          GLint x, GLint y, GLsizei width, GLsizei height);
// Replaces texels of a single slice, the one at zoffset, because the framebuffer rectangle has no
// depth.
void gl_CopyTexSubImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint xoffset,
                             GLint yoffset, GLint zoffset, GLint x, GLint y, GLsizei width,
                             GLsizei height);
