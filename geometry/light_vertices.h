// The lighting stage: which shading function serves which vertices of the batch.
#pragma once

#include "velk/context.h"

// Lights slots start to end - 1, each under the material that was current for it.
void light_vertices(gl_context* ctx, GLuint start, GLuint end);

// Whether vertices carry their highlight apart from their colour.
inline bool uses_separate_specular(const gl_context* ctx) {
  return ctx->Texture.Enabled && ctx->Light.Model.ColorControl == GL_SEPARATE_SPECULAR_COLOR;
}
