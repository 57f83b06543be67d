/*
 * Feeds polygons to a GLU tessellator and records what its callbacks report. These callbacks are
 * given no pointer to the recorder, so they reach the living Tessellation through `current`, which
 * the constructor sets. run() empties the record and sends the contours through add(); the
 * callbacks then fill in the transcript, triangles, boundary length and errors. The free functions
 * build test squares and measure areas.
 */
#include "tests/util/tessellation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Tessellation* current;

}  // namespace

Contour square(double x, double y, double side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

Contour square_hole(double x, double y, double side) {
  return {{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}};
}

double signed_area(const Contour& contour) {
  // Sums the cross products of neighbouring corners, which is twice the area: the unit square at
  // the origin gives 0 + 1 + 1 + 0 = 2, hence 1. Only x and y count, so a contour in a plane such
  // as x = 5 measures 0.
  double sum = 0;
  for (size_t i = 0; i < contour.size(); ++i) {
    const Point &a = contour[i], &b = contour[(i + 1) % contour.size()];
    sum += a[0] * b[1] - a[1] * b[0];
  }
  return sum / 2;
}

struct Tessellation::Callbacks {
  static void begin(GLenum primitive) {
    EXPECT_EQ(primitive, GLenum(GL_TRIANGLES));
    current->transcript += '(';
    current->triangles.emplace_back();
    // flags_ belongs to one triangle, but flag_ is kept, since a flag stays in force until the
    // next one arrives.
    current->flags_.clear();
  }

  static void edge_flag(GLboolean flag) {
    current->transcript += flag ? '+' : '-';
    current->flag_ = flag;
  }

  static void vertex(void* data) {
    const Vertex& given = *static_cast<Vertex*>(data);
    current->transcript += std::to_string(given.number);
    current->triangles.back().push_back(given.location);
    current->flags_.push_back(current->flag_);
  }

  static void end() {
    current->transcript += ')';
    const Contour& triangle = current->triangles.back();
    ASSERT_EQ(triangle.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const Point &a = triangle[i], &b = triangle[(i + 1) % 3];
      // The flag in force at a vertex describes the edge from it to the next vertex, the last edge
      // returning to the first.
      if (current->flags_[i]) current->boundary_length += std::hypot(a[0] - b[0], a[1] - b[1]);
    }
  }

  static void error(GLenum code) { current->errors.push_back(code); }
};

Tessellation::Tessellation(bool with_edge_flags) : tess(gluNewTess()) {
  current = this;
  gluTessCallback(tess, GLU_BEGIN, GLUfuncptr(Callbacks::begin));
  gluTessCallback(tess, GLU_VERTEX, GLUfuncptr(Callbacks::vertex));
  gluTessCallback(tess, GLU_END, Callbacks::end);
  gluTessCallback(tess, GLU_ERROR, GLUfuncptr(Callbacks::error));
  if (with_edge_flags) gluTessCallback(tess, GLU_EDGE_FLAG, GLUfuncptr(Callbacks::edge_flag));
}

Tessellation::~Tessellation() { gluDeleteTess(tess); }

void Tessellation::add(const Contour& contour) {
  for (const Point& location : contour) {
    vertices_.push_back({vertices_.size(), location});
    // The tessellator hands this address back to the vertex callback later. A deque does not move
    // its elements on push_back, so the address holds until run() clears the list.
    gluTessVertex(tess, location.data(), &vertices_.back());
  }
}

void Tessellation::run(const Polygon& polygon) {
  transcript.clear();
  triangles.clear();
  boundary_length = 0;
  errors.clear();
  vertices_.clear();

  gluBeginPolygon(tess);
  for (const Contour& contour : polygon) {
    gluNextContour(tess, GLU_UNKNOWN);
    add(contour);
  }
  gluEndPolygon(tess);
}

double Tessellation::covered_area() const {
  double sum = 0;
  for (const Contour& triangle : triangles) sum += std::fabs(signed_area(triangle));
  return sum;
}
