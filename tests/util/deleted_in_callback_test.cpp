/*
 * Deletes a GLU tessellator, quadric or NURBS renderer from inside one of its own callbacks and
 * checks that no further callback follows. The callbacks carry no pointer of the test's, so they
 * report to one global record, which says in which kind of callback to delete, how to do it, and
 * what came after. Each case resets that record and runs calls whose first step makes one object
 * and stores its deleter. That step must come before the call that triggers the callback, and a
 * case can handle one object only.
 */
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/scene.h"
#include "tests/util/tessellation.h"

namespace {

// The callback of one kind deletes the object that calls it; every call after that is counted.
struct Deletion {
  // Zero is none of the GLU callback names, so a fresh record deletes nothing.
  GLenum in = 0;
  std::function<void()> delete_object;
  bool done = false;
  int calls_after = 0;
};
Deletion deletion;

void called(GLenum which) {
  // Tested first, so that a second callback of the wanted kind counts as a late call and does not
  // delete again.
  if (deletion.done) {
    ++deletion.calls_after;
  } else if (which == deletion.in) {
    // Set before the deletion, so that a callback made by the delete function itself is counted
    // too.
    deletion.done = true;
    deletion.delete_object();
  }
}

void on_begin(GLenum) { called(GLU_BEGIN); }
void on_vertex(void*) { called(GLU_VERTEX); }
void on_end() { called(GLU_END); }
void on_edge_flag(GLboolean) { called(GLU_EDGE_FLAG); }
void on_error(GLenum) { called(GLU_ERROR); }

template <class Function>
GLUfuncptr callback(Function* function) {
  // GLU takes every callback as a function without parameters, so the cast hides a wrong
  // signature: each function must fit the kind it is registered for.
  return reinterpret_cast<GLUfuncptr>(function);
}

GLUtriangulatorObj* new_tessellator(bool with_edge_flags) {
  GLUtriangulatorObj* tess = gluNewTess();
  gluTessCallback(tess, GLU_BEGIN, callback(on_begin));
  gluTessCallback(tess, GLU_VERTEX, callback(on_vertex));
  gluTessCallback(tess, GLU_END, callback(on_end));
  gluTessCallback(tess, GLU_ERROR, callback(on_error));
  // With this callback set, the tessellator sends separate triangles only, no fans or strips.
  if (with_edge_flags) gluTessCallback(tess, GLU_EDGE_FLAG, callback(on_edge_flag));
  deletion.delete_object = [tess] { gluDeleteTess(tess); };
  return tess;
}

void enter(GLUtriangulatorObj* tess, const Contour& contour) {
  for (const Point& point : contour) gluTessVertex(tess, point.data(), nullptr);
}

// One polygon from gluBeginPolygon to gluEndPolygon.
void tessellate(const Polygon& polygon, bool with_edge_flags = false) {
  GLUtriangulatorObj* tess = new_tessellator(with_edge_flags);
  gluBeginPolygon(tess);
  for (size_t i = 0; i < polygon.size(); ++i) {
    // gluBeginPolygon has already opened the first contour.
    if (i > 0) gluNextContour(tess, GLU_UNKNOWN);
    enter(tess, polygon[i]);
  }
  // The object may be gone when this returns, so it must be the last use of the pointer.
  gluEndPolygon(tess);
}

GLUquadricObj* new_quadric() {
  GLUquadricObj* quadric = gluNewQuadric();
  gluQuadricCallback(quadric, GLU_ERROR, callback(on_error));
  deletion.delete_object = [quadric] { gluDeleteQuadric(quadric); };
  return quadric;
}

GLUnurbsObj* new_nurbs_renderer() {
  GLUnurbsObj* nurbs = gluNewNurbsRenderer();
  gluNurbsCallback(nurbs, GLU_ERROR, callback(on_error));
  deletion.delete_object = [nurbs] { gluDeleteNurbsRenderer(nurbs); };
  return nurbs;
}

// Each case ends with the call during which the object is deleted.
TEST(DeletedInItsCallback, IsFreedWhenTheCallReturnsAndCallsNoMore) {
  // The first and third edges cross at (0.5, 0.5). A new vertex would be needed there, but no
  // combine callback is set, so an error is reported.
  const Contour bow_tie = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
  // Static, so that lambdas without a capture can use them.
  static GLfloat knots[] = {0, 0, 1, 1}, points[9] = {};
  const struct {
    const char* name;
    GLenum in;
    std::function<void()> calls;
  } cases[] = {
      {"tessellator, first begin", GLU_BEGIN, [] { tessellate({square(0, 0, 1)}); }},
      {"tessellator, first vertex", GLU_VERTEX, [] { tessellate({square(0, 0, 1)}); }},
      {"tessellator, first end", GLU_END, [] { tessellate({square(0, 0, 1)}); }},
      {"tessellator, first edge flag", GLU_EDGE_FLAG, [] { tessellate({square(0, 0, 1)}, true); }},
      {"tessellator, hole joined", GLU_VERTEX,
       [] {
         tessellate({square(0, 0, 4), square_hole(1, 1, 2)}, true);
       }},
      {"tessellator, gluEndPolygon's error", GLU_ERROR, [&] { tessellate({bow_tie}); }},
      {"tessellator, error of a hole", GLU_ERROR,
       [] {
         tessellate({square(0, 0, 4), square(1, 1, 1)});
       }},
      {"tessellator, gluNextContour's error", GLU_ERROR,
       [&] {
         GLUtriangulatorObj* tess = new_tessellator(false);
         gluBeginPolygon(tess);
         enter(tess, bow_tie);
         gluNextContour(tess, GLU_UNKNOWN);
       }},
      {"tessellator, gluTessVertex's error", GLU_ERROR,
       [] {
         GLUtriangulatorObj* tess = new_tessellator(false);
         gluBeginPolygon(tess);
         // The repeated point comes last, so the loop in enter does not touch the object after its
         // deletion.
         enter(tess, {{0, 0}, {0, 0}});
       }},
      {"tessellator, a nested gluBeginPolygon's error", GLU_ERROR,
       [] {
         GLUtriangulatorObj* tess = new_tessellator(false);
         gluBeginPolygon(tess);
         gluBeginPolygon(tess);
       }},
      {"tessellator, gluDeleteTess's own error", GLU_ERROR,
       [] {
         GLUtriangulatorObj* tess = new_tessellator(false);
         gluBeginPolygon(tess);
         enter(tess, square(0, 0, 1));
         gluNextContour(tess, GLU_UNKNOWN);
         // The contour is still open, which is the error; its callback deletes the same object
         // again from inside this call.
         gluDeleteTess(tess);
       }},
      {"quadric, gluQuadricDrawStyle's error", GLU_ERROR,
       [] { gluQuadricDrawStyle(new_quadric(), GL_TRIANGLES); }},
      {"NURBS renderer, gluNurbsProperty's error", GLU_ERROR,
       [] { gluNurbsProperty(new_nurbs_renderer(), 0, 0); }},
      {"NURBS renderer, an out-of-order gluEndSurface", GLU_ERROR,
       [] { gluEndSurface(new_nurbs_renderer()); }},
      {"NURBS renderer, a curve without geometry", GLU_ERROR,
       [] {
         GLUnurbsObj* nurbs = new_nurbs_renderer();
         gluBeginCurve(nurbs);
         gluEndCurve(nurbs);
       }},
      {"NURBS renderer, bad knots found in gluEndCurve", GLU_ERROR,
       [] {
         GLUnurbsObj* nurbs = new_nurbs_renderer();
         gluBeginCurve(nurbs);
         // Four knots of order 1 ask for three points, hence nine floats. The knots 0 and 1 both
         // occur twice, more often than order 1 allows.
         gluNurbsCurve(nurbs, 4, knots, 3, points, 1, GL_MAP1_VERTEX_3);
         gluEndCurve(nurbs);
       }},
  };
  Scene scene(8, 8);
  for (const auto& c : cases) {
    deletion = {};
    deletion.in = c.in;
    c.calls();
    // Without this, a case whose callback never came would pass with no late calls.
    EXPECT_TRUE(deletion.done) << c.name;
    EXPECT_EQ(deletion.calls_after, 0) << c.name;
  }
  // Drops the last deleter, which still holds the pointer to a freed object.
  deletion = {};
}

}  // namespace
