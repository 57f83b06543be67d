// Making the vertex buffer and emptying it between batches.
#pragma once

#include "velk/context.h"

owned<vertex_buffer> gl_alloc_vb();

// Ends a flush. all_done is false for a full batch in the middle of a primitive: the vertices that
// the primitive goes on from then move to the bottom of the buffer.
void gl_reset_vb(gl_context* ctx, bool all_done);

// The vertices of a full batch that the next one still needs.
struct carried_vertices {
  GLuint First;  // 1 if slot 0 stays where it is
  GLuint Last;   // how many from the end
};

constexpr carried_vertices vertices_carried_by(GLenum primitive) {
  switch (primitive) {
    case GL_LINE_STRIP: return {0, 1};
    case GL_TRIANGLE_STRIP:
    case GL_QUAD_STRIP: return {0, 2};
    case GL_LINE_LOOP:
    case GL_TRIANGLE_FAN:
    case GL_POLYGON: return {1, 1};
    default: return {0, 0};
  }
}
