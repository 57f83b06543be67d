// Generating texture coordinates.
#pragma once

#include "velk/context.h"

// A refused call stores nothing. An eye plane is fixed by the modelview matrix in force at the
// call.
void gl_TexGenfv(gl_context* ctx, GLenum coord, GLenum pname, const GLfloat* params);
// On an error, the getters leave params untouched.
void gl_GetTexGendv(gl_context* ctx, GLenum coord, GLenum pname, GLdouble* params);
void gl_GetTexGenfv(gl_context* ctx, GLenum coord, GLenum pname, GLfloat* params);
void gl_GetTexGeniv(gl_context* ctx, GLenum coord, GLenum pname, GLint* params);

// Overwrites the components that the unit generates.
void gl_texgen(gl_context* ctx, GLuint n, const GLfloat obj[][4], const GLfloat eye[][4],
               const GLfloat normal[][3], GLfloat texcoord[][4], GLuint unit);
