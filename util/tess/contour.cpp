/*
 * Takes the contour that has just been entered, finds its plane, flattens it to two dimensions and
 * checks it before it joins the finished contours. The first contour fixes the plane for the whole
 * polygon, and later ones must lie in it. The checks for crossing edges come after the projection.
 * The first fault ends the work and is reported through the user's error callback.
 */
#include "util/tess/contour.h"

#include <cmath>
#include <optional>
#include <utility>

#include "util/tess/planar.h"

namespace {

using glu::vector3;

// Looks at each component by itself, not at the length of the vector.
bool negligible(const vector3& v) {
  const auto counts = [](GLdouble component) { return std::fabs(component) > TESS_TOLERANCE; };
  return !counts(v.x) && !counts(v.y) && !counts(v.z);
}

// Through the first edge and the first point off its line. None when there is no such point.
std::optional<tess_plane> tess_contour_plane(const tess_contour& contour) {
  // The ring must have at least three points, which tess_test_polygon makes sure of.
  const tess_point& origin = contour.points.first();
  const vector3 first_edge = origin.next->location - origin.location;
  for (const tess_point* p = origin.next->next; p != &origin; p = p->next) {
    const vector3 normal = cross(first_edge, p->location - origin.location);
    // Points p of the plane satisfy dot(normal, p) + offset = 0. Points (0, 0, 0), (2, 0, 0) and
    // (2, 3, 0) give the normal (0, 0, 6), which is not scaled to unit length.
    if (!negligible(normal)) return tess_plane{normal, -dot(normal, origin.location)};
  }
  return std::nullopt;
}

// The cross product also vanishes for opposite normals, so a contour that winds the other way is
// accepted. Once the planes are parallel, one point settles whether they coincide.
bool lies_in(const tess_plane& plane, const vector3& normal, const vector3& point) {
  return negligible(cross(plane.normal, normal)) &&
         std::fabs(dot(plane.normal, point) + plane.offset) <= TESS_TOLERANCE;
}

// The coordinates that become px and py.
struct projection {
  GLdouble vector3::*across;
  GLdouble vector3::*up;
};

// Dropping the axis nearest to the normal distorts the polygon least.
projection projection_along(const vector3& normal) {
  const GLdouble x = std::fabs(normal.x), y = std::fabs(normal.y), z = std::fabs(normal.z);
  // Normal (0, 0, 6) keeps x and y, while (1, 5, 2) drops y and keeps x and z. Ties drop z first,
  // then y.
  if (z >= x && z >= y) return {&vector3::x, &vector3::y};
  if (y >= x) return {&vector3::x, &vector3::z};
  return {&vector3::y, &vector3::z};
}

void tess_project_contour(tess_contour& contour, const tess_plane& plane) {
  const auto [across, up] = projection_along(plane.normal);
  for (tess_point& p : contour.points) {
    p.px = p.location.*across;
    p.py = p.location.*up;
  }
  const GLdouble area = tess_twice_area(contour.points);
  // The sign refers to the projected axes, not to a view along the normal. An area of zero counts
  // as counter-clockwise.
  contour.orientation = area < 0 ? GLU_CW : GLU_CCW;
  contour.area = std::fabs(area);
}

// The first fault between the edge and those that follow its successor, up to the point `end`.
GLenum check_later_edges(const tess_point& edge, const tess_point& end) {
  // Starts two points on, because an edge and its successor share a point and would always touch.
  for (const tess_point* other = edge.next->next; other != &end; other = other->next) {
    if (GLenum fault = tess_edge_intersection(edge, *edge.next, *other, *other->next)) return fault;
  }
  return GL_NO_ERROR;
}

// Tries each pair of edges without a common point once, the closing edge first.
GLenum tess_check_self_intersection(const tess_contour& contour) {
  const tess_point& last = contour.points.last();
  // The closing edge also touches the edge before it, so its search must stop one point earlier
  // than the others. In a quadrilateral 0 to 3 this tests edge 3-0 against 1-2, and the loop below
  // then tests 0-1 against 2-3. A triangle has no pairs to test.
  GLenum fault = check_later_edges(last, *last.previous);
  for (const tess_point* edge = last.next; !fault && edge->next->next != &last; edge = edge->next) {
    fault = check_later_edges(*edge, last);
  }
  return fault;
}

bool tess_contours_intersect(const tess_contour& finished, const tess_contour& contour) {
  // Each point stands for the edge that leads to its successor.
  for (const tess_point& edge : finished.points) {
    if (tess_meets_contour(edge, *edge.next, contour)) return true;
  }
  return false;
}

GLenum tess_check_against_contours(const tess_contour& contour,
                                   const glu::ring<tess_contour>& finished) {
  for (const tess_contour& other : finished) {
    if (tess_contours_intersect(other, contour)) return GLU_TESS_ERROR5;
  }
  return GL_NO_ERROR;
}

GLenum tess_store_contour(GLUtriangulatorObj& tess) {
  auto next_input = glu::make_record<tess_contour>();
  // The new record is made before anything moves, so a failure here leaves the input contour in
  // place.
  if (!next_input) return GLU_OUT_OF_MEMORY;
  // The finished contour goes to the list and the empty one takes its place in a single step.
  tess.contours.push_back(std::exchange(tess.input, std::move(next_input)));
  return GL_NO_ERROR;
}

GLenum finish_contour(GLUtriangulatorObj& tess) {
  tess_contour& contour = *tess.input;
  const std::optional<tess_plane> plane = tess_contour_plane(contour);
  if (!plane) return GLU_TESS_ERROR7;
  if (tess.contours.empty()) {
    tess.plane = *plane;
  } else if (!lies_in(tess.plane, plane->normal, contour.points.first().location)) {
    return GLU_TESS_ERROR9;
  }

  // Projects along the polygon's plane, not the contour's own, so that all contours share the same
  // two axes and can be compared.
  tess_project_contour(contour, tess.plane);
  // GL_NO_ERROR is zero, so any fault tests as true.
  if (GLenum fault = tess_check_self_intersection(contour)) return fault;
  if (GLenum fault = tess_check_against_contours(contour, tess.contours)) return fault;
  return tess_store_contour(tess);
}

}  // namespace

void tess_test_polygon(GLUtriangulatorObj* tess) {
  // Clearing the points lets the same record take the next contour.
  if (tess->input->points.size() < 3) return tess->input->points.clear();
  if (GLenum fault = finish_contour(*tess)) tess_call_user_error(tess, fault);
}
