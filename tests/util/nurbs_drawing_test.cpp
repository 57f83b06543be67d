/*
 * Compares what GLU's NURBS renderer draws with splines evaluated independently, and checks how
 * many steps it takes, what it culls, how patches with unequal steps meet and what it refuses. The
 * usual path is to build maps, set the sampling, call drawn and inspect the lines or polygons fed
 * back. Points are given in window coordinates, so feedback can be compared with a spline's value
 * without a transformation. Two tests go below the GLU interface and call the strip and sampling
 * code directly.
 */
#include <cmath>
#include <random>
#include <set>

#include "tests/util/nurbs.h"
#include "util/nurbs/sampling.h"
#include "util/nurbs/seams.h"

namespace {

using testing::FloatNear;
using testing::Pointwise;

using NurbsCurve = NurbsTest;
using NurbsSurface = NurbsTest;

// Seeded with the count, so each run gets the same values, and so do two maps of equal count and
// range.
Floats scattered(int count, GLfloat low, GLfloat high) {
  std::mt19937 random(count);
  Floats values(count);
  for (GLfloat& value : values) value = low + (high - low) * GLfloat(random() % 1000) / 1000;
  return values;
}

// Points scattered over the window, with weights from 0.5 to 2 if there are 4 components.
Floats scattered_vertices(int count, int dim) {
  Floats points = scattered(count * dim, 10, 240);
  for (int i = 0; i < count; ++i) {
    GLfloat* point = &points[i * dim];
    point[2] = 0.5f;
    if (dim == 3) continue;
    // Takes 10 to 0.5625 and 240 to 2. The coordinates are then multiplied by the weight, because
    // division by w must bring the point back into the window.
    point[3] = 0.5f + point[3] / 160;
    for (int k = 0; k < 3; ++k) point[k] *= point[3];
  }
  return points;
}

Spline curve_on(const Basis& basis, int dim = 3) {
  const GLenum type = dim == 3 ? GL_MAP1_VERTEX_3 : GL_MAP1_VERTEX_4;
  return {type, dim, scattered_vertices(basis.points(), dim), basis};
}

Spline colors_on(const Basis& basis) {
  return {GL_MAP1_COLOR_4, 4, scattered(basis.points() * 4, 0, 1), basis};
}

void expect_at(const FedVertex& vertex, const Floats& point) {
  const GLfloat w = point.size() == 4 ? point[3] : 1;
  EXPECT_THAT(vertex.position, Pointwise(FloatNear(0.01f), {point[0] / w, point[1] / w}));
}

// ---- Curves ----

TEST_F(NurbsCurve, FollowsTheSplineAndItsColorsBetweenTheirCommonKnots) {
  const Basis triple = {4, {0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1}};
  const struct {
    Basis geometry, color;
    // Where segments meet: the distinct knots of both maps inside the range they share. An order 4
    // curve on the knots 0 to 8 has five points and so runs from knot 3 to knot 5. Knots as close
    // as 0.5 and 0.5000005 count as one. Maps without a common range leave a single break and
    // hence no line.
    std::vector<double> breaks;
  } cases[] = {
      {kCubic, {}, {0, 1}},
      {{4, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {}, {3, 4, 5}},
      {{3, {-1, 0, 0.25f, 1, 1, 4, 5, 9}}, {}, {0.25, 1, 4}},
      {{3, {0, 0, 0, 1, 1, 1, 1}}, kLinear, {0, 1}},
      {{4, {0, 0, 0, 0, 0.5f, 0.5000005f, 1, 1, 1, 1}}, {}, {0, 0.5, 1}},
      {kLinear, triple, {0, 0.5, 1}},
      {triple, kLinear, {0, 0.5, 1}},
      {{3, {0, 0, 0, 1, 2, 3, 3, 3}}, {2, {0, 0.5f, 1.5f, 2.5f, 3}}, {0.5, 1, 1.5, 2, 2.5}},
      {kLinear, {2, {2, 2, 3, 3}}, {0}},
  };
  // Counted for each segment, however long it is: the one from 1 to 4 gets four lines, just like
  // the one from 0.25 to 1.
  set_steps(4);
  for (const auto& c : cases) {
    for (const int dim : {3, 4}) {
      SCOPED_TRACE(&c - cases);
      std::vector<Spline> maps = {curve_on(c.geometry, dim)};
      if (c.color.order) maps.push_back(colors_on(c.color));
      const std::vector<Primitive> lines = drawn(maps);
      ASSERT_EQ(lines.size(), 4 * (c.breaks.size() - 1));
      for (size_t i = 0; i < 2 * lines.size(); ++i) {
        const size_t line = i / 2, end = i % 2, segment = line / 4;
        const double u = std::lerp(c.breaks[segment], c.breaks[segment + 1], (line % 4 + end) / 4.);
        expect_at(lines[line][end], maps[0].at(u));
        // Feedback gives a line the colour of its second vertex.
        if (!c.color.order || end == 0) continue;
        EXPECT_THAT(lines[line][end].color, Pointwise(FloatNear(0.005f), maps[1].at(u)));
      }
    }
  }
}

TEST_F(NurbsCurve, RationalCircleIsRound) {
  Spline circle = {GL_MAP1_VERTEX_4, 4, {}, {3, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}}};
  for (int i = 0; i < 9; ++i) {
    // Points are 45 degrees apart. The odd ones are corners of the square around the circle, 100 /
    // w = 141.4 from its centre; multiplied by w that is 100 again, so one formula serves all
    // nine.
    const GLfloat w = i % 2 ? std::sqrt(0.5f) : 1, angle = GLfloat(i) * std::atan(1.0f);
    circle.points.insert(circle.points.end(),
                         {128 * w + 100 * std::cos(angle), 128 * w + 100 * std::sin(angle), 0, w});
  }
  const auto radius = [](GLfloat x, GLfloat y) { return std::hypot(x - 128, y - 128); };
  set(GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
  for (const GLfloat tolerance : {0.5f, 0.05f}) {
    set(GLU_PARAMETRIC_TOLERANCE, tolerance);
    GLfloat worst = 0;
    for (const Primitive& line : drawn({circle})) {
      const Floats &a = line[0].position, &b = line[1].position;
      EXPECT_NEAR(radius(a[0], a[1]), 100, 0.001);
      // A chord strays furthest from its arc near the middle, and the gap there is the error that
      // the tolerance limits.
      worst = std::max(worst, 100 - radius((a[0] + b[0]) / 2, (a[1] + b[1]) / 2));
    }
    // The upper bound leaves a fifth of slack. The lower one fails if the circle is cut much finer
    // than the tolerance asks.
    EXPECT_THAT(worst, testing::AllOf(testing::Gt(tolerance / 2), testing::Lt(tolerance * 1.2f)));
  }
}

TEST_F(NurbsCurve, MapsThatCannotBreakAlikeAreRefused) {
  // The colour's middle knot is 0.8 millionths away from each of two geometry knots that are 1.6
  // millionths apart, so it cannot stand for both.
  EXPECT_TRUE(drawn({curve_on({2, {0, 0, 0.5f, 0.5000016f, 1, 1}}),
                     colors_on({2, {0, 0, 0.5000008f, 1, 1}})})
                  .empty());
  EXPECT_EQ(errors(), Codes{GLU_NURBS_ERROR32});
}

TEST_F(NurbsCurve, LongCurveNeedsOnlyLinearMemory) {
  Basis basis = {4, Floats(30004)};
  for (size_t i = 0; i < basis.knots.size(); ++i) basis.knots[i] = GLfloat(i);
  set_steps(1);
  // 30004 knots of order 4 make 30000 points and 29997 segments of one step. A table of points
  // against knots would need some 900 million entries. At 23 floats a line, the output still fits
  // the feedback buffer.
  EXPECT_EQ(drawn({curve_on(basis)}).size(), 29997u);
}

TEST_F(NurbsCurve, StepsFollowTheSamplingMethod) {
  // 120 pixels long, so steps of at most 50 pixels make 2.4, rounded up to 3.
  const Floats straight = {10, 10, 0, 1, 50, 10, 0, 1, 90, 10, 0, 1, 130, 10, 0, 1};
  const Floats collapsed(16, 1);
  // The second point has weight 0 and thus no place in the window; it must not upset the count.
  const Floats weightless = {10, 10, 0, 1, 9, 9, 0, 0, 90, 10, 0, 1, 130, 10, 0, 1};
  const struct {
    GLenum method, property;
    GLfloat value;
    Floats points;
    // One segment, so lines and steps are equal in number. Extreme settings end at 1 or at 16384.
    // The case with GLU_V_STEP shows that a curve ignores it and keeps the default of 100 steps in
    // u, so it must stand before the cases that set GLU_U_STEP.
    size_t steps;
  } cases[] = {
      {GLU_PATH_LENGTH, GLU_SAMPLING_TOLERANCE, 50, straight, 3},
      {GLU_PATH_LENGTH, GLU_SAMPLING_TOLERANCE, 50, collapsed, 1},
      {GLU_PATH_LENGTH, GLU_SAMPLING_TOLERANCE, 50, weightless, 3},
      {GLU_PATH_LENGTH, GLU_SAMPLING_TOLERANCE, INFINITY, straight, 1},
      {GLU_PATH_LENGTH, GLU_SAMPLING_TOLERANCE, 1e-30f, straight, 16384},
      {GLU_PARAMETRIC_ERROR, GLU_PARAMETRIC_TOLERANCE, 0.5f, straight, 4},
      {GLU_PARAMETRIC_ERROR, GLU_PARAMETRIC_TOLERANCE, 0.5f, collapsed, 4},
      {GLU_PARAMETRIC_ERROR, GLU_PARAMETRIC_TOLERANCE, 1e-30f, weightless, 16384},
      {GLU_DOMAIN_DISTANCE, GLU_V_STEP, 7, straight, 100},
      {GLU_DOMAIN_DISTANCE, GLU_U_STEP, 0.5f, straight, 1},
      {GLU_DOMAIN_DISTANCE, GLU_U_STEP, 2e9f, straight, 16384},
  };
  for (const auto& c : cases) {
    set(GLU_SAMPLING_METHOD, GLfloat(c.method));
    set(c.property, c.value);
    EXPECT_EQ(drawn({{GL_MAP1_VERTEX_4, 4, c.points, kCubic}}).size(), c.steps) << &c - cases;
  }
}

TEST_F(NurbsCurve, LoadedMatricesDecideStepsAndCullingEvenInADisplayList) {
  // The loaded view takes x to 100 + 2x and shows x from 0 to 100: the last segment is outside.
  const GLfloat model[16] = {0.02f, 0, 0, 0, 0, 0.02f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const GLfloat proj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
  const GLint viewport[4] = {100, 100, 200, 200};
  const Spline path = {
      GL_MAP1_VERTEX_3, 3, {10, 9, 0, 70, 9, 0, 110, 9, 0, 120, 9, 0}, {2, {0, 0, 1, 2, 3, 3}}};
  gluLoadSamplingMatrices(nurbs, model, proj, viewport);
  set(GLU_CULLING, GL_TRUE);
  // Matrices are still loaded automatically, so the real view counts and not the one given above:
  // 60, 40 and 10 pixels, at up to 50 a step.
  EXPECT_EQ(drawn({path}).size(), 2u + 1 + 1);

  set(GLU_AUTO_LOAD_MATRIX, GL_FALSE);
  // Steps and culling are settled while the list is compiled, from the loaded matrices alone.
  glNewList(1, GL_COMPILE);
  define({path});
  glEndList();
  // A token and two pairs of coordinates.
  const size_t floats_per_line = 5;
  // In the loaded view the first two segments are 120 and 80 pixels long, hence 3 and 2 steps, and
  // the third is culled.
  EXPECT_EQ(feedback_of(GL_2D, [] { glCallList(1); }).size(), (3 + 2) * floats_per_line);
}

TEST_F(NurbsCurve, ALoadedViewportIsLimitedLikeTheRealOne) {
  const GLfloat identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Taken as it stands, this width would need 334 steps of 300 pixels; limited to 1600 it needs 6.
  const GLint viewport[4] = {0, 0, 100000, 10};
  gluLoadSamplingMatrices(nurbs, identity, identity, viewport);
  set(GLU_AUTO_LOAD_MATRIX, GL_FALSE);
  set(GLU_SAMPLING_TOLERANCE, 300);
  // As long as the viewport is wide, which is at most 1600.
  EXPECT_EQ(drawn({{GL_MAP1_VERTEX_3, 3, {1, 1, 0, 3, 1, 0}, kLinear}}).size(), 6u);
}

// ---- Surfaces ----

TEST_F(NurbsSurface, FollowsItsFourMapsAndRestoresTheState) {
  // The four maps share the unit square but break at different knots, in s at 0.25 and 0.75 and in
  // t at 0.5 and 0.75, so the renderer has to unite them.
  const Basis s = {4, {0, 0, 0, 0, 0.25f, 1, 1, 1, 1}}, t = {3, {-2, -1, 0, 0.5f, 1, 2, 3}};
  const Basis bent = {2, {0, 0, 0.75f, 1, 1}};
  const Spline geometry = {GL_MAP2_VERTEX_4, 4, scattered_vertices(5 * 4, 4), s, t};
  const Spline color = {GL_MAP2_COLOR_4, 4, scattered(3 * 4 * 4, 0, 1), bent, kCubic};
  const Spline normal = {GL_MAP2_NORMAL, 3, scattered(2 * 3 * 3, 0, 1), kLinear, bent};
  // Each vertex carries its own parameters as texture coordinates.
  const Spline uv = {GL_MAP2_TEXTURE_COORD_2, 2, {0, 0, 0, 1, 1, 0, 1, 1}, kLinear, kLinear};

  // Lit, the colour is the default material's 0.8 times the normal's z.
  const GLfloat black[4] = {0, 0, 0, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
  // OpenGL prefers this texture map to the one with two coordinates, so the renderer has to switch
  // it off while drawing and on again afterwards.
  for (const GLenum capability : {GL_LIGHT0, GL_MAP2_TEXTURE_COORD_4}) glEnable(capability);

  for (const GLenum method : {GLU_PATH_LENGTH, GLU_PARAMETRIC_ERROR}) {
    const bool lit = method == GLU_PATH_LENGTH;
    (lit ? glEnable : glDisable)(GL_LIGHTING);
    set(GLU_SAMPLING_METHOD, GLfloat(method));
    double area = 0;
    for (const Primitive& polygon : drawn({geometry, color, normal, uv})) {
      for (size_t i = 0; i < polygon.size(); ++i) {
        const Floats &p = polygon[i].texture, &q = polygon[(i + 1) % polygon.size()].texture;
        // The area in the parameter plane, positive for clockwise polygons. A patch that is
        // missing, drawn twice or turned over would move the sum away from the unit square's 1.
        area += (q[0] * p[1] - p[0] * q[1]) / 2;
        expect_at(polygon[i], geometry.at(p[0], p[1]));
        const GLfloat red = lit ? 0.8f * normal.at(p[0], p[1])[2] : color.at(p[0], p[1])[0];
        ASSERT_NEAR(polygon[i].color[0], red, 0.01);
      }
    }
    EXPECT_NEAR(area, 1, 1e-4);
  }
  EXPECT_EQ(get_int(GL_FRONT_FACE), GL_CCW);
  EXPECT_FALSE(glIsEnabled(GL_MAP2_VERTEX_4));
  EXPECT_TRUE(glIsEnabled(GL_MAP2_TEXTURE_COORD_4));
}

// Two by two flat patches, whose boundary lines lean in or out so that their lengths differ.
Spline leaning_sheet(GLfloat s_lean, GLfloat t_lean) {
  const Basis halves = {2, {0, 0, 1, 2, 2}};
  Spline sheet = {GL_MAP2_VERTEX_3, 3, {}, halves, halves};
  for (const GLfloat i : {-1.0f, 0.0f, 1.0f}) {
    for (const GLfloat j : {-1.0f, 0.0f, 1.0f}) {
      // The lean is nothing on the middle lines and full on the outer ones: with s_lean at -30,
      // points are 80 apart in x where j is 0 and 50 apart where j is -1 or 1.
      sheet.points.insert(sheet.points.end(), {128 + i * (80 + s_lean * std::fabs(j)),
                                               128 + j * (80 + t_lean * std::fabs(i)), 0.5f});
    }
  }
  return sheet;
}

using Point = std::pair<long, long>;
using Edge = std::pair<Point, Point>;

Edge edge_of(const Primitive& primitive, size_t i) {
  const auto snapped = [](const FedVertex& v) {
    // Rounded to about a seventh of a pixel, so that a point computed for two neighbouring
    // polygons gives one key in spite of small errors.
    return Point{std::lround(v.position[0] * 7.31), std::lround(v.position[1] * 7.31)};
  };
  return {snapped(primitive[i]), snapped(primitive[(i + 1) % primitive.size()])};
}

TEST_F(NurbsSurface, UnequalEdgesAreStitchedWithoutCracksOrOverlaps) {
  // A boundary of lean -30 is 50 long and the inner lines 80; with the other lean, 58 and 80.
  const struct {
    GLfloat s_lean, t_lean, tolerance;
    // Eight patch sides form the boundary. At 15 pixels a step, a side of 80 takes 6 steps, one of
    // 50 takes 4, and one of 58 takes 4; the last takes 1 step at 60 and 9 at 7.
    size_t boundary_steps;
  } cases[] = {
      {0, 0, 15, 8 * 6},     {-30, 0, 15, 4 * 4 + 4 * 6}, {0, -30, 15, 4 * 6 + 4 * 4},
      {-30, -30, 15, 8 * 4}, {-30, -30, 60, 8 * 1},       {-30, -30, 7, 8 * 9},
  };
  // A polygon turned over is then dropped, and its neighbours' edges lack their partners.
  glEnable(GL_CULL_FACE);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Spline sheet = leaning_sheet(c.s_lean, c.t_lean);
    set(GLU_SAMPLING_TOLERANCE, c.tolerance);
    set(GLU_DISPLAY_MODE, GLU_FILL);
    std::set<Edge> edges;
    for (const Primitive& polygon : drawn({sheet})) {
      for (size_t i = 0; i < polygon.size(); ++i) {
        // Two polygons that travel an edge in the same direction lie on the same side of it and
        // overlap.
        EXPECT_TRUE(edges.insert(edge_of(polygon, i)).second);
      }
    }

    // Every inner edge is travelled once in each direction.
    std::set<Edge> boundary;
    for (const auto& [from, to] : edges) {
      // Put in a fixed order, since the outline may travel the edge either way.
      if (!edges.contains({to, from})) boundary.insert(std::minmax(from, to));
    }
    EXPECT_EQ(boundary.size(), c.boundary_steps);

    // The outline has the whole boundary, and no line that the filled form lacks.
    set(GLU_DISPLAY_MODE, GLU_OUTLINE_POLYGON);
    for (const Primitive& line : drawn({sheet})) {
      const auto [from, to] = edge_of(line, 0);
      EXPECT_TRUE(edges.contains({from, to}) || edges.contains({to, from}));
      boundary.erase(std::minmax(from, to));
    }
    EXPECT_TRUE(boundary.empty());
  }
}

// Five grid steps against three on the edge: the fans take one, two and two.
TEST_F(NurbsSurface, AStripSharesTheGridStepsOutAmongTheEdgeSteps) {
  const GLfloat sheet[] = {0, 0, 0, 0, 40, 0, 150, 0, 0, 150, 40, 0};
  glMap2f(GL_MAP2_VERTEX_3, 0, 1, 6, 2, 0, 1, 3, 2, sheet);
  glEnable(GL_MAP2_VERTEX_3);
  // Grid points are 150 / 5 = 30 apart along the strip, and the edge points, in three steps, 50
  // apart.
  glMapGrid2f(5, 0, 1, 4, 0, 1);
  const Floats fed = feedback_of(GL_2D, [] { tesselate_strip_s(GL_FILL, 0, 5, 1, 0, 3, 0, 3); });

  // A triangle is a token, a count and three pairs.
  Floats xs;
  for (size_t at = 0; at < fed.size(); at += 8) {
    xs.insert(xs.end(), {fed[at + 2], fed[at + 4], fed[at + 6]});
  }
  // One triangle for each step on either side, 5 + 3 = 8. The fan about 0 takes the grid step to
  // 30, the one about 50 those to 60 and 90, and the one about 100 those to 120 and 150; between
  // fans, a triangle covers the edge step.
  const Floats expected = {0,   0,  30,  0,   30,  50,                  //
                           50,  30, 60,  50,  60,  90,  50,  90,  100,  //
                           100, 90, 120, 100, 120, 150, 100, 150, 150};
  EXPECT_THAT(xs, Pointwise(FloatNear(0.01f), expected));
}

TEST_F(NurbsSurface, CullingDropsPatchesWithNoControlPointInView) {
  // The first patch has a corner in the window; the second only crosses it.
  const Spline band = {GL_MAP2_VERTEX_3,
                       3,
                       {9, 9, 0, 9, 300, 0, 99, -9, 0, 99, 300, 0, 300, -9, 0, 300, 300, 0},
                       {2, {0, 0, 1, 2, 2}},
                       kLinear};
  for (const bool culling : {false, true}) {
    glClear(GL_COLOR_BUFFER_BIT);
    set(GLU_CULLING, culling);
    define({band});
    EXPECT_EQ(scene.pixel(50, 128), kWhite);
    EXPECT_EQ(scene.pixel(200, 128), culling ? kClear : kWhite);
  }
}

TEST_F(NurbsSurface, StepsAreTakenAsGivenButAtLeastOne) {
  const Spline square = {
      GL_MAP2_VERTEX_3, 3, {9, 9, 0, 9, 99, 0, 99, 9, 0, 99, 99, 0}, kLinear, kLinear};
  // v + 1 rows of u lines and u + 1 columns of v lines: 1 by 100 steps give 101 + 200 = 301.
  const auto outline_lines = [](size_t u, size_t v) { return u * (v + 1) + v * (u + 1); };
  set(GLU_DISPLAY_MODE, GLU_OUTLINE_POLYGON);
  set_steps(0.5f, 100);
  EXPECT_EQ(drawn({square}).size(), outline_lines(1, 100));
  set_steps(3000, 2);
  EXPECT_EQ(drawn({square}).size(), outline_lines(3000, 2));

  // Its t range, 2 to 3, misses the square's 0 to 1, so no patch remains. That is no error: the
  // fixture finds none reported.
  const Spline elsewhere = {GL_MAP2_INDEX, 1, Floats(4), kLinear, {2, {2, 2, 3, 3}}};
  EXPECT_TRUE(drawn({square, elsewhere}).empty());
}

TEST_F(NurbsSurface, TheLimitOnStepsFallsOnlyForAHugeMesh) {
  const struct {
    GLint patches_a_side;
    GLfloat u_step, v_step;
    // Two patches of 1024 steps and eight of 256 both make 2048 steps a side, or 2^22 cells. A
    // mesh of 8 * 999 by 8 * 9 cells is smaller and keeps the steps asked for, while 99 patches a
    // side still get 128 each.
    GLint u_steps;
  } cases[] = {{1, 2e9f, 2, 16384},
               {2, 2e9f, 2e9f, 1024},
               {8, 2e9f, 2e9f, 256},
               {8, 999, 9, 999},
               {99, 500, 500, 128}};
  for (const auto& c : cases) {
    new_ctrl ctrl;
    // Nothing but the patch counts is filled in, which is enough because set_steps selects
    // sampling by domain distance, where the control points play no part.
    ctrl.patches = {c.patches_a_side, c.patches_a_side};
    patch_steps s_counts, t_counts;
    set_steps(c.u_step, c.v_step);
    glu_do_sampling_uv(nurbs, &ctrl, &s_counts, &t_counts);
    EXPECT_EQ(s_counts[0].max, c.u_steps);
  }
}

}  // namespace
