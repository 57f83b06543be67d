/*
 * Projects control points into the window and uses the result to cull segments and patches.
 * view_for_sampling chooses the matrices and viewport, project_point applies them to one point,
 * and the culling tests stop at the first point that lands in the viewport. The same view also
 * serves the step counts in sampling.cpp.
 */
#include "util/nurbs/view.h"

#include <algorithm>
#include <cmath>

namespace {

bool point_on_screen(const nurbs_view& view, const GLfloat* point, int dim) {
  const auto within = [](GLdouble position, GLdouble start, GLdouble size) {
    // Positions are cut to whole pixels first: with a start of 0 and a size of 100, 99.9 is inside
    // and 100 is outside.
    return std::trunc(position) >= start && std::trunc(position) < start + size;
  };
  const auto [x, y, width, height] = view.viewport;
  const auto window = project_point(view, point, dim);
  // A point without a position counts as off the screen. Depth is not tested.
  return window && within(window->x, x, width) && within(window->y, y, height);
}

}  // namespace

// The queries write nothing without a context or between glBegin and glEnd; the presets then stand.
nurbs_view view_for_sampling(const GLUnurbsObj& nurbs) {
  nurbs_view view;
  if (nurbs.auto_load_matrix) {
    glGetDoublev(GL_MODELVIEW_MATRIX, view.model.data());
    glGetDoublev(GL_PROJECTION_MATRIX, view.proj.data());
    glGetIntegerv(GL_VIEWPORT, view.viewport.data());
    return view;
  }

  // The size is limited as glViewport would limit it.
  view = nurbs.sampling_view;
  const std::span size = std::span(view.viewport).last<2>();
  // Starts as the size itself, so the limit changes nothing if the query writes nothing.
  GLint largest[2] = {size[0], size[1]};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
  for (int i = 0; i < 2; ++i) size[i] = std::max(1, std::min(size[i], largest[i]));
  return view;
}

std::optional<glu::vector3> project_point(const nurbs_view& view, const GLfloat* point, int dim) {
  // gluProject takes three coordinates, so a homogeneous point is divided first: (2, 4, 6, 2)
  // becomes (1, 2, 3).
  const GLdouble w = dim == 4 ? point[3] : 1;
  glu::vector3 window;
  if (w == 0 ||
      !gluProject(point[0] / w, point[1] / w, point[2] / w, view.model.data(), view.proj.data(),
                  view.viewport.data(), &window.x, &window.y, &window.z)) {
    return std::nullopt;
  }
  if (!std::isfinite(window.x) || !std::isfinite(window.y) || !std::isfinite(window.z)) {
    return std::nullopt;
  }
  return window;
}

bool fine_culling_test_2D(const GLUnurbsObj* nurbs, const GLfloat* points, GLint order,
                          GLint stride, GLint dim) {
  // A curve is a patch one point wide, so its t stride is never used to move.
  return fine_culling_test_3D(nurbs, points, order, 1, stride, 0, dim);
}

bool fine_culling_test_3D(const GLUnurbsObj* nurbs, const GLfloat* points, GLint s_order,
                          GLint t_order, GLint s_stride, GLint t_stride, GLint dim) {
  if (!nurbs->culling) return false;
  const nurbs_view view = view_for_sampling(*nurbs);
  for (GLint i = 0; i < s_order; ++i) {
    for (GLint j = 0; j < t_order; ++j) {
      if (point_on_screen(view, points + i * s_stride + j * t_stride, dim)) return false;
    }
  }
  return true;
}
