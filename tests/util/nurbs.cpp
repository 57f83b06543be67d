/*
 * Gives the NURBS tests two independent views of a curve or surface: the points its basis
 * functions yield, and the primitives GLU draws, read through feedback. A test sets properties,
 * calls drawn, which runs define in feedback mode, and compares. Errors gather in one global list,
 * emptied when a fixture is made and checked when it ends, so a test that provokes an error has to
 * take it with errors().
 */
#include "tests/util/nurbs.h"

#include <utility>

namespace {

Codes reported;

void record_error(GLenum code) { reported.push_back(code); }

double basis_function(const Floats& knots, int i, int order, double u) {
  // Half open, so that a knot belongs to one span only and no weight is counted twice.
  if (order == 1) return knots[i] <= u && u < knots[i + 1];
  // Repeated knots give 0 / 0, which the recursion takes as 0.
  const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
  return ratio(u - knots[i], knots[i + order - 1] - knots[i]) *
             basis_function(knots, i, order - 1, u) +
         ratio(knots[i + order] - u, knots[i + order] - knots[i + 1]) *
             basis_function(knots, i + 1, order - 1, u);
}

// The intervals are open above, so the range's end is taken from just inside.
double weight(const Basis& basis, int i, double u) {
  return basis_function(basis.knots, i, basis.order,
                        std::min(u, basis.knots[basis.points()] - 1e-9));
}

}  // namespace

Floats Spline::at(double u, double v) const {
  Floats sum(dim);
  // A curve is a surface of one column whose t weight is 1. The sum is not divided by w, so
  // rational maps yield homogeneous points.
  const int columns = t.order ? t.points() : 1;
  for (int i = 0; i < s.points(); ++i) {
    for (int j = 0; j < columns; ++j) {
      const double share = weight(s, i, u) * (t.order ? weight(t, j, v) : 1);
      for (int k = 0; k < dim; ++k) sum[k] += GLfloat(share * points[(i * columns + j) * dim + k]);
    }
  }
  return sum;
}

NurbsTest::NurbsTest() {
  use_window_coordinates();
  reported.clear();
  gluNurbsCallback(nurbs, GLU_ERROR, reinterpret_cast<GLUfuncptr>(record_error));
}

NurbsTest::~NurbsTest() {
  EXPECT_EQ(errors(), Codes{});
  EXPECT_GL_ERROR(GL_NO_ERROR);
  gluDeleteNurbsRenderer(nurbs);
}

void NurbsTest::set_steps(GLfloat u, GLfloat v) {
  set(GLU_SAMPLING_METHOD, GLU_DOMAIN_DISTANCE);
  set(GLU_U_STEP, u);
  set(GLU_V_STEP, v);
}

void NurbsTest::define(std::vector<Spline> maps) {
  const bool surface = maps[0].t.order != 0;
  (surface ? gluBeginSurface : gluBeginCurve)(nurbs);
  for (auto& [type, dim, points, s, t] : maps) {
    if (surface) {
      gluNurbsSurface(nurbs, GLint(s.knots.size()), s.knots.data(), GLint(t.knots.size()),
                      t.knots.data(), t.points() * dim, dim, points.data(), s.order, t.order, type);
    } else {
      gluNurbsCurve(nurbs, GLint(s.knots.size()), s.knots.data(), dim, points.data(), s.order,
                    type);
    }
  }
  (surface ? gluEndSurface : gluEndCurve)(nurbs);
}

std::vector<Primitive> NurbsTest::drawn(const std::vector<Spline>& maps) {
  static Floats buffer(1 << 20);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  define(maps);
  // Negative if the buffer overflowed; then no primitive is read below.
  const GLint size = glRenderMode(GL_RENDER);
  EXPECT_GE(size, 0);

  std::vector<Primitive> primitives;
  for (const GLfloat *at = buffer.data(), *end = at + std::max(size, 0); at < end;) {
    // Only a polygon carries a vertex count. Any other token is taken for a line, so nothing else
    // may be drawn.
    const int vertices = *at++ == GL_POLYGON_TOKEN ? int(*at++) : 2;
    Primitive& primitive = primitives.emplace_back();
    // Eleven floats a vertex: x, y, z, four of colour and four of texture, of which z and the last
    // two are dropped.
    for (int i = 0; i < vertices; ++i, at += 11) {
      primitive.push_back({{at, at + 2}, {at + 3, at + 7}, {at + 7, at + 9}});
    }
  }
  return primitives;
}

Codes NurbsTest::errors() { return std::exchange(reported, {}); }
