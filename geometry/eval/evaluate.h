// Turning evaluator maps into vertices.
#pragma once

#include "velk/context.h"

// Evaluates the enabled maps into vertices, at explicit coordinates, at single grid points or over
// a range of the grid as a mesh.
void gl_EvalCoord1f(gl_context* ctx, GLfloat u);
void gl_EvalCoord2f(gl_context* ctx, GLfloat u, GLfloat v);
void gl_EvalPoint1(gl_context* ctx, GLint i);
void gl_EvalPoint2(gl_context* ctx, GLint i, GLint j);
void gl_EvalMesh1(gl_context* ctx, GLenum mode, GLint i1, GLint i2);
void gl_EvalMesh2(gl_context* ctx, GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2);
