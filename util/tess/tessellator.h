// The tessellator's records. A polygon passes through contour.h, hierarchy.h, holes.h and ears.h.
#pragma once

#include <GL/glu.h>

#include "util/export.h"
#include "util/memory.h"
#include "util/tess/ring.h"
#include "util/vector.h"

// Every comparison allows this much. It is absolute, whatever the polygon's size.
inline constexpr GLdouble TESS_TOLERANCE = 1e-6;

// A point also stands for the edge that leads to the next point.
struct tess_point {
  void* data = nullptr;  // the application's
  glu::vector3 location;
  GLdouble px = 0, py = 0;     // the location in the polygon's projection
  bool edge_flag = true;       // the edge is part of the polygon's boundary
  tess_point* twin = nullptr;  // the other copy of a bridge's end, while both are in the ring
  tess_point* next = nullptr;
  tess_point* previous = nullptr;
};

struct tess_contour {
  glu::ring<tess_point> points;
  GLdouble area = 0;  // projected, doubled, never negative
  GLenum orientation = GLU_CCW;
  glu::ring<tess_contour> holes;  // from when the hierarchy is known until they are joined
  tess_contour* next = nullptr;
  tess_contour* previous = nullptr;
};

// The points p with normal . p + offset = 0. The normal has no particular length.
struct tess_plane {
  glu::vector3 normal;
  GLdouble offset = 0;
};

struct tess_callbacks {
  void (*begin)(GLenum primitive);
  void (*edge_flag)(GLboolean boundary);
  void (*vertex)(void* data);
  void (*end)();
  void (*error)(GLenum code);
};

struct GLUtriangulatorObj {
  tess_callbacks callbacks;
  glu::owned<tess_contour> input;    // the contour being entered; null while no polygon is open
  glu::ring<tess_contour> contours;  // the finished ones
  tess_plane plane;                  // that of the polygon's first contour
  GLenum error = GL_NO_ERROR;        // the first since gluBeginPolygon; it abandons the polygon
  // A callback may delete the tessellator; it then calls back no more (glu::running_call).
  GLuint calls_running = 0;
  bool deleted = false;
};

VELKUTIL_EXPORT void init_callbacks(tess_callbacks* callbacks);

// Every code reaches the error callback; only the first is kept.
VELKUTIL_EXPORT void tess_call_user_error(GLUtriangulatorObj* tess, GLenum code);
