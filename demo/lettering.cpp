/*
 * Draws a word as solid letters, centred on x = 0, with front faces at z = 0 and backs at
 * -thickness. Each letter is a flat outline: its edges become the side walls, and the GLU
 * tessellator fills the two faces, since the outlines are concave and GL polygons must be convex.
 */
#include <GL/glu.h>

#include <array>
#include <vector>

#include "shapes.h"

namespace {

// Counter-clockwise.
using Outline = std::vector<std::array<GLdouble, 3>>;

// Outlines stand on y = 0 and are 1 high. The advance is the distance to the next letter's origin
// and includes the gap: the first letter is 0.94 wide and advances 1.06.
struct Letter {
  double advance;
  Outline outline;
};

std::vector<Letter> velk() {
  return {
      {1.06, {{0.34, 0}, {0.6, 0}, {0.94, 1}, {0.7, 1}, {0.47, 0.28}, {0.24, 1}, {0, 1}}},
      {0.8,
       {{0, 0},
        {0.64, 0},
        {0.64, 0.2},
        {0.23, 0.2},
        {0.23, 0.41},
        {0.56, 0.41},
        {0.56, 0.6},
        {0.23, 0.6},
        {0.23, 0.8},
        {0.64, 0.8},
        {0.64, 1},
        {0, 1}}},
      {0.76, {{0, 0}, {0.62, 0}, {0.62, 0.2}, {0.23, 0.2}, {0.23, 1}, {0, 1}}},
      {0.84,
       {{0, 0},
        {0.23, 0},
        {0.23, 0.42},
        {0.55, 0},
        {0.84, 0},
        {0.42, 0.52},
        {0.81, 1},
        {0.53, 1},
        {0.23, 0.6},
        {0.23, 1},
        {0, 1}}},
  };
}

void draw_face(GLUtriangulatorObj* tessellator, Outline& outline) {
  gluBeginPolygon(tessellator);
  // The second pointer is what the vertex callback receives, here the same coordinates. GLU keeps
  // it until the polygon ends, so the outline must not move or be freed before then.
  for (auto& corner : outline) gluTessVertex(tessellator, corner.data(), corner.data());
  gluEndPolygon(tessellator);
}

void draw_walls(const Outline& outline, double thickness) {
  glBegin(GL_QUADS);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto &from = outline[i], &to = outline[(i + 1) % outline.size()];
    // The edge turned a quarter clockwise, which points outward on a counter-clockwise outline: a
    // bottom edge from (0, 0) to (0.64, 0) gives (0, -0.64, 0). Its length is that of the edge, so
    // lighting relies on GL_NORMALIZE.
    glNormal3d(to[1] - from[1], from[0] - to[0], 0);
    glVertex3d(from[0], from[1], 0);
    glVertex3d(from[0], from[1], -thickness);
    glVertex3d(to[0], to[1], -thickness);
    glVertex3d(to[0], to[1], 0);
  }
  glEnd();
}

}  // namespace

void draw_lettering(double thickness) {
  GLUtriangulatorObj* tessellator = gluNewTess();
  gluTessCallback(tessellator, GLU_BEGIN, reinterpret_cast<void (*)()>(glBegin));
  gluTessCallback(tessellator, GLU_VERTEX, reinterpret_cast<void (*)()>(glVertex3dv));
  gluTessCallback(tessellator, GLU_END, glEnd);

  std::vector<Letter> word = velk();
  double x = 0;
  // The advances add up to 3.46, so the first letter starts at x = -1.73.
  for (const Letter& letter : word) x -= letter.advance / 2;
  for (Letter& letter : word) {
    glPushMatrix();
    glTranslated(x, 0, 0);
    draw_walls(letter.outline, thickness);
    // The tessellator callbacks send positions only, so this normal holds for the entire face.
    glNormal3d(0, 0, 1);
    draw_face(tessellator, letter.outline);
    glTranslated(0, 0, -thickness);
    glNormal3d(0, 0, -1);
    draw_face(tessellator, letter.outline);
    glPopMatrix();
    x += letter.advance;
  }
  gluDeleteTess(tessellator);
}
