// State queries.
#pragma once

#include "velk/context.h"

// The array must have room for all values of the name, such as 16 for a matrix.
void gl_GetBooleanv(gl_context* ctx, GLenum pname, GLboolean* params);
void gl_GetDoublev(gl_context* ctx, GLenum pname, GLdouble* params);
void gl_GetFloatv(gl_context* ctx, GLenum pname, GLfloat* params);
void gl_GetIntegerv(gl_context* ctx, GLenum pname, GLint* params);
void gl_GetPointerv(gl_context* ctx, GLenum pname, void** params);
// Null after an error.
const GLubyte* gl_GetString(gl_context* ctx, GLenum name);
