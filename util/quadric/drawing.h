// What the four shapes share. Which values are floats, and which are summed step by step instead
// of multiplied, differs between the shapes and decides the exact picture.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "util/quadric/quadric.h"

namespace glu {

// Slightly short of 2 pi and pi.
inline constexpr GLdouble FULL_TURN = 6.2831852;
inline constexpr GLdouble HALF_TURN = 3.1415926;

// Counts slices, stacks and loops. Wide enough to go one past any GLint.
using step_index = int64_t;

struct bearing {
  explicit bearing(GLdouble angle) : sin(GLfloat(std::sin(angle))), cos(GLfloat(std::cos(angle))) {}

  GLfloat sin, cos;
};

// The last step of a full turn is at exactly 0, so that a strip closes on its first vertex.
inline bearing closing_bearing(step_index slice, step_index slices, GLfloat step) {
  return bearing(slice == slices ? 0.0f : slice * step);
}

void primitive(GLenum mode, auto emit_vertices) {
  glBegin(mode);
  emit_vertices();
  glEnd();
}

// One primitive, from a call for each step from 0 to `last`, inclusive.
void primitive_through(GLenum mode, step_index last, auto emit_step) {
  primitive(mode, [&] {
    for (step_index i = 0; i <= last; ++i) emit_step(i);
  });
}

inline void emit_tex_coord(const GLUquadricObj& quadric, GLfloat s, GLfloat t) {
  if (quadric.generate_texcoords) glTexCoord2f(s, t);
}

// The one normal of a shape in the plane z = 0.
inline void emit_plane_normal(const GLUquadricObj& quadric) {
  if (quadric.has_normals()) glNormal3f(0, 0, quadric.normal_sign());
}

// A Shape has one function for each style.
template <class Shape>
void draw_in_style(const GLUquadricObj& quadric, const Shape& shape) {
  switch (quadric.draw_style) {
    case GLU_POINT: return shape.draw_points();
    case GLU_LINE: return shape.draw_lines();
    case GLU_SILHOUETTE: return shape.draw_silhouette();
    default: return shape.draw_filled();
  }
}

}  // namespace glu
