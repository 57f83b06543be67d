// The materials, and the changes to them that travel with the vertices of a primitive.
#pragma once

#include "velk/context.h"

void gl_ColorMaterial(gl_context* ctx, GLenum face, GLenum mode);
void gl_Materialfv(gl_context* ctx, GLenum face, GLenum pname, const GLfloat* params);
void gl_GetMaterialfv(gl_context* ctx, GLenum face, GLenum pname, GLfloat* params);
void gl_GetMaterialiv(gl_context* ctx, GLenum face, GLenum pname, GLint* params);

// Gives params to the attributes of the MATERIAL_ bits. Between glBegin and glEnd the change waits
// in the vertex buffer, in the slot of the next vertex.
void gl_set_material(gl_context* ctx, GLuint bitmask, const GLfloat* params);

// Gives a byte colour to the material attributes that follow the current colour.
void gl_set_color_material(gl_context* ctx, const GLubyte color[4]);

// Empties the cache of specular powers.
void gl_compute_material_shine_table(gl_material* material);

// Carry out the changes that wait in one slot, or in slots start to end - 1. The derived lighting
// is stale from then until finish_material_changes.
void apply_vertex_material(gl_context* ctx, GLuint slot);
void apply_material_changes(gl_context* ctx, GLuint start, GLuint end);

// Carries out all that still wait, whether or not their vertices were lit or ever came.
void finish_material_changes(gl_context* ctx);
