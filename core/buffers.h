// The buffers of a drawable: choosing those to draw into and to read, and following its size.
#pragma once

#include "velk/context.h"

void gl_DrawBuffer(gl_context* ctx, GLenum mode);
void gl_ReadBuffer(gl_context* ctx, GLenum mode);

// gl_ResizeBuffersVELK for a driver whose drawable has changed, which cannot be refused even
// between glBegin and glEnd. The caller validates before anything more is drawn.
void gl_follow_buffer_size(gl_context* ctx);

// For a framebuffer that may so far have served only contexts of a poorer visual.
void gl_alloc_missing_planes(gl_context* ctx);

// What a driver's GetDepthBuffer function answers: all zeros, and false, for a null framebuffer and
// for one without depths.
bool gl_describe_depth_buffer(const gl_framebuffer* buffer, GLint* width, GLint* height,
                              GLint* bytes_per_value, void** values);
