/*
 * Takes in a polygon call by call and runs it through the stages that end in triangles.
 * gluBeginPolygon opens an input contour, gluTessVertex appends to it, and gluNextContour and
 * gluEndPolygon have it tested; gluEndPolygon then runs the remaining stages and frees the
 * contours whatever the outcome. The stages share the error field: once it is set, further input
 * is ignored until the next gluBeginPolygon clears it.
 */
#include "util/tess/tessellator.h"

#include <cmath>

#include "util/tess/contour.h"
#include "util/tess/ears.h"
#include "util/tess/hierarchy.h"
#include "util/tess/holes.h"

namespace {

template <class Function>
void set_callback(Function*& slot, GLUfuncptr function) {
  // The function is later called through the slot's type, so the application's function must
  // really have that signature. A null stays null and removes the callback.
  slot = reinterpret_cast<Function*>(function);
}

void tess_free_all(GLUtriangulatorObj* tess) {
  tess->input.reset();
  tess->contours.clear();
}

// Silent once the polygon is abandoned, so that one mistake gives one report.
bool accepts_input(GLUtriangulatorObj* tess) {
  if (tess->error) return false;
  if (tess->input) return true;
  tess_call_user_error(tess, GLU_TESS_ERROR2);
  return false;
}

// Compares the entered coordinates axis by axis, since no projection is needed yet. Points
// 0.0000005 apart in x alone coincide.
bool coincide(const glu::vector3& a, const glu::vector3& b) {
  const auto near = [](GLdouble p, GLdouble q) { return std::fabs(p - q) < TESS_TOLERANCE; };
  return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

// The order matters: holes can be joined only once the hierarchy has assigned them, and the ear
// cutting needs contours with no holes left.
void finish_polygon(GLUtriangulatorObj* tess) {
  tess_test_polygon(tess);
  if (tess->error || tess->contours.empty()) return;
  tess_find_contour_hierarchies(tess);
  tess_handle_holes(tess);

  const tess_callbacks& callbacks = tess->callbacks;
  // Checked only here, so errors are still reported to an application that set no drawing
  // callbacks. The edge flag callback is optional and picks the variant.
  if (tess->error || !callbacks.begin || !callbacks.vertex || !callbacks.end) return;
  if (callbacks.edge_flag) {
    tess_tesselate_with_edge_flag(tess);
  } else {
    tess_tesselate(tess);
  }
}

}  // namespace

void init_callbacks(tess_callbacks* callbacks) { *callbacks = {}; }

// The code is stored before the callback runs, so a gluTessVertex made from inside the callback
// already finds the polygon abandoned.
void tess_call_user_error(GLUtriangulatorObj* tess, GLenum code) {
  if (!tess->error) tess->error = code;
  if (tess->callbacks.error) tess->callbacks.error(code);
}

GLUtriangulatorObj* gluNewTess() {
  auto tess = glu::make_record<GLUtriangulatorObj>();
  if (tess) init_callbacks(&tess->callbacks);
  return tess.release();
}

// Marks the tessellator instead of freeing it here, because a callback further up the stack may be
// the caller.
void gluDeleteTess(GLUtriangulatorObj* tess) {
  if (!tess || tess->deleted) return;
  const glu::running_call call(tess);
  if (!tess->error && !tess->contours.empty()) tess_call_user_error(tess, GLU_TESS_ERROR1);
  tess->deleted = true;
  // Comes after the report above, which still needs the error callback. Calls still running read
  // the callbacks from the record and so find them null.
  init_callbacks(&tess->callbacks);
}

void gluTessCallback(GLUtriangulatorObj* tess, GLenum which, GLUfuncptr function) {
  if (!tess) return;
  switch (which) {
    case GLU_BEGIN: return set_callback(tess->callbacks.begin, function);
    case GLU_EDGE_FLAG: return set_callback(tess->callbacks.edge_flag, function);
    case GLU_VERTEX: return set_callback(tess->callbacks.vertex, function);
    case GLU_END: return set_callback(tess->callbacks.end, function);
    case GLU_ERROR: return set_callback(tess->callbacks.error, function);
    default: tess->error = GLU_INVALID_ENUM;
  }
}

void gluBeginPolygon(GLUtriangulatorObj* tess) {
  if (!tess) return;
  const glu::running_call call(tess);
  tess->error = GL_NO_ERROR;
  // The earlier polygon was never ended. Both are dropped, and the error stays set, so the
  // vertices that follow are ignored without further reports.
  if (tess->input) {
    tess_call_user_error(tess, GLU_TESS_ERROR1);
    return tess_free_all(tess);
  }
  tess->input = glu::make_record<tess_contour>();
  if (!tess->input) tess_call_user_error(tess, GLU_OUT_OF_MEMORY);
}

void gluTessVertex(GLUtriangulatorObj* tess, const GLdouble location[3], void* data) {
  if (!tess) return;
  const glu::running_call call(tess);
  if (!accepts_input(tess)) return;
  const glu::vector3 position = {location[0], location[1], location[2]};
  glu::ring<tess_point>& points = tess->input->points;
  // Only the vertex just before is compared. A repeat abandons the whole polygon rather than being
  // skipped.
  if (!points.empty() && coincide(points.last().location, position)) {
    return tess_call_user_error(tess, GLU_TESS_ERROR6);
  }

  auto point = glu::make_record<tess_point>();
  if (!point) return tess_call_user_error(tess, GLU_OUT_OF_MEMORY);
  // The pointer is kept as given, whereas the location was copied, so the caller may reuse its
  // array.
  point->data = data;
  point->location = position;
  points.push_back(std::move(point));
}

// The contour type is ignored; which contours are holes is worked out from their geometry.
void gluNextContour(GLUtriangulatorObj* tess, GLenum) {
  if (!tess) return;
  const glu::running_call call(tess);
  if (accepts_input(tess)) tess_test_polygon(tess);
}

void gluEndPolygon(GLUtriangulatorObj* tess) {
  if (!tess) return;
  const glu::running_call call(tess);
  if (accepts_input(tess)) finish_polygon(tess);
  tess_free_all(tess);
}
