// Selecting a texture unit, and its environment.
#pragma once

#include "velk/context.h"

// Changes the current unit; a refused call changes nothing.
void gl_TexEnvfv(gl_context* ctx, GLenum target, GLenum pname, const GLfloat* params);
void gl_GetTexEnvfv(gl_context* ctx, GLenum target, GLenum pname, GLfloat* params);
void gl_GetTexEnviv(gl_context* ctx, GLenum target, GLenum pname, GLint* params);
// Also moves the transform unit, which gl_SelectTexture leaves where it was.
void gl_SelectTextureSGIS(gl_context* ctx, GLenum target);
void gl_SelectTexture(gl_context* ctx, GLenum target);
void gl_SelectTextureCoordSet(gl_context* ctx, GLenum target);
void gl_SelectTextureTransform(gl_context* ctx, GLenum target);

// From 1 to MAX_TEX_COORD_SETS; unit selection uses it as its bound too.
GLint gl_max_texture_coord_sets(gl_context* ctx);
