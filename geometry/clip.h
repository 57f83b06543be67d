// Clipping against the view volume and the user's planes.
#pragma once

#include "velk/context.h"

void gl_ClipPlane(gl_context* ctx, GLenum plane, const GLfloat* equation);
void gl_GetClipPlane(gl_context* ctx, GLenum plane, GLdouble* equation);

// Derives ClipMask and ClipInterpFunc.
void update_clip_mask(gl_context* ctx);
