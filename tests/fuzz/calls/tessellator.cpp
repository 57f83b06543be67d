// The polygon tessellator, whose triangles are drawn.
#include <cmath>
#include <numbers>
#include <utility>

#include "tests/fuzz/calls/topics.h"

namespace {

using Point = std::array<GLdouble, 3>;

// GLU stores every callback as one general function type, hence the casts; each function must
// really take the arguments that GLU passes for that event.
GLUfuncptr callback_for(GLenum which) {
  switch (which) {
    // The GL commands themselves serve as callbacks, so the triangles go straight into immediate
    // mode.
    case GLU_BEGIN: return reinterpret_cast<GLUfuncptr>(glBegin);
    case GLU_END: return glEnd;
    case GLU_EDGE_FLAG: return reinterpret_cast<GLUfuncptr>(glEdgeFlag);
    case GLU_VERTEX:
      return reinterpret_cast<GLUfuncptr>(
          +[](void* data) { glVertex3dv(static_cast<GLdouble*>(data)); });
    // Takes GLU_ERROR, whose code is dropped, so a polygon that GLU rejects does not stop the run.
    default: return reinterpret_cast<GLUfuncptr>(+[](GLenum) {});
  }
}

GLUtriangulatorObj* tessellator_of(Run& run) {
  // Made on first use and kept in the run. A null pointer means there is none, so after a deletion
  // the next use makes a new one.
  if (!run.tessellator) {
    run.tessellator = FN(gluNewTess)();
    // GLU_EDGE_FLAG is left out because setting it restricts GLU to separate triangles; without
    // it, fans and strips can come too. Only set_callback adds it.
    for (const GLenum which : {GLU_BEGIN, GLU_VERTEX, GLU_END, GLU_ERROR}) {
      FN(gluTessCallback)(run.tessellator, which, callback_for(which));
    }
  }
  return run.tessellator;
}

void set_callback(Run& run) {
  const GLenum which = run.in.one_of(range(GLU_BEGIN, GLU_EDGE_FLAG));
  // A null function takes the callback away, so that event is no longer reported.
  const GLUfuncptr function = run.in.one_in(4) ? nullptr : callback_for(which);
  FN(gluTessCallback)(tessellator_of(run), which, function);
}

void add_vertex(Run& run, const Point& point) {
  if (!run.afford(3)) return;
  auto* location = run.room_for<GLdouble>(point.size());
  // GLU reads the location during the call but hands data back to the vertex callback later, often
  // not before the polygon ends. It therefore has to be kept, where the location need not be.
  auto* data = reinterpret_cast<GLdouble*>(run.keep(sizeof point));
  std::copy(point.begin(), point.end(), location);
  std::copy(point.begin(), point.end(), data);
  FN(gluTessVertex)(tessellator_of(run), location, data);
}

void add_any_vertex(Run& run) { add_vertex(run, {run.in.real(), run.in.real(), run.in.real()}); }

// Star-shaped, so that it does not cross itself. Contours of falling size and alternating direction
// make holes and islands; on a grid, they touch and have collinear edges.
void add_star(Run& run, int number, int plane, bool on_grid) {
  // The sizes for contours 0, 1 and 2 are 1, 1/3 and 1/5.
  const GLdouble size = 1.0 / (1 + 2 * number), x = run.in.real() / 4, y = run.in.real() / 4;
  // Between 3 and 12 corners. The comparison flips the odds after the first contour: that one runs
  // counterclockwise two times in three, the later ones clockwise two times in three.
  const int count = 3 + run.in.below(10), direction = run.in.one_in(3) == (number > 0) ? 1 : -1;
  // Snaps to sixteenths: 0.34 * 16 is 5.44, which rounds to 5 and gives 0.3125.
  const auto place = [&](GLdouble v) { return on_grid ? std::round(v * 16) / 16 : v; };
  const Input::Noise noise(run.in);
  for (int i = 0; i < count; ++i) {
    const GLdouble angle = direction * 2 * std::numbers::pi * i / count;
    const GLdouble radius = size * (1 + run.in.real() / 3);
    Point point = {place(x + radius * std::cos(angle)), place(y + radius * std::sin(angle)), 0};
    // Plane 0 leaves (x, y, 0), 1 makes it (y, 0, x) and 2 makes it (0, x, y). All contours of a
    // polygon share the plane, so it stays flat.
    std::rotate(point.begin(), point.begin() + plane, point.end());
    add_vertex(run, point);
  }
}

void next_contour(Run& run) {
  const GLenum type = run.in.one_of(range(GLU_CW, GLU_UNKNOWN));
  FN(gluNextContour)(tessellator_of(run), type);
}

void draw_polygon(Run& run) {
  const int contours = 1 + run.in.below(5), plane = run.in.below(3);
  const bool on_grid = run.in.one_in(2), spelled_out = run.in.one_in(4);
  FN(gluBeginPolygon)(tessellator_of(run));
  for (int number = 0; number < contours; ++number) {
    // gluBeginPolygon has already opened the first contour, so only the later ones are announced.
    if (number > 0) next_contour(run);
    if (!spelled_out) add_star(run, number, plane, on_grid);
    // Up to seven points in any order, so a contour may cross itself, have too few corners or be
    // empty.
    for (int n = spelled_out ? run.in.below(8) : 0; n > 0; --n) {
      add_vertex(run, {run.in.real(), run.in.real(), 0});
    }
  }
  // When this is skipped the polygon stays open, and later calls add to it or begin another inside
  // it.
  if (!run.in.misbehaves()) FN(gluEndPolygon)(tessellator_of(run));
}

}  // namespace

Calls tessellator_calls() {
  return times(8, draw_polygon) + Calls{
                                      set_callback,
                                      add_any_vertex,
                                      next_contour,
                                      [](Run& run) {
                                        FN(gluBeginPolygon)
                                        (tessellator_of(run));
                                      },
                                      [](Run& run) {
                                        FN(gluEndPolygon)
                                        (tessellator_of(run));
                                      },
                                      [](Run& run) {
                                        // The pointer is cleared as it is handed over, so
                                        // tessellator_of cannot return the deleted object.
                                        FN(gluDeleteTess)(std::exchange(run.tessellator, nullptr));
                                      },
                                  };
}
