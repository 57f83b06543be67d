// The kernels that carry runs of points and normals through a matrix.
#pragma once

#include "velk/context.h"

// Packed points times any matrix. The input needs only the alignment of a float.
VELK_EXPORT void gl_xform_points_3fv(GLuint n, GLfloat out[][4], const GLfloat m[16],
                                     const GLfloat in[][3]);
VELK_EXPORT void gl_xform_points_4fv(GLuint n, GLfloat out[][4], const GLfloat m[16],
                                     const GLfloat in[][4]);

// Normals, as rows, times the upper 3 x 3 of m: the inverse modelview. `out` may be `in`.
VELK_EXPORT void gl_xform_normals_3fv(GLuint n, GLfloat out[][3], const GLfloat m[16],
                                      const GLfloat in[][3], GLboolean normalize,
                                      GLboolean rescale);

// Points that lie `stride` bytes apart times the analysed modelview, with the very roundings of
// immediate mode. The input needs no alignment.
VELK_EXPORT void gl_transform_points3(gl_context* ctx, GLuint n, GLuint stride, const GLfloat* in,
                                      GLfloat out[][4]);
VELK_EXPORT void gl_transform_points4(gl_context* ctx, GLuint n, GLuint stride, const GLfloat* in,
                                      GLfloat out[][4]);

// The same for the rows of the vertex buffer. The first form requires every w to be 1.
void transform_points3(const gl_context* ctx, GLuint n, const GLfloat in[][4], GLfloat out[][4]);
void transform_points4(const gl_context* ctx, GLuint n, const GLfloat in[][4], GLfloat out[][4]);

// Through the analysed texture matrix of the unit, in place.
void transform_texcoords(const gl_context* ctx, GLuint n, GLfloat texcoord[][4], GLuint unit);
