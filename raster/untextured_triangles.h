// Flat and smooth triangles, as rows for the span writers.
#pragma once

#include "velk/context.h"

void flat_index_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void smooth_index_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void flat_color_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void smooth_color_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
