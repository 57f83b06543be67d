// Polygon state.
#pragma once

#include "velk/context.h"

// Declares the setters of the polygon state and the stipple query, with the check of a face
// argument that culling and polygon mode share.
void gl_CullFace(gl_context* ctx, GLenum mode);
void gl_FrontFace(gl_context* ctx, GLenum mode);
void gl_PolygonMode(gl_context* ctx, GLenum face, GLenum mode);
void gl_PolygonStipple(gl_context* ctx, const GLuint* pattern);
void gl_GetPolygonStipple(gl_context* ctx, GLubyte* mask);
void gl_PolygonOffset(gl_context* ctx, GLfloat factor, GLfloat units);

constexpr bool is_face_name(GLenum face) {
  return face == GL_FRONT || face == GL_BACK || face == GL_FRONT_AND_BACK;
}
