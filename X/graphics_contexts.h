// A buffer's X graphics contexts, and the GL state that the server can apply through them: write
// masks, logic ops and the polygon stipple.
#pragma once

#include "X/records.h"

[[nodiscard]] bool make_graphics_contexts(xvelk_buffer& buffer);
void free_graphics_contexts(xvelk_buffer& buffer);

// The driver hooks. One that declines leaves the server with all planes, or with plain copying.
GLboolean xvelk_index_mask(gl_context* ctx, GLuint mask);
GLboolean xvelk_color_mask(gl_context* ctx, GLboolean r, GLboolean g, GLboolean b, GLboolean a);
GLboolean xvelk_logic_op(gl_context* ctx, GLenum op);

// Has stipple_gc fill through the context's polygon stipple. False when memory runs out.
[[nodiscard]] bool xvelk_setup_polygon_stipple(gl_context* ctx);
