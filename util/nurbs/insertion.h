// Knot insertion: from one direction of a B-spline to its Bezier segments, in three steps.
#pragma once

#include "util/nurbs/knots.h"

// Insertion multiplies a surface's points by the product of its orders, and a stride of 0 needs no
// array behind it. The system might grant such memory and then fail to supply it, so an array of
// more than this (256 MiB) counts as memory running out. Every offset within one fits a GLint.
inline constexpr double MAX_NURBS_FLOATS = 1 << 26;

glu::owned<GLfloat[]> make_nurbs_floats(auto... extents) {
  if ((static_cast<double>(extents) * ...) > MAX_NURBS_FLOATS) return nullptr;
  return glu::make_array<GLfloat>(extents...);
}

// Repeats every value of the working range `order` times. No error or GLU_OUT_OF_MEMORY.
VELKUTIL_EXPORT GLenum explode_knot(knot_record* record);

// Finds the weights that give the Bezier points. No error or GLU_OUT_OF_MEMORY.
VELKUTIL_EXPORT GLenum calc_alphas(knot_record* record);

// Writes the record's bezier_points() for one row or column of control points. Strides are in
// floats.
void blend_ctrl_pts(const GLfloat* ctrl, std::ptrdiff_t stride, const knot_record& record, int dim,
                    GLfloat* out, std::ptrdiff_t out_stride);

// The same for a curve, into a new packed array of `count` points. No error or GLU_OUT_OF_MEMORY.
VELKUTIL_EXPORT GLenum calc_new_ctrl_pts(const GLfloat* ctrl, GLint stride,
                                         const knot_record* record, GLint dim,
                                         glu::owned<GLfloat[]>* points, GLint* count);
