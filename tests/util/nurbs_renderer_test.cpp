/*
 * Drives GLU's NURBS calls with bad property values, calls out of order, unusable knots and
 * failing allocations, and checks which error codes come back and whether anything is drawn. The
 * tests work on the renderer that their fixture holds as `nurbs`; set(), define() and drawn() feed
 * it, and errors() hands over the codes gathered so far. The loops count on errors() starting
 * afresh after each call, since each case lists its own codes alone.
 */
#include <cmath>

#include "tests/support/allocation.h"
#include "tests/util/nurbs.h"

namespace {

using NurbsRenderer = NurbsTest;

// Numbers count from 1, so nurbs_error(1) is GLU_NURBS_ERROR1 itself and nurbs_error(7) lies six
// above it.
GLenum nurbs_error(int number) { return GLU_NURBS_ERROR1 + number - 1; }

TEST_F(NurbsRenderer, PropertiesKeepTheLastGoodValue) {
  // The rows share one renderer and run in order, so a refused value must leave what an earlier
  // row stored: 1.7 is kept as 1, NAN and -1e30 leave that 1, and 0x1p32 then turns it to 0.
  // Moving a row can change what later rows should expect.
  const struct {
    GLenum property;
    GLfloat value;
    Codes errors;
    GLfloat after;
  } cases[] = {
      {GLU_CULLING, 2, {GLU_INVALID_ENUM}, 0},
      {GLU_CULLING, 1.7f, {}, 1},
      {GLU_CULLING, NAN, {GLU_INVALID_ENUM}, 1},
      {GLU_CULLING, -1e30f, {GLU_INVALID_ENUM}, 1},
      {GLU_CULLING, 0x1p32f, {}, 0},
      {GLU_AUTO_LOAD_MATRIX, INFINITY, {GLU_INVALID_ENUM}, 1},
      {GLU_AUTO_LOAD_MATRIX, -0.5f, {}, 0},
      {GLU_SAMPLING_TOLERANCE, 0, {GLU_INVALID_VALUE}, 50},
      {GLU_SAMPLING_TOLERANCE, NAN, {GLU_INVALID_VALUE}, 50},
      {GLU_SAMPLING_TOLERANCE, 2.5f, {}, 2.5f},
      {GLU_DISPLAY_MODE, GL_LINE, {GLU_INVALID_ENUM}, GLU_FILL},
      {GLU_DISPLAY_MODE, GLU_OUTLINE_POLYGON, {}, GLU_OUTLINE_POLYGON},
      // These cannot be read back: the last error is that of the query.
      {GLU_U_STEP, 0.5f, {GLU_INVALID_ENUM}, -1},
      {GLU_V_STEP, 0x1p31f, {GLU_INVALID_VALUE, GLU_INVALID_ENUM}, -1},
      {GLU_PARAMETRIC_TOLERANCE, -1, {GLU_INVALID_VALUE, GLU_INVALID_ENUM}, -1},
      {GLU_SAMPLING_METHOD, GLU_FILL, {GLU_INVALID_ENUM, GLU_INVALID_ENUM}, -1},
      {GLU_V_STEP + 1, 1, {GLU_NURBS_ERROR26, GLU_INVALID_ENUM}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    set(c.property, c.value);
    // A query that fails is expected to leave this -1 alone, which is what the rows with -1 as
    // their last value check.
    GLfloat value = -1;
    gluGetNurbsProperty(nurbs, c.property, &value);
    EXPECT_EQ(errors(), c.errors);
    EXPECT_EQ(value, c.after);
  }
}

TEST_F(NurbsRenderer, PrintsItsNotesAndUnclaimedErrors) {
  gluNurbsCallback(nurbs, GLU_ERROR, nullptr);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  set(GLU_DISPLAY_MODE, GLU_OUTLINE_PATCH);
  // The surface has neither knots nor points, yet the one message expected is about the trim still
  // open at gluEndSurface.
  gluBeginSurface(nurbs);
  gluNurbsSurface(nurbs, 0, nullptr, 0, nullptr, 0, 0, nullptr, 0, 0, GL_MAP2_VERTEX_3);
  gluBeginTrim(nurbs);
  gluEndSurface(nurbs);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "NURBS error 100262 endtrim() must precede endsurface()\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "NURBS, for the moment, can display only in POLYGON mode\n"
            "NURBS - trimming not supported yet\n");

  // Only a lambda without captures converts to a plain function pointer, so the code has to land
  // in a static.
  static GLenum received;
  void (*callback)(GLenum) = [](GLenum code) { received = code; };
  // GLU_EDGE_FLAG is no selector for a NURBS renderer. The callback is expected to be installed
  // all the same, since it is the one that hears of the refusal.
  gluNurbsCallback(nurbs, GLU_EDGE_FLAG, reinterpret_cast<GLUfuncptr>(callback));
  EXPECT_EQ(received, GLenum(GLU_INVALID_ENUM));
}

// ( ) bracket a curve, { } a surface and [ ] a trim. v and V give the geometry of a curve and of a
// surface, n and N their normals, t and p trimming curves, and P one of a wrong type.
void play(GLUnurbsObj* nurbs, char call) {
  // Four knots at order 2 leave 4 - 2 = 2 control points in a direction. A curve takes the first
  // two points; a surface, with strides 6 and 3, takes all four as the corners of a square of side
  // 9.
  static GLfloat knots[] = {0, 0, 1, 1}, points[] = {0, 0, 0, 9, 0, 0, 0, 9, 0, 9, 9, 0};
  const auto curve = [&](GLenum type) { gluNurbsCurve(nurbs, 4, knots, 3, points, 2, type); };
  const auto surface = [&](GLenum type) {
    gluNurbsSurface(nurbs, 4, knots, 4, knots, 6, 3, points, 2, 2, type);
  };
  switch (call) {
    case '(': return gluBeginCurve(nurbs);
    case ')': return gluEndCurve(nurbs);
    case '{': return gluBeginSurface(nurbs);
    case '}': return gluEndSurface(nurbs);
    case '[': return gluBeginTrim(nurbs);
    case ']': return gluEndTrim(nurbs);
    case 'v': return curve(GL_MAP1_VERTEX_3);
    case 'n': return curve(GL_MAP1_NORMAL);
    case 't': return curve(GLU_MAP1_TRIM_2);
    case 'x': return curve(GL_MAP2_NORMAL);
    case 'V': return surface(GL_MAP2_VERTEX_3);
    case 'N': return surface(GL_MAP2_NORMAL);
    case 'X': return surface(GL_MAP1_NORMAL);
    case 'p': return gluPwlCurve(nurbs, 2, points, 3, GLU_MAP1_TRIM_3);
    case 'P': return gluPwlCurve(nurbs, 2, points, 3, GL_MAP1_VERTEX_3);
    case 'm': return gluNurbsProperty(nurbs, GLU_DISPLAY_MODE, GLU_FILL);
  }
}

TEST_F(NurbsRenderer, CallsOutOfOrderGiveTheirErrors) {
  // Chosen so that nurbs_error(kBadEnum) comes out as GLU_INVALID_ENUM, which lets the lists below
  // mix it with NURBS numbers.
  const int kBadEnum = GLU_INVALID_ENUM - GLU_NURBS_ERROR1 + 1;
  const struct {
    std::string calls;
    std::vector<int> errors;
    bool draws;
  } cases[] = {
      {")}[]vVpt", {7, 13, 15, 17, 10, 11, 19, 22}, false},
      {"(v({[]Vptmvxnn)", {6, 6, 15, 17, 11, 9, 22, 26, 8, kBadEnum}, true},
      {"{{[]vPXNpV}", {27, 15, 17, 10, 14, kBadEnum}, true},
      {"{V{]vVN}", {27, 17, 10, 8}, true},
      {"{V[{[VvtpPN]{]vV[]}", {16, 15, 8, 14, 27, 17, 10, 8}, true},
      {"(n))", {8, 7}, false},
      {"{N}}", {8, 13}, false},
      {"{V[}}", {12, 13}, false},
      {"{V(v)}", {13}, true},
      // No curve is left over for an end call that comes inside a surface.
      {"{V)}", {8, 13}, false},
      {"(v){)", {8}, true},
      {"(v}{)", {8, 8}, false},
  };
  // Sequences that open trims can print notes on stderr; they are captured and thrown away, as
  // only codes and drawing count here.
  testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    const auto play_all = [&] {
      for (const char call : c.calls) play(nurbs, call);
    };
    // Errors and drawing are independent: a sequence may report several faults and still leave
    // something in the feedback buffer.
    EXPECT_EQ(!feedback_of(GL_2D, play_all).empty(), c.draws) << c.calls;
    Codes expected;
    for (const int number : c.errors) expected.push_back(nurbs_error(number));
    EXPECT_EQ(errors(), expected) << c.calls;
  }
  testing::internal::GetCapturedStderr();
}

