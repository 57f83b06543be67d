// glBitmap.
#pragma once

#include "velk/context.h"

void gl_Bitmap(gl_context* ctx, GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig,
               GLfloat xmove, GLfloat ymove, gl_image* bitmap);

// Draws straight from client memory. False when the caller must unpack and call gl_Bitmap.
bool gl_direct_bitmap(gl_context* ctx, GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig,
                      GLfloat xmove, GLfloat ymove, const GLubyte* bitmap);
