/*
 * Answers whether segments meet and on which side of a contour a point lies, using only the
 * projected px and py. tess_edge_intersection works out where two edges would meet as positions
 * along each, and on_segment and clear_of_ends turn those into apart, touching or crossing.
 * tess_meets_contour repeats that test round a contour. The point test counts crossings and uses
 * no tolerance.
 */
#include "util/tess/planar.h"

#include <algorithm>
#include <cmath>

namespace {

// A position along a segment runs from 0 to 1.
constexpr GLdouble JUST_BEFORE_END = 0.999999;
constexpr GLdouble JUST_BEYOND_END = 1.000001;

// A little wider than the segment, while clear_of_ends is a little narrower. A position of
// 0.9999995 is therefore on the segment but not clear of its ends, and counts as a touch.
bool on_segment(GLdouble position) {
  return position > -TESS_TOLERANCE && position < JUST_BEYOND_END;
}

bool clear_of_ends(GLdouble position) {
  return position >= TESS_TOLERANCE && position <= JUST_BEFORE_END;
}

// The ends may come in either order. For 0 to 1 against 3 to 2, the second difference is 2 - 1 =
// 1, a gap, so the ranges do not meet.
bool ranges_meet(GLdouble a1, GLdouble a2, GLdouble b1, GLdouble b2) {
  return std::min(a1, a2) - std::max(b1, b2) < TESS_TOLERANCE &&
         std::min(b1, b2) - std::max(a1, a2) < TESS_TOLERANCE;
}

}  // namespace

// Sums signed triangles fanned out from the first point; those outside a concave outline cancel. A
// unit square gives 1 + 1 = 2. The ring must not be empty; one or two points give 0.
GLdouble tess_twice_area(const glu::ring<tess_point>& points) {
  const tess_point& origin = points.first();
  GLdouble sum = 0;
  for (const tess_point* p = origin.next; p != &points.last(); p = p->next) {
    sum += tess_cross2d(origin, *p, *p->next);
  }
  return sum;
}

GLenum tess_edge_intersection(const tess_point& p1, const tess_point& p2, const tess_point& p3,
                              const tess_point& p4) {
  const GLdouble dx1 = p2.px - p1.px, dy1 = p2.py - p1.py;
  const GLdouble dx2 = p4.px - p3.px, dy2 = p4.py - p3.py;
  const GLdouble ex = p1.px - p3.px, ey = p1.py - p3.py;
  const GLdouble denominator = dx1 * dy2 - dy1 * dx2;
  const GLdouble numerator = dx2 * ey - dy2 * ex;

  if (std::fabs(denominator) < TESS_TOLERANCE) {
    // Short edges of a fine curve pass for collinear, and may overlap along one axis though apart.
    const bool overlap = std::fabs(numerator) < TESS_TOLERANCE &&
                         ranges_meet(p1.px, p2.px, p3.px, p4.px) &&
                         ranges_meet(p1.py, p2.py, p3.py, p4.py);
    return overlap ? GLU_TESS_ERROR4 : GL_NO_ERROR;
  }

  // From (0,0)-(2,2) against (0,2)-(2,0), the denominator is -8 and both numerators are -4, so
  // both positions are 0.5: a crossing.
  const GLdouble along_first = numerator / denominator;
  const GLdouble along_second = (dx1 * ey - dy1 * ex) / denominator;
  if (!on_segment(along_first) || !on_segment(along_second)) return GL_NO_ERROR;
  return clear_of_ends(along_first) && clear_of_ends(along_second) ? GLU_TESS_ERROR8
                                                                   : GLU_TESS_ERROR4;
}

bool tess_meets_contour(const tess_point& from, const tess_point& to, const tess_contour& contour) {
  const auto is_end = [&](const tess_point& p) { return &p == &from || &p == &to; };
  for (const tess_point& p : contour.points) {
    // Ends are compared by address, so a twin at the same place is not excused and its edges can
    // still block the segment.
    if (is_end(p) || is_end(*p.next)) continue;
    if (tess_edge_intersection(from, to, p, *p.next)) return true;
  }
  return false;
}

// Counts the edges that a ray towards +x crosses.
bool tess_point_in_contour(const tess_contour& contour, GLdouble px, GLdouble py) {
  bool inside = false;
  for (const tess_point& a : contour.points) {
    const tess_point& b = *a.previous;
    // A point level with the ray counts as below it, so a corner the ray passes through is not
    // counted twice. Level edges are skipped too, which keeps the division below from dividing by
    // zero.
    if ((a.py <= py) == (b.py <= py)) continue;
    if (px < a.px + (b.px - a.px) * (py - a.py) / (b.py - a.py)) inside = !inside;
  }
  return inside;
}