TEST_F(NurbsRenderer, BadKnotsAreRefusedInEveryMapAndDirection) {
  // A basis is an order with its knots, usable from knot[order - 1] to knot[count - order]. Order
  // 2 with 0 1 1 2 runs from 1 to 1, which is empty. In the last row 5e-7 passes for another 0, so
  // three equal knots meet an order that takes two.
  const std::pair<Basis, GLenum> cases[] = {
      {{-1, {0, 0, 1, 1}}, GLU_INVALID_VALUE},  {{1, {0, 1, 2}}, GLU_NURBS_ERROR1},
      {{31, Floats(62)}, GLU_NURBS_ERROR1},     {{4, {0, 1, 2, 3, 4}}, GLU_NURBS_ERROR2},
      {{2, {0, 1, 1, 2}}, GLU_NURBS_ERROR3},    {{4, {0, 1, 2, 3, 4, 5}}, GLU_NURBS_ERROR3},
      {{2, {0, 1, 0.5f, 2}}, GLU_NURBS_ERROR4}, {{2, {0, 1, INFINITY, INFINITY}}, GLU_NURBS_ERROR4},
      {{2, {NAN, 0, 1, 1}}, GLU_NURBS_ERROR4},  {{2, {0, 0, 5e-7f, 1, 1}}, GLU_NURBS_ERROR5},
  };
  const Floats points(12);
  for (const auto& [bad, error] : cases) {
    // The bad basis stands in turn in a curve's geometry, in an attribute beside sound geometry,
    // in a surface's first direction, and in the second direction of its normals.
    const std::vector<Spline> shapes[] = {
        {{GL_MAP1_VERTEX_3, 3, points, bad}},
        {{GL_MAP1_VERTEX_3, 3, points, kLinear}, {GL_MAP1_INDEX, 1, points, bad}},
        {{GL_MAP2_VERTEX_3, 3, points, bad, kLinear}},
        {{GL_MAP2_VERTEX_3, 3, points, kLinear, kLinear},
         {GL_MAP2_NORMAL, 3, points, kLinear, bad}},
    };
    for (const auto& shape : shapes) {
      EXPECT_TRUE(drawn(shape).empty());
      EXPECT_EQ(errors(), Codes{error}) << testing::PrintToString(bad.knots);
    }
  }
}

