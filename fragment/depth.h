// The depth buffer and its test.
#pragma once

#include "velk/context.h"

void gl_ClearDepth(gl_context* ctx, GLdouble depth);
void gl_DepthFunc(gl_context* ctx, GLenum func);
void gl_DepthMask(gl_context* ctx, GLboolean flag);

// Fills the five depth slots of the driver table for the current function and mask.
void gl_set_depth_functions(gl_context* ctx);
void gl_clear_depth_buffer(gl_context* ctx);
