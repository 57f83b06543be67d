// Loading and reading back texture levels.
#pragma once

#include "image/texture/level.h"
#include "velk/context.h"

void gl_TexImage1D(gl_context* ctx, GLenum target, GLint level, GLint internal_format,
                   GLsizei width, GLint border, GLenum format, GLenum type, gl_image* image);
void gl_TexImage2D(gl_context* ctx, GLenum target, GLint level, GLint internal_format,
                   GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type,
                   gl_image* image);
void gl_TexImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint internal_format,
                      GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format,
                      GLenum type, gl_image* image);
void gl_TexSubImage1D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLsizei width,
                      GLenum format, GLenum type, gl_image* image);
void gl_TexSubImage2D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset,
                      GLsizei width, GLsizei height, GLenum format, GLenum type, gl_image* image);
void gl_TexSubImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset,
                         GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format,
                         GLenum type, gl_image* image);
void gl_GetTexImage(gl_context* ctx, GLenum target, GLint level, GLenum format, GLenum type,
                    void* pixels);

// The arguments of a glTexImage command.
struct gl_teximage_request {
  GLuint dimensions;
  GLenum target;
  GLint level;
  GLint internal_format;
  texture_size size;
  GLint border;
  GLenum format, type;
};

// What the three glTexImage commands do.
void gl_load_texture_level(gl_context* ctx, const gl_teximage_request& request,
                           const gl_image* image);

// Unpack the client's image for the commands above. For a proxy, and for arguments that are bound
// to be refused, they read nothing and give null; for others null means that memory ran out. Null
// pixels give a record without Data.
owned<gl_image> gl_unpack_teximage(gl_context* ctx, const gl_teximage_request& request,
                                   const void* pixels);
owned<gl_image> gl_unpack_texsubimage(gl_context* ctx, GLsizei width, GLsizei height, GLenum format,
                                      GLenum type, const void* pixels);
owned<gl_image> gl_unpack_texsubimage3D(gl_context* ctx, GLsizei width, GLsizei height,
                                        GLsizei depth, GLenum format, GLenum type,
                                        const void* pixels);
