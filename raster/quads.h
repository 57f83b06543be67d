// Quads and rectangles.
#pragma once

#include "velk/context.h"

// Refused between glBegin and glEnd, since it opens its own primitive.
void gl_Rectf(gl_context* ctx, GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2);

void gl_set_quad_function(gl_context* ctx);
