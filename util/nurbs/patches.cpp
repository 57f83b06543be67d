/*
 * Turns the recorded maps of a curve or surface into nets of Bezier points that share one division
 * into patches. shape_to_bezier runs the stages in a fixed order: check the arguments, set up the
 * knot records and align them across the maps, convert each map, then work out strides and patch
 * counts. The knot records live just for that call, while the finished points belong to the
 * new_ctrl. Each failure is reported once and leaves the new_ctrl empty.
 */
#include "util/nurbs/patches.h"

#include <algorithm>

#include "util/nurbs/insertion.h"

namespace {

// Stands when the query writes nothing: without a context, or between glBegin and glEnd.
constexpr GLint ASSUMED_MAX_ORDER = 30;

// By nurbs_direction.
using map_knots = std::array<knot_record, 2>;

// The order of the tests decides which error a map with several faults gets, and later tests lean
// on earlier ones: test_knot reads the knots, so counts and null pointers are settled before it. A
// stride of 0 passes.
GLenum check_map(const nurbs_map& map, std::span<const nurbs_axis> axes, GLint max_order) {
  const auto any = [&](auto test) { return std::ranges::any_of(axes, test); };
  if (any([](auto& axis) { return axis.order < 0; })) return GLU_INVALID_VALUE;
  if (any([&](auto& axis) { return axis.order <= 1 || axis.order > max_order; })) {
    return GLU_NURBS_ERROR1;
  }
  if (any([](auto& axis) { return axis.knot_count < axis.order + 2; })) return GLU_NURBS_ERROR2;
  if (any([](auto& axis) { return axis.stride < 0; })) return GLU_NURBS_ERROR34;
  if (any([](auto& axis) { return !axis.knots; }) || !map.ctrl) return GLU_NURBS_ERROR36;

  // A fault in t is reported ahead of one in s.
  for (auto axis = axes.rbegin(); axis != axes.rend(); ++axis) {
    if (const GLenum error = test_knot(axis->knot_count, axis->knots, axis->order)) return error;
  }
  return GL_NO_ERROR;
}

GLenum check_maps(const nurbs_shape& shape) {
  GLint max_order = ASSUMED_MAX_ORDER;
  glGetIntegerv(GL_MAX_EVAL_ORDER, &max_order);
  for (const nurbs_map& map : shape.maps) {
    if (!map.present()) continue;
    if (const GLenum error = check_map(map, shape.axes_of(map), max_order)) return error;
  }
  return GL_NO_ERROR;
}

GLenum setup_knots(GLUnurbsObj* nurbs, const nurbs_shape& shape,
                   std::array<map_knots, NURBS_ROLES>& knots) {
  // All the records are filled before any are aligned, because select_knot_working_range compares
  // the four roles within one direction. The record of an absent map stays empty and is passed
  // over there.
  for (int role = 0; role < NURBS_ROLES; ++role) {
    const nurbs_map& map = shape.maps[role];
    for (size_t d = 0; map.present() && d < shape.directions; ++d) {
      if (!fill_knot_record(knots[role][d], map.axes[d])) return give_up(nurbs, GLU_NURBS_ERROR3);
    }
  }
  for (size_t d = 0; d < shape.directions; ++d) {
    if (select_knot_working_range(nurbs, &knots[GEOMETRY_MAP][d], &knots[COLOR_MAP][d],
                                  &knots[NORMAL_MAP][d], &knots[TEXTURE_MAP][d])) {
      return GLU_ERROR;
    }
  }
  return GL_NO_ERROR;
}

// These three give no error or GLU_OUT_OF_MEMORY.
GLenum curve_map_to_bezier(const nurbs_map& map, const knot_record& s, bezier_net& net) {
  return calc_new_ctrl_pts(map.ctrl, map.axes[ALONG_S].stride, &s, map.dim, &net.pts,
                           &net.count[ALONG_S]);
}

// Each of the map's own columns is converted along s, then each row of the result along t.
GLenum surface_map_to_bezier(const nurbs_map& map, const knot_record& s, const knot_record& t,
                             bezier_net& net) {
  const int dim = map.dim;
  // With order 4 in both directions, two segments along s and 6 control points along t in three
  // segments, halfway holds 8 by 6 points and the result 8 by 12.
  const std::ptrdiff_t rows = s.bezier_points(), columns = t.control_points();
  const auto halfway = make_nurbs_floats(rows, columns, dim);
  net.pts = make_nurbs_floats(rows, t.bezier_points(), dim);
  if (!halfway || !net.pts) return GLU_OUT_OF_MEMORY;
  net.count = {static_cast<GLint>(rows), static_cast<GLint>(t.bezier_points())};
  // Without rows, halfway has no element for the loops to point into.
  if (rows == 0) return GL_NO_ERROR;

  for (std::ptrdiff_t j = 0; j < columns; ++j) {
    blend_ctrl_pts(map.ctrl + j * map.axes[ALONG_T].stride, map.axes[ALONG_S].stride, s, dim,
                   &halfway[j * dim], columns * dim);
  }
  for (std::ptrdiff_t i = 0; i < rows; ++i) {
    blend_ctrl_pts(&halfway[i * columns * dim], dim, t, dim,
                   net.pts.get() + i * t.bezier_points() * dim, dim);
  }
  return GL_NO_ERROR;
}

GLenum map_to_bezier(const nurbs_map& map, map_knots& knots, bezier_net& net) {
  for (const nurbs_direction d : {ALONG_S, ALONG_T}) {
    if (!knots[d].present()) continue;
    // explode_knot must come first: calc_alphas reads the exploded knots and the range that it
    // resets.
    if (explode_knot(&knots[d]) || calc_alphas(&knots[d])) return GLU_OUT_OF_MEMORY;
    net.order[d] = knots[d].order;
  }
  net.type = map.type;
  net.dim = map.dim;
  const knot_record &s = knots[ALONG_S], &t = knots[ALONG_T];
  return t.present() ? surface_map_to_bezier(map, s, t, net) : curve_map_to_bezier(map, s, net);
}

}  // namespace

