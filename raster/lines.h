// Line state and the choice of the line rasterizer.
#pragma once

#include "velk/context.h"

void gl_LineWidth(gl_context* ctx, GLfloat width);
void gl_LineStipple(gl_context* ctx, GLint factor, GLushort pattern);

void gl_set_line_function(gl_context* ctx);