TEST_F(NurbsRenderer, ReportsTheFirstFaultOfAMap) {
  const Basis decreasing = {2, {0, 1, 0, 2}}, crowded = {2, {0, 0, 0, 1, 1}};
  // Each definition has more than one fault but gives one code. The crowded knots of the second
  // direction win over the decreasing ones of the first, the negative size over the missing
  // points, and the missing points over the knots.
  define({{GL_MAP2_VERTEX_3, 3, Floats(18), decreasing, crowded}});
  define({{GL_MAP1_VERTEX_3, -3, {}, decreasing}});
  define({{GL_MAP1_VERTEX_3, 3, {}, decreasing}});
  EXPECT_EQ(errors(), (Codes{GLU_NURBS_ERROR5, GLU_NURBS_ERROR34, GLU_NURBS_ERROR36}));
}

TEST_F(NurbsRenderer, EachFailedAllocationGivesOneReportAndNoDrawing) {
  const Floats points = {1, 1, 0, 1, 9, 0, 9, 1, 0, 9, 9, 0};
  const std::vector<Spline> shapes[] = {
      {{GL_MAP1_VERTEX_3, 3, points, kCubic}, {GL_MAP1_NORMAL, 3, points, kLinear}},
      {{GL_MAP2_VERTEX_3, 3, points, kLinear, kLinear},
       {GL_MAP2_INDEX, 1, points, kLinear, kCubic}},
  };
  for (const auto& shape : shapes) {
    // The allocations of glPushAttrib come first; a refused map makes only those.
    long pushes = 0;
    {
      const AllocationWatch watch;
      define({{shape[0].type, 3, {}, shape[0].s, shape[0].t}});
      pushes = watch.attempts();
      // Drops the code of the refused map, which would otherwise show up in the first comparison
      // below.
      errors();
    }
    // Each pass lets one more allocation through and fails the one after it. The first pass
    // without a failure has gone past the last allocation, and it must draw.
    for (long granted = pushes;; ++granted) {
      const AllocationWatch watch(granted, 1);
      const bool nothing_drawn = drawn(shape).empty();
      EXPECT_EQ(nothing_drawn, watch.failed());
      if (!watch.failed()) break;
      EXPECT_EQ(errors(), Codes{GLU_OUT_OF_MEMORY}) << granted;
    }
  }
  const AllocationWatch watch(0, 1);
  EXPECT_EQ(gluNewNurbsRenderer(), nullptr);
}

TEST_F(NurbsRenderer, RefusesASurfaceOfGigabytes) {
  Floats knots(1000);
  for (size_t i = 0; i < knots.size(); ++i) knots[i] = GLfloat(i);
  GLfloat point[4] = {};
  gluBeginSurface(nurbs);
  // Zero strides make every control point read the same `point`. Distinct knots give 1000 - 2 * 12
  // + 1 = 977 spans by 300 - 2 * 30 + 1 = 241; as separate patches of 12 by 30 points with four
  // floats each, that is about 1.36 GB.
  gluNurbsSurface(nurbs, 1000, knots.data(), 300, knots.data(), 0, 0, point, 12, 30,
                  GL_MAP2_VERTEX_4);
  gluEndSurface(nurbs);
  EXPECT_EQ(errors(), Codes{GLU_OUT_OF_MEMORY});
}

TEST_F(NurbsRenderer, FindsNoFaultWhereTheQueriesAnswerNothing) {
  set(GLU_CULLING, GL_TRUE);
  // Between glBegin and glEnd, GL refuses glGet calls and writes no result. That must surface as
  // GL's own error, read after glEnd, and not as a NURBS code blaming the map.
  glBegin(GL_POINTS);
  define({{GL_MAP1_VERTEX_3, 3, Floats(12), kCubic}});
  glEnd();
  EXPECT_EQ(errors(), Codes{});
  EXPECT_GL_ERROR(GL_INVALID_OPERATION);
}

}  // namespace
