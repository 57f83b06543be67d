// Texture objects: their names, bindings and lifetime.
#pragma once

#include "velk/context.h"

void gl_GenTextures(gl_context* ctx, GLsizei n, GLuint* textures);
void gl_DeleteTextures(gl_context* ctx, GLsizei n, const GLuint* textures);
void gl_BindTexture(gl_context* ctx, GLenum target, GLuint name);
void gl_PrioritizeTextures(gl_context* ctx, GLsizei n, const GLuint* textures,
                           const GLfloat* priorities);
GLboolean gl_AreTexturesResident(gl_context* ctx, GLsizei n, const GLuint* textures,
                                 GLboolean* residences);
GLboolean gl_IsTexture(gl_context* ctx, GLuint name);

// With a share group the object belongs to it; without one, to the caller.
gl_texture_object* gl_alloc_texture_object(gl_shared_state* shared, GLuint name, GLuint dimensions);
void gl_free_texture_object(gl_shared_state* shared, gl_texture_object* texture);

// Replaces one of a unit's bindings, keeps the counts of both objects, and marks the state new.
void gl_bind_texture_object(gl_context* ctx, GLuint unit, GLuint dimensions,
                            gl_texture_object* texture);

// Has the object's completeness and sampler derived again before the next primitive.
void gl_mark_texture_dirty(gl_context* ctx, gl_texture_object* texture);

// Derives the object that each unit uses, and the completeness and sampler of the dirty objects.
void gl_update_texture_state(gl_context* ctx);
