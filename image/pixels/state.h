// Pixel store, pixel maps, transfer and zoom state.
#pragma once

#include "velk/context.h"

// These set and query the context's pixel state. They are refused between glBegin and glEnd, and
// an unknown name or invalid value changes nothing.
void gl_PixelStorei(gl_context* ctx, GLenum pname, GLint param);
void gl_PixelTransferf(gl_context* ctx, GLenum pname, GLfloat param);
void gl_PixelZoom(gl_context* ctx, GLfloat xfactor, GLfloat yfactor);
void gl_PixelMapfv(gl_context* ctx, GLenum map, GLsizei size, const GLfloat* values);
void gl_GetPixelMapfv(gl_context* ctx, GLenum map, GLfloat* values);
void gl_GetPixelMapuiv(gl_context* ctx, GLenum map, GLuint* values);
void gl_GetPixelMapusv(gl_context* ctx, GLenum map, GLushort* values);
