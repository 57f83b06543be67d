// Parameters of texture objects and their levels.
#pragma once

#include "velk/context.h"

// params must point to four floats for the border colour, and to one for the other names.
void gl_TexParameterfv(gl_context* ctx, GLenum target, GLenum pname, const GLfloat* params);
// The border colour needs room for four values here too.
void gl_GetTexParameterfv(gl_context* ctx, GLenum target, GLenum pname, GLfloat* params);
void gl_GetTexParameteriv(gl_context* ctx, GLenum target, GLenum pname, GLint* params);
void gl_GetTexLevelParameterfv(gl_context* ctx, GLenum target, GLint level, GLenum pname,
                               GLfloat* params);
void gl_GetTexLevelParameteriv(gl_context* ctx, GLenum target, GLint level, GLenum pname,
                               GLint* params);
