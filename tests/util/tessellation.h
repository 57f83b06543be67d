// A tessellator whose callbacks record what they receive. One lives at a time.
#pragma once

#include <GL/glu.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

using Point = std::array<GLdouble, 3>;
using Contour = std::vector<Point>;
using Polygon = std::vector<Contour>;

// Counter-clockwise from its lower left corner, in the plane z = 0.
Contour square(double x, double y, double side);

// The same square, clockwise from the same corner.
Contour square_hole(double x, double y, double side);

// Positive for a counter-clockwise contour.
double signed_area(const Contour& contour);

class Tessellation {
 public:
  explicit Tessellation(bool with_edge_flags = false);
  ~Tessellation();
  Tessellation(const Tessellation&) = delete;
  Tessellation& operator=(const Tessellation&) = delete;

  void add(const Contour& contour);

  // From gluBeginPolygon to gluEndPolygon, forgetting the earlier polygons first.
  void run(const Polygon& polygon);

  // Counts every triangle as positive, so that overlaps show.
  double covered_area() const;

  GLUtriangulatorObj* tess;

  // Begin and end are "(" and ")", a vertex is its number, an edge flag is "+" or "-".
  std::string transcript;
  std::vector<Contour> triangles;
  double boundary_length = 0;  // of the edges whose flag was set
  std::vector<GLenum> errors;

 private:
  struct Callbacks;
  struct Vertex {
    size_t number;
    Point location;
  };

  std::deque<Vertex> vertices_;
  std::vector<bool> flags_;
  bool flag_ = true;
};
