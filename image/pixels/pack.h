// Rows on their way out to client memory, in the client's format, type and byte order.
#pragma once

#include "image/pixels/transfer.h"
#include "velk/context.h"

// The callers have validated format and type. `destination` is the address of the row's first
// pixel, and needs no alignment.

// Applies pixel transfer. The row may have any length.
void gl_pack_rgba_span(const gl_context* ctx, GLuint n, const GLubyte rgba[][4], GLenum format,
                       GLenum type, void* destination);

// These take values that have been through pixel transfer. Colours and depths lie in [0, 1].
void gl_pack_color_span(const gl_context* ctx, GLuint n, const gl_color_planes& colors,
                        GLenum format, GLenum type, void* destination);
void gl_pack_depth_span(const gl_context* ctx, GLuint n, const GLfloat depth[], GLenum type,
                        void* destination);

// A narrow type gets the low bits.
void gl_pack_index_span(const gl_context* ctx, GLuint n, const GLuint index[], GLenum type,
                        void* destination);
void gl_pack_stencil_span(const gl_context* ctx, GLuint n, const GLubyte stencil[], GLenum type,
                          void* destination);
