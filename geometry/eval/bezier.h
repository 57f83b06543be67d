// The value of an evaluator map at a point of its domain. `dim` is the number of floats in a
// control point, and so in the result. Outside the domain the polynomial is extrapolated.
#pragma once

#include "velk/evaluators.h"

void evaluate_curve(const gl_1d_map& map, GLuint dim, GLfloat u, GLfloat* out);
void evaluate_surface(const gl_2d_map& map, GLuint dim, GLfloat u, GLfloat v, GLfloat* out);

// For a vertex map. The normal ignores w, and has unit length unless it all but vanishes.
void evaluate_surface_and_normal(const gl_2d_map& map, GLuint dim, GLfloat u, GLfloat v,
                                 GLfloat* out, GLfloat normal[3]);