GLenum shape_to_bezier(GLUnurbsObj* nurbs, const nurbs_shape& shape, new_ctrl* ctrl) {
  init_new_ctrl(ctrl);
  if (const GLenum error = check_maps(shape)) return give_up(nurbs, error);
  std::array<map_knots, NURBS_ROLES> knots;
  // setup_knots has already reported its failure, so there is no second give_up here.
  if (setup_knots(nurbs, shape, knots)) return GLU_ERROR;

  for (int role = 0; role < NURBS_ROLES; ++role) {
    const nurbs_map& map = shape.maps[role];
    if (!map.present()) continue;
    if (const GLenum error = map_to_bezier(map, knots[role], ctrl->nets[role])) {
      // Drops the nets of the roles converted before this one, so that no half-built shape
      // remains.
      free_new_ctrl(ctrl);
      return give_up(nurbs, error);
    }
  }
  return augment_new_ctrl(nurbs, ctrl);
}

void init_new_ctrl(new_ctrl* ctrl) { *ctrl = {}; }

// Assigning an empty value releases the points that the nets own, so freeing and initializing are
// the same act.
void free_new_ctrl(new_ctrl* ctrl) { init_new_ctrl(ctrl); }

GLenum augment_new_ctrl(GLUnurbsObj* nurbs, new_ctrl* ctrl) {
  // Points lie row by row: a step along t is one point, a step along s a whole row. With 12 points
  // along t and dim 3, the strides are 36 and 3.
  for (bezier_net& net : ctrl->nets) net.stride = {net.count[ALONG_T] * net.dim, net.dim};
  for (const nurbs_direction d : {ALONG_S, ALONG_T}) {
    // Neighbouring segments keep separate copies of their common end point, so the division is
    // exact: 8 points of order 4 are 2 patches.
    ctrl->patches[d] = ctrl->geometry().count[d] / ctrl->geometry().order[d];
  }
  if (ctrl->empty()) return GL_NO_ERROR;

  // Knots about a tolerance apart can be one value to one map and two to another.
  for (const bezier_net& net : ctrl->nets) {
    for (const nurbs_direction d : {ALONG_S, ALONG_T}) {
      // Drawing uses the geometry's patch numbers to index every net, so a net with fewer patches
      // would be read past its end. One with more is accepted, and its surplus is not drawn.
      if (net.pts && net.count[d] / net.order[d] < ctrl->patches[d]) {
        free_new_ctrl(ctrl);
        return give_up(nurbs, GLU_NURBS_ERROR32);
      }
    }
  }
  return GL_NO_ERROR;
}
