// What the NURBS tests share: maps as values, and a renderer whose output is read by feedback.
#pragma once

#include <GL/glu.h>

#include "tests/support/scene.h"

using Codes = std::vector<GLenum>;

struct Basis {
  int order = 0;
  Floats knots;

  int points() const { return int(knots.size()) - order; }
};

inline const Basis kLinear = {2, {0, 0, 1, 1}}, kCubic = {4, {0, 0, 0, 0, 1, 1, 1, 1}};

// The points are packed, s-major. A curve has no t basis.
struct Spline {
  GLenum type;
  int dim;
  Floats points;
  Basis s, t = {};

  // By the Cox-de Boor recursion, which shares nothing with the renderer's way.
  Floats at(double u, double v = 0) const;
};

struct FedVertex {
  Floats position, color, texture;
};
using Primitive = std::vector<FedVertex>;  // a line or a polygon

// Draws in the window coordinates of a 256 x 256 image.
class NurbsTest : public testing::Test {
 protected:
  NurbsTest();
  ~NurbsTest() override;

  void set(GLenum property, GLfloat value) { gluNurbsProperty(nurbs, property, value); }
  void set_steps(GLfloat u, GLfloat v = 1);

  // One whole definition, of a curve or a surface as the first map says.
  void define(std::vector<Spline> maps);
  std::vector<Primitive> drawn(const std::vector<Spline>& maps);

  // Those reported since the last call.
  static Codes errors();

  Scene scene{256, 256};
  GLUnurbsObj* nurbs = gluNewNurbsRenderer();
};
