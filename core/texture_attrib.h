// Saving and restoring the group of GL_TEXTURE_BIT, which reaches into shared texture objects.
#pragma once

#include "velk/context.h"

// What the group holds of a bound object.
struct gl_saved_texture_parameters {
  GLfloat Priority;
  GLint BorderColor[4];
  GLenum WrapS, WrapT, WrapR;
  GLenum MinFilter, MagFilter;
};

// The objects may be deleted before the group is restored, so they are remembered by name, and the
// pointers in Texture are never followed.
struct gl_saved_texture_group {
  gl_texture_attrib Texture;
  const gl_shared_state* Shared;  // where the names are valid
  GLuint Names[MAX_TEX_SETS][3];
  gl_saved_texture_parameters Parameters[3];  // of the objects bound to the current unit
};

gl_saved_texture_group gl_save_texture_group(gl_context* ctx);

// A context of another share group keeps its own bindings.
void gl_restore_texture_group(gl_context* ctx, const gl_saved_texture_group& saved);
