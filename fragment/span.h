// A row of at most MAX_WIDTH fragments on its way through the per-fragment operations.
#pragma once

#include "fragment/color_read.h"
#include "velk/context.h"

// `primitive` is GL_POINT, GL_LINE, GL_POLYGON or GL_BITMAP. Any position is safe. The colour
// arrays may be changed, except those of a GL_BITMAP span, which can be written again.
void gl_write_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                        GLubyte rgba[][4], GLenum primitive);
void gl_write_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                         GLuint index[], GLenum primitive);

// The caller has already given the driver the same colour or index.
void gl_write_monocolor_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                             const GLubyte color[4], GLenum primitive);
void gl_write_monoindex_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                             GLuint index, GLenum primitive);

// lambda and spec may be null. The second form takes one row of coordinates per coordinate set.
void gl_write_texture_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                           const GLfloat s[], const GLfloat t[], const GLfloat u[],
                           const GLfloat lambda[], GLubyte rgba[][4], const GLubyte spec[][4],
                           GLenum primitive);
void gl_write_multitexture_span(gl_context* ctx, GLuint units, GLuint n, GLint x, GLint y,
                                const GLushort z[], const GLfloat s[][MAX_WIDTH],
                                const GLfloat t[][MAX_WIDTH], const GLfloat u[][MAX_WIDTH],
                                const GLfloat lambda[][MAX_WIDTH], GLubyte rgba[][4],
                                const GLubyte spec[][4], GLenum primitive);
