// Telling which clip planes a point lies outside of.
#pragma once

#include "velk/context.h"
#include "velk/float4.h"

// Projects the new vertices of the batch from EyeCoord to ClipCoord, and gives them and the batch
// their clip codes.
void compute_clip_codes(gl_context* ctx);

// A vertex this close outside a user plane counts as inside, so that a polygon which lies in the
// plane is not torn apart by rounding.
inline constexpr GLfloat USER_CLIP_EPSILON = 0.0008f;

inline bool outside_user_plane(GLfloat distance) { return distance < -USER_CLIP_EPSILON; }

// Whether the point is finite and within the view volume, its faces included.
inline bool gl_viewclip_point(float4 clip) {
  return all_four(magnitude(clip) <= at_most(splat<3>(clip), splat(FLT_MAX)));
}

// Whether the point is within every enabled user plane, without the tolerance that vertices have.
bool gl_userclip_point(const gl_context* ctx, float4 eye);
