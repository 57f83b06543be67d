// The state of the lights and the light model, and what shading derives from it.
#pragma once

#include "velk/context.h"
#include "velk/float4.h"

void gl_ShadeModel(gl_context* ctx, GLenum mode);
void gl_Lightfv(gl_context* ctx, GLenum light, GLenum pname, const GLfloat* params);
void gl_GetLightfv(gl_context* ctx, GLenum light, GLenum pname, GLfloat* params);
void gl_GetLightiv(gl_context* ctx, GLenum light, GLenum pname, GLint* params);
void gl_LightModelfv(gl_context* ctx, GLenum pname, const GLfloat* params);

void gl_compute_spot_exp_table(gl_light* light);

// Brings the derived members of ctx->Light up to date, if lighting is on.
void gl_update_lighting(gl_context* ctx);

inline constexpr float4 TOWARD_DISTANT_VIEWER = {0, 0, 1, 0};

// x, y and z scaled to length 1, unless they are too short to have a direction.
inline float4 direction_of(float4 v) {
  const GLfloat length = exact_length3(v);
  return length > 0.0001f ? v / length : v;
}
