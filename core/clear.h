// glClear and the colour clear values.
#pragma once

#include "velk/context.h"

void gl_ClearIndex(gl_context* ctx, GLfloat index);
void gl_ClearColor(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void gl_Clear(gl_context* ctx, GLbitfield mask);

// Drivers keep their own copy of the clear colour or index. This hands them the context's.
void gl_send_clear_value(gl_context* ctx);
