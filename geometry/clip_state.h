// The state of clipping: the user's planes, and what a vertex made by clipping inherits.
#pragma once

#include "velk/context.h"

void gl_ClipPlane(gl_context* ctx, GLenum plane, const GLfloat* equation);
void gl_GetClipPlane(gl_context* ctx, GLenum plane, GLdouble* equation);

// The coordinates that a clipper cuts, and so has already given to the new vertex when it calls
// ClipInterpFunc.
inline constexpr GLuint SPACE_EYE = 1, SPACE_CLIP = 2;

// Derives ClipMask and ClipInterpFunc.
void update_clip_mask(gl_context* ctx);
