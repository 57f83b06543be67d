// What stands between a polygon inside the view volume and the rasterizers: facing, culling,
// depth offset, the side whose colours show, and the polygon mode.
#pragma once

#include "velk/context.h"

// The arguments are slots of the vertex buffer, pv that of the provoking vertex.
void draw_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void draw_quad(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint vd, GLuint pv);
void draw_polygon(gl_context* ctx, GLuint n, const GLuint list[], GLuint pv);
