/*
 * Builds two models and sends them to the current GL context: a torus knot, computed point by
 * point as a tube around a closed curve, and a sail, a curved patch evaluated by the GLU NURBS
 * renderer. Placement, material and texture are left to the caller's GL state.
 */
#include "shapes.h"

#include <GL/glu.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct Vector {
  double x, y, z;
};

Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector operator*(double k, Vector a) { return {k * a.x, k * a.y, k * a.z}; }
Vector cross(Vector a, Vector b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector unit(Vector a) { return 1 / std::hypot(a.x, a.y, a.z) * a; }

// One turn of the angle circles the z axis twice while radius and height swing three times, so the
// curve closes on itself. The radius runs from 0.34 to 0.84; angle 0 gives (0, 0.84, 0).
Vector knot_centre_line(double angle) {
  const double radius = 0.59 + 0.25 * std::cos(3 * angle);
  return {radius * std::sin(2 * angle), radius * std::cos(2 * angle), 0.28 * std::sin(3 * angle)};
}

void knot_vertex(double along, double around) {
  constexpr double kTubeRadius = 0.16, kStep = 1e-4;
  const Vector centre = knot_centre_line(along);
  // The direction comes from a point slightly further along the curve; scaling to unit length
  // cancels the size of the step.
  const Vector tangent = unit(knot_centre_line(along + kStep) + -1 * centre);
  // The knot never runs along z, so this frame never flips.
  const Vector side = unit(cross(tangent, {0, 0, 1}));
  // Tangent and side are perpendicular unit vectors, so their cross product is one too and the
  // normal needs no rescaling.
  const Vector normal = std::cos(around) * side + std::sin(around) * cross(tangent, side);
  const Vector point = centre + kTubeRadius * normal;
  glNormal3d(normal.x, normal.y, normal.z);
  glVertex3d(point.x, point.y, point.z);
}

}  // namespace

void draw_torus_knot() {
  constexpr int kRings = 320, kSides = 40;
  for (int ring = 0; ring < kRings; ++ring) {
    glBegin(GL_TRIANGLE_STRIP);
    // Runs up to and including kSides, so the last pair repeats the first and closes the tube.
    for (int side = 0; side <= kSides; ++side) {
      // The ring ahead goes first, which makes the triangles counter-clockwise seen from outside.
      // Neighbouring strips compute their shared ring from the same angle, so they meet without
      // cracks.
      knot_vertex(kTurn * (ring + 1) / kRings, kTurn * side / kSides);
      knot_vertex(kTurn * ring / kRings, kTurn * side / kSides);
    }
    glEnd();
  }
}

void draw_sail() {
  // From the mast to the leech, and within each row from the foot to the head.
  GLfloat cloth[4][4][3] = {
      {{0, 0, 0}, {0, 0.33f, 0}, {0, 0.67f, 0}, {0, 1, 0}},
      {{0.3f, -0.02f, 0.2f}, {0.3f, 0.3f, 0.42f}, {0.22f, 0.66f, 0.3f}, {0.01f, 1, 0.01f}},
      {{0.7f, -0.02f, 0.2f}, {0.66f, 0.3f, 0.42f}, {0.44f, 0.68f, 0.3f}, {0.02f, 1, 0.01f}},
      {{1, 0, 0}, {0.92f, 0.36f, 0.06f}, {0.62f, 0.74f, 0.06f}, {0.03f, 1, 0}},
  };
  GLfloat texture_coordinates[2][2][2] = {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
  // A knot vector holds as many values as control points plus order: 4 + 4 and 2 + 2. Repeating
  // the end knots makes the surface reach its corner points.
  GLfloat cubic[] = {0, 0, 0, 0, 1, 1, 1, 1}, linear[] = {0, 0, 1, 1};

  GLUnurbsObj* nurbs = gluNewNurbsRenderer();
  // Subdivides by fixed steps in the parameters, 32 from mast to leech and 48 from foot to head,
  // whatever the size on screen.
  gluNurbsProperty(nurbs, GLU_SAMPLING_METHOD, GLU_DOMAIN_DISTANCE);
  gluNurbsProperty(nurbs, GLU_U_STEP, 32);
  gluNurbsProperty(nurbs, GLU_V_STEP, 48);
  gluBeginSurface(nurbs);
  gluNurbsSurface(nurbs, 4, linear, 4, linear, 2 * 2, 2, texture_coordinates[0][0], 2, 2,
                  GL_MAP2_TEXTURE_COORD_2);
  // Strides count floats: 12 to the next row, 3 to the next point. Both surfaces span 0 to 1, so
  // the texture covers the whole sail. No normals are given, so lighting relies on GL_AUTO_NORMAL.
  gluNurbsSurface(nurbs, 8, cubic, 8, cubic, 4 * 3, 3, cloth[0][0], 4, 4, GL_MAP2_VERTEX_3);
  gluEndSurface(nurbs);
  gluDeleteNurbsRenderer(nurbs);
}
