// The state of lights and materials.
#pragma once

#include "velk/context.h"

void gl_ShadeModel(gl_context* ctx, GLenum mode);
void gl_Lightfv(gl_context* ctx, GLenum light, GLenum pname, const GLfloat* params);
void gl_GetLightfv(gl_context* ctx, GLenum light, GLenum pname, GLfloat* params);
void gl_GetLightiv(gl_context* ctx, GLenum light, GLenum pname, GLint* params);
void gl_LightModelfv(gl_context* ctx, GLenum pname, const GLfloat* params);
void gl_ColorMaterial(gl_context* ctx, GLenum face, GLenum mode);
void gl_Materialfv(gl_context* ctx, GLenum face, GLenum pname, const GLfloat* params);
void gl_GetMaterialfv(gl_context* ctx, GLenum face, GLenum pname, GLfloat* params);
void gl_GetMaterialiv(gl_context* ctx, GLenum face, GLenum pname, GLint* params);

void gl_set_material(gl_context* ctx, GLuint bitmask, const GLfloat* params);

// Gives a byte colour to the material attributes that follow the current colour.
void gl_set_color_material(gl_context* ctx, const GLubyte color[4]);
void gl_compute_spot_exp_table(gl_light* light);
void gl_compute_material_shine_table(gl_material* material);
void gl_update_lighting(gl_context* ctx);
