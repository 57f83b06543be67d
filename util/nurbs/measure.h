// How many steps one Bezier curve needs, by its look in the window. The counts are at least 1 and
// have no upper bound.
#pragma once

#include "util/nurbs/renderer.h"

struct control_polygon {
  const GLfloat* points;
  GLint order, stride, dim;

  const GLfloat* operator[](GLint i) const { return points + i * stride; }
};

// For steps of at most `tolerance` pixels along the control polygon.
GLint path_length_count(const nurbs_view& view, const control_polygon& polygon, GLfloat tolerance);

// For chords that stray about `tolerance` pixels from the curve.
GLint parametric_error_count(const nurbs_view& view, const control_polygon& polygon,
                             GLfloat tolerance);
