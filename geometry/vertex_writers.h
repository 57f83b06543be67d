// Appending a vertex to the vertex buffer.
#pragma once

#include "velk/context.h"

// Installs the writers that store just what the current state reads.
void gl_set_vertex_function(gl_context* ctx);

// The writers of a context that was never validated. They only record an error.
void gl_vertex2f_nop(gl_context* ctx, GLfloat x, GLfloat y);
void gl_vertex3f_nop(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z);
void gl_vertex4f_nop(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
void gl_vertex3fv_nop(gl_context* ctx, const GLfloat* v);

// Appends an evaluated vertex. texcoord goes to the set of the transform unit, and may be null.
void gl_eval_vertex(gl_context* ctx, const GLfloat vertex[4], const GLfloat normal[3],
                    const GLubyte color[4], GLuint index, const GLfloat texcoord[4]);
