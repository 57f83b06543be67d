// Where the client's vertex arrays lie.
#pragma once

#include "velk/context.h"

// Commands that describe where vertex attributes lie in client memory. Only the address and layout
// are stored, so the memory must still be there when elements are fetched. The pointer commands
// keep an array's enabled state, while gl_InterleavedArrays sets it, using the factor last given
// to gl_InterleavedTextureCoordSets.
void gl_VertexPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride,
                      const void* pointer);
void gl_NormalPointer(gl_context* ctx, GLenum type, GLsizei stride, const void* pointer);
void gl_ColorPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride, const void* pointer);
void gl_IndexPointer(gl_context* ctx, GLenum type, GLsizei stride, const void* pointer);
void gl_TexCoordPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride,
                        const void* pointer);
void gl_MultiTexCoordPointer(gl_context* ctx, GLenum target, GLint size, GLenum type,
                             GLsizei stride, const void* pointer);
void gl_EdgeFlagPointer(gl_context* ctx, GLsizei stride, const void* pointer);
void gl_InterleavedArrays(gl_context* ctx, GLenum format, GLsizei stride, const void* pointer);
void gl_InterleavedTextureCoordSets(gl_context* ctx, GLint factor);
