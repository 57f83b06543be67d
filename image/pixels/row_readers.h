// Rows of the framebuffer, of any length and at any place. Pixels outside the window read as 0.
#pragma once

#include <cstdint>

#include "velk/context.h"

// From the colour buffer selected last.
void read_rgba_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLubyte rgba[][4]);
void read_index_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLuint index[]);

void read_stencil_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLubyte stencil[]);

// As stored, and scaled to [0, 1].
void read_raw_depth_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLushort depth[]);
void read_depth_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLfloat depth[]);
