// Point state and the choice of the point rasterizer.
#pragma once

#include "velk/context.h"

void gl_PointSize(gl_context* ctx, GLfloat size);
void gl_PointParameterfvEXT(gl_context* ctx, GLenum pname, const GLfloat* params);

void gl_set_point_function(gl_context* ctx);
