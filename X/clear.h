// Clearing the colour buffer: the three driver hooks.
#pragma once

#include "X/records.h"

void xvelk_set_clear_index(gl_context* ctx, GLuint index);
void xvelk_set_clear_color(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a);
GLbitfield xvelk_clear(gl_context* ctx, GLbitfield mask, GLboolean all, GLint x, GLint y,
                       GLint width, GLint height);
