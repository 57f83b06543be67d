// The capabilities that glEnable and its relatives switch.
#pragma once

#include <optional>

#include "velk/context.h"

void gl_Enable(gl_context* ctx, GLenum cap);
void gl_Disable(gl_context* ctx, GLenum cap);
GLboolean gl_IsEnabled(gl_context* ctx, GLenum cap);
void gl_EnableClientState(gl_context* ctx, GLenum array);
void gl_DisableClientState(gl_context* ctx, GLenum array);

// The state of a capability that the glGet forms accept; they refuse a few that glIsEnabled knows.
std::optional<bool> gl_query_capability(gl_context* ctx, GLenum cap);

// The flags of GL_ENABLE_BIT, as an attribute stack holds them.
struct gl_enable_attrib {
  bool Flags[55];  // in the order of the capability table
  GLuint Texture;
  GLuint TexGen[MAX_TEX_SETS];
};

gl_enable_attrib gl_save_enables(gl_context* ctx);

// Writes the flags back as they are, with AnyClip. The caller marks the state new.
void gl_restore_enables(gl_context* ctx, const gl_enable_attrib& saved);
