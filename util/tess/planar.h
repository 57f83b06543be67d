// Geometry of points, edges and contours in the polygon's projection.
#pragma once

#include "util/tess/tessellator.h"

// Twice the area of the triangle: positive when it runs counter-clockwise.
inline GLdouble tess_cross2d(const tess_point& a, const tess_point& b, const tess_point& c) {
  return (b.px - a.px) * (c.py - a.py) - (b.py - a.py) * (c.px - a.px);
}

// The same for a whole contour.
GLdouble tess_twice_area(const glu::ring<tess_point>& points);

// Segment p1-p2 against segment p3-p4: GL_NO_ERROR when they are apart, GLU_TESS_ERROR4 when an end
// of one lies on the other, GLU_TESS_ERROR8 when they cross.
GLenum tess_edge_intersection(const tess_point& p1, const tess_point& p2, const tess_point& p3,
                              const tess_point& p4);

// Whether the segment touches or crosses an edge, other than those that end in these very points.
bool tess_meets_contour(const tess_point& from, const tess_point& to, const tess_contour& contour);

bool tess_point_in_contour(const tess_contour& contour, GLdouble px, GLdouble py);
