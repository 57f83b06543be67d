// Defining and querying evaluator maps and grids.
#pragma once

#include "velk/context.h"

// The floats of one control point.
inline constexpr GLint MAP_COMPONENTS[MAP_KINDS] = {4, 1, 3, 1, 2, 3, 4, 3, 4};

// The same by target, of either dimension; 0 for what is no map target.
GLint map_component_count(GLenum target);

// `points` is what the copy functions below returned; the strides are the client's, for checking.
void gl_Map1f(gl_context* ctx, GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,
              const GLfloat* points);
void gl_Map2f(gl_context* ctx, GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder,
              GLfloat v1, GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points);
void gl_MapGrid1f(gl_context* ctx, GLint un, GLfloat u1, GLfloat u2);
void gl_MapGrid2f(gl_context* ctx, GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1,
                  GLfloat v2);
void gl_GetMapdv(gl_context* ctx, GLenum target, GLenum query, GLdouble* v);
void gl_GetMapfv(gl_context* ctx, GLenum target, GLenum query, GLfloat* v);
void gl_GetMapiv(gl_context* ctx, GLenum target, GLenum query, GLint* v);

// Pack the client's control points into `out` for gl_Map1f or gl_Map2f, and return it. They read
// nothing and return null for arguments that the command will refuse.
const GLfloat* gl_copy_map_points1f(GLenum target, GLint stride, GLint order, const GLfloat* points,
                                    GLfloat out[MAX_MAP1_FLOATS]);
const GLfloat* gl_copy_map_points1d(GLenum target, GLint stride, GLint order,
                                    const GLdouble* points, GLfloat out[MAX_MAP1_FLOATS]);
const GLfloat* gl_copy_map_points2f(GLenum target, GLint ustride, GLint uorder, GLint vstride,
                                    GLint vorder, const GLfloat* points,
                                    GLfloat out[MAX_MAP2_FLOATS]);
const GLfloat* gl_copy_map_points2d(GLenum target, GLint ustride, GLint uorder, GLint vstride,
                                    GLint vorder, const GLdouble* points,
                                    GLfloat out[MAX_MAP2_FLOATS]);

// Gives each map of a new context its one default control point.
void gl_init_eval(gl_context* ctx);
