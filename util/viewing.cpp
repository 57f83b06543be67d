// Cameras, projections and picking regions, multiplied onto the current matrix.
#include <GL/glu.h>

#include <cmath>

#include "util/vector.h"

namespace {

using glu::vector3;

// Close to pi / 360. The short decimal is part of every picture drawn with gluPerspective.
constexpr GLdouble HALF_DEGREE = 0.00872664626;

}  // namespace

void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
               GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ) {
  const vector3 back = unit(vector3{eyeX - centerX, eyeY - centerY, eyeZ - centerZ});
  // The up vector need not be perpendicular to the view, but must not be parallel to it, or this
  // is zero and unit leaves it so.
  const vector3 sideways = cross({upX, upY, upZ}, back);
  const vector3 side = unit(sideways);
  const vector3 up = unit(cross(back, sideways));
  // OpenGL reads matrices by column, so side, up and back form the rows of the rotation.
  const GLdouble columns[16] = {side.x, up.x, back.x, 0,  //
                                side.y, up.y, back.y, 0,  //
                                side.z, up.z, back.z, 0,  //
                                0,      0,    0,      1};
  glMultMatrixd(columns);
  // Multiplied on last, so it acts on vertices first: the eye moves to the origin before the
  // rotation.
  glTranslated(-eyeX, -eyeY, -eyeZ);
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
  glOrtho(left, right, bottom, top, -1.0, 1.0);
}

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
  // Half the angle, in radians, gives half the height at the near plane. With fovy 90 and zNear 1,
  // top is about 1.
  const GLdouble top = zNear * std::tan(fovy * HALF_DEGREE);
  glFrustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}

// Must be multiplied on before the projection, so that it acts on projected coordinates. Width and
// height must not be zero.
void gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height,
                   const GLint viewport[4]) {
  const auto sx = GLfloat(viewport[2] / width);
  const auto sy = GLfloat(viewport[3] / height);
  // Moves the region's centre to 0. For a viewport from 0 to 200, x 150 and width 10, sx is 20 and
  // tx is -10; x 150 projects to 0.5, and 20 * 0.5 - 10 = 0.
  const auto tx = GLfloat((viewport[2] + 2 * (viewport[0] - x)) / width);
  const auto ty = GLfloat((viewport[3] + 2 * (viewport[1] - y)) / height);
  const GLfloat columns[16] = {sx, 0,  0, 0,  //
                               0,  sy, 0, 0,  //
                               0,  0,  1, 0,  //
                               tx, ty, 0, 1};
  glMultMatrixf(columns);
}
