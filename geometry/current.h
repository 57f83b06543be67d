// The current colour, normal and texture coordinates, which the next vertex takes.
#pragma once

#include "velk/context.h"

void gl_Color3f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue);
void gl_Color3fv(gl_context* ctx, const GLfloat* v);
void gl_Color4f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void gl_Color4fv(gl_context* ctx, const GLfloat* v);
void gl_Color4ub(gl_context* ctx, GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha);
void gl_Color4ubv(gl_context* ctx, const GLubyte* v);
void gl_Indexf(gl_context* ctx, GLfloat c);
void gl_Indexi(gl_context* ctx, GLint c);
void gl_Normal3f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z);
void gl_Normal3fv(gl_context* ctx, const GLfloat* v);
void gl_TexCoord2f(gl_context* ctx, GLfloat s, GLfloat t);
void gl_TexCoord4f(gl_context* ctx, GLfloat s, GLfloat t, GLfloat r, GLfloat q);
void gl_MultiTexCoord4f(gl_context* ctx, GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q);
void gl_EdgeFlag(gl_context* ctx, GLboolean flag);

// Installs the plain colour functions, or those that also drive the material.
void gl_set_color_function(gl_context* ctx);
