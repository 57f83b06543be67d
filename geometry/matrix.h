// The matrix commands and their stacks.
#pragma once

#include "velk/context.h"

void gl_MatrixMode(gl_context* ctx, GLenum mode);
void gl_PushMatrix(gl_context* ctx);
void gl_PopMatrix(gl_context* ctx);
void gl_LoadIdentity(gl_context* ctx);
void gl_LoadMatrixf(gl_context* ctx, const GLfloat* m);
void gl_MultMatrixf(gl_context* ctx, const GLfloat* m);
void gl_Rotatef(gl_context* ctx, GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void gl_Scalef(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z);
void gl_Translatef(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z);
void gl_Frustum(gl_context* ctx, GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                GLdouble z_near, GLdouble z_far);
void gl_Ortho(gl_context* ctx, GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
              GLdouble z_near, GLdouble z_far);

// Bring the type of a matrix up to date. The modelview's function is in velk/upcalls.h.
void gl_analyze_projection_matrix(gl_context* ctx);
void gl_analyze_texture_matrix(gl_context* ctx);
