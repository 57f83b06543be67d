// Feedback and selection.
#pragma once

#include "velk/context.h"

// Declares the calls that hand over the feedback and selection buffers, edit the stack of
// selection names and switch the render mode.
void gl_FeedbackBuffer(gl_context* ctx, GLsizei size, GLenum type, GLfloat* buffer);
void gl_PassThrough(gl_context* ctx, GLfloat token);
void gl_SelectBuffer(gl_context* ctx, GLsizei size, GLuint* buffer);
void gl_InitNames(gl_context* ctx);
void gl_LoadName(gl_context* ctx, GLuint name);
void gl_PushName(gl_context* ctx, GLuint name);
void gl_PopName(gl_context* ctx);
GLint gl_RenderMode(gl_context* ctx, GLenum mode);
