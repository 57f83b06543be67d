// Triangles that fetch their own texels, for the textures that fast_texture.h serves.
#pragma once

#include "velk/context.h"

// Bare RGB texels straight to the driver: with no fragment operation, or with GL_LESS alone.
void nearest_rgb_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void nearest_rgb_less_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);

// Finished colours for the span writer. The affine one ignores w and q.
void affine_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
void persp_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
