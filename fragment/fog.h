// Fog: its state, the arithmetic that vertices and fragments share, and its effect on fragments.
#pragma once

#include <cmath>

#include "velk/context.h"

void gl_Fogfv(gl_context* ctx, GLenum pname, const GLfloat* params);

// Turns eye distances into fog factors in place: 1 is clear, 0 is all fog. False for a bad mode.
bool gl_fog_factors(const gl_fog_attrib& fog, GLuint n, GLfloat values[]);

void gl_fog_blend(const gl_fog_attrib& fog, GLuint n, const GLfloat factor[], GLubyte rgba[][4]);
void gl_fog_blend(const gl_fog_attrib& fog, GLuint n, const GLfloat factor[], GLuint index[]);

// Fogs at most PB_SIZE colours or indexes in place. eye_z(i) is the eye z of entry i; `problem` is
// the text reported for a bad mode.
template <class Color>
void gl_apply_fog(gl_context* ctx, GLuint n, auto eye_z, Color colors[], const char* problem) {
  GLfloat factor[PB_SIZE];
  for (GLuint i = 0; i < n; ++i) factor[i] = std::fabs(eye_z(i));
  if (gl_fog_factors(ctx->Fog, n, factor)) {
    gl_fog_blend(ctx->Fog, n, factor, colors);
  } else {
    gl_problem(ctx, problem);
  }
}

// Fragments are fogged after the alpha, stencil and depth tests, which spares hidden ones the
// cost, and before blending. Both are sound only because fog leaves alpha alone. Vertices are
// fogged where fogs_vertices (geometry/transform.cpp) says; fragments by two rules of their own.

// The span writers follow the FogMode that validation chose. Pixel rectangles come as GL_BITMAP
// spans, and have no vertices that could have been fogged.
inline bool span_needs_fog(const gl_context* ctx, GLenum primitive) {
  return ctx->Fog.Enabled && (primitive == GL_BITMAP || ctx->FogMode == FOG_FRAGMENT);
}

// A pixel-buffer batch goes by the hint and texturing instead, so a driver that asks for fragment
// fog leaves points and lines as they are. In the other cases their vertices were fogged.
inline bool batch_needs_fog(const gl_context* ctx, GLenum primitive, bool textured) {
  return ctx->Fog.Enabled && (ctx->Hint.Fog == GL_NICEST || primitive == GL_BITMAP || textured);
}

void gl_fog_rgba_pixels(gl_context* ctx, GLuint n, const GLushort z[], GLubyte rgba[][4]);
void gl_fog_ci_pixels(gl_context* ctx, GLuint n, const GLushort z[], GLuint index[]);
