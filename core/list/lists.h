// The commands that make, call and delete display lists.
#pragma once

#include "velk/context.h"

void gl_NewList(gl_context* ctx, GLuint list, GLenum mode);
void gl_EndList(gl_context* ctx);
void gl_CallList(gl_context* ctx, GLuint list);
void gl_CallLists(gl_context* ctx, GLsizei n, GLenum type, const void* lists);
GLuint gl_GenLists(gl_context* ctx, GLsizei range);
void gl_DeleteLists(gl_context* ctx, GLuint list, GLsizei range);
GLboolean gl_IsList(gl_context* ctx, GLuint list);
void gl_ListBase(gl_context* ctx, GLuint base);

// Frees the list of that name, if there is one, with all that it holds.
void gl_destroy_list(gl_shared_state* shared, GLuint list);

// Frees the list under construction, if there is one, of a context that is being destroyed.
void gl_discard_open_list(gl_context* ctx);
