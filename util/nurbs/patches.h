// Checking the maps of a shape and cutting them into Bezier patches. A curve is a single column of
// patches that are one point wide.
#pragma once

#include "util/memory.h"
#include "util/nurbs/renderer.h"

// The Bezier points of one map, s-major. Neighbouring patches share none.
struct bezier_net {
  glu::owned<GLfloat[]> pts;  // null when the map is absent
  GLenum type = GLU_INVALID_ENUM;
  GLint dim = 0;
  std::array<GLint, 2> order = {1, 1};  // this and the next two by nurbs_direction
  std::array<GLint, 2> count = {1, 1};  // of points
  std::array<GLint, 2> stride{};        // in floats

  const GLfloat* patch(GLint i, GLint j) const {
    return &pts[i * order[ALONG_S] * stride[ALONG_S] + j * order[ALONG_T] * stride[ALONG_T]];
  }
};

struct new_ctrl {
  std::array<bezier_net, NURBS_ROLES> nets;
  std::array<GLint, 2> patches{};  // by nurbs_direction; every net has at least as many

  const bezier_net& geometry() const { return nets[GEOMETRY_MAP]; }
  bool empty() const { return patches[ALONG_S] == 0 || patches[ALONG_T] == 0; }
};

// No error, or GLU_ERROR after one report. Maps with no range in common give an empty result.
GLenum shape_to_bezier(GLUnurbsObj* nurbs, const nurbs_shape& shape, new_ctrl* ctrl);

VELKUTIL_EXPORT void init_new_ctrl(new_ctrl* ctrl);
VELKUTIL_EXPORT void free_new_ctrl(new_ctrl* ctrl);

// Sets the strides of the converted nets and counts their patches. Reports a failure itself.
VELKUTIL_EXPORT GLenum augment_new_ctrl(GLUnurbsObj* nurbs, new_ctrl* ctrl);
