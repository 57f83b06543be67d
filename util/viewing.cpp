// Cameras, projections and picking regions, multiplied onto the current matrix.
#include <GL/glu.h>

#include <cmath>

namespace {

// Close to pi / 360. The short decimal is part of every picture drawn with gluPerspective.
constexpr GLdouble kHalfDegree = 0.00872664626;

struct vector3 {
  GLdouble x, y, z;
};

vector3 cross(const vector3& a, const vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector stays zero.
vector3 unit(const vector3& v) {
  const GLdouble length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length == 0 ? v : vector3{v.x / length, v.y / length, v.z / length};
}

}  // namespace

void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
               GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ) {
  const vector3 back = unit({eyeX - centerX, eyeY - centerY, eyeZ - centerZ});
  const vector3 sideways = cross({upX, upY, upZ}, back);
  const vector3 side = unit(sideways);
  const vector3 up = unit(cross(back, sideways));
  const GLdouble columns[16] = {side.x, up.x, back.x, 0,  //
                                side.y, up.y, back.y, 0,  //
                                side.z, up.z, back.z, 0,  //
                                0,      0,    0,      1};
  glMultMatrixd(columns);
  glTranslated(-eyeX, -eyeY, -eyeZ);
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
  glOrtho(left, right, bottom, top, -1.0, 1.0);
}

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
  const GLdouble top = zNear * std::tan(fovy * kHalfDegree);
  glFrustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}

void gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height,
                   const GLint viewport[4]) {
  const auto sx = GLfloat(viewport[2] / width);
  const auto sy = GLfloat(viewport[3] / height);
  const auto tx = GLfloat((viewport[2] + 2 * (viewport[0] - x)) / width);
  const auto ty = GLfloat((viewport[3] + 2 * (viewport[1] - y)) / height);
  const GLfloat columns[16] = {sx, 0,  0, 0,  //
                               0,  sy, 0, 0,  //
                               0,  0,  1, 0,  //
                               tx, ty, 0, 1};
  glMultMatrixf(columns);
}
