// Triangles for any texture: they leave the sampling to the span writers.
#pragma once

#include "velk/context.h"

// Whether the unit's sampler reads the level of detail.
inline bool needs_lambda(const gl_texture_unit& unit) {
  return unit.Current && unit.Current->MinFilter != unit.Current->MagFilter;
}

// Unit 0 alone. `spec` adds the separate specular colour, `mipmap` a level of detail.
void sampled_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void spec_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void mipmap_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void mipmap_spec_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);

// Both units, with a level of detail if either needs one, and never with a separate specular
// colour.
void multi_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
