/*
 * Checks how vertices between glBegin and glEnd become points, lines and faces, and how faces are
 * culled, outlined and offset. For the modes, reported_circle numbers each vertex, numbers_of
 * reads the numbers back, and expected_numbers is the simple model they must match. The tests of
 * faces draw small shapes and look at reported primitives, the picture or the depth buffer.
 * Expected positions are in window units: in a 4 by 4 scene, -1, 0 and 1 become 0, 2 and 4.
 */
#include <cmath>

#include "tests/geometry/reported.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Numbers = std::vector<std::vector<int>>;

// Vertices that zigzag around a circle, so that no face is without area. Each comes with its number
// as s and as its index.
std::vector<Reported> reported_circle(GLenum mode, int count) {
  return reported([=] {
    glBegin(mode);
    for (int i = 0; i < count; ++i) {
      glTexCoord1i(i);
      glIndexi(i);
      // The angle stays below 6 radians, less than a full turn, so the last vertex never meets the
      // first. With count 0 the loop body, and so the division, is not reached.
      const double radius = i % 2 ? 0.9 : 0.7, angle = 6.0 * i / count;
      glVertex2d(radius * std::cos(angle), radius * std::sin(angle));
    }
    glEnd();
  });
}

// For each primitive the numbers of its vertices, and then that of its provoking vertex.
Numbers numbers_of(const std::vector<Reported>& primitives) {
  Numbers all;
  for (const Reported& primitive : primitives) {
    auto& numbers = all.emplace_back();
    for (const ReportedVertex& v : primitive) numbers.push_back(int(v.texcoord[0]));
    // Under flat shading all corners of a primitive report the provoking vertex's index, so the
    // first corner is enough.
    numbers.push_back(int(primitive[0].index));
  }
  return all;
}

// What the mode draws when nothing cuts it into batches. A quad is reported as two triangles.
Numbers expected_numbers(GLenum mode, int count) {
  Numbers all;
  const auto quad = [&](int a, int b, int c, int d, int pv) {
    all.insert(all.end(), {{a, b, d, pv}, {b, c, d, pv}});
  };
  // Vertex i is taken as the one that completes a primitive. In a triangle strip, i = 2 gives 0,
  // 1, 2 and i = 3 gives 3, 2, 1, turned round to keep the winding.
  for (int i = 0; i < count; ++i) {
    if (mode == GL_POINTS) all.push_back({i, i});
    if (mode == GL_LINES && i % 2 == 1) all.push_back({i - 1, i, i});
    if ((mode == GL_LINE_STRIP || mode == GL_LINE_LOOP) && i >= 1) all.push_back({i - 1, i, i});
    // Also keeps i = 1 of a quad strip from naming vertices below 0.
    if (i < 2) continue;
    if (mode == GL_TRIANGLES && i % 3 == 2) all.push_back({i - 2, i - 1, i, i});
    if (mode == GL_TRIANGLE_STRIP) {
      all.push_back(i % 2 ? std::vector{i, i - 1, i - 2, i} : std::vector{i - 2, i - 1, i, i});
    }
    if (mode == GL_TRIANGLE_FAN) all.push_back({0, i - 1, i, i});
    if (mode == GL_POLYGON) all.push_back({0, i - 1, i, 0});
    if (mode == GL_QUADS && i % 4 == 3) quad(i - 3, i - 2, i - 1, i, i);
    if (mode == GL_QUAD_STRIP && i % 2 == 1) quad(i - 3, i - 2, i, i - 1, i);
  }
  // The closing line is provoked by vertex 0, where it ends. A loop of one vertex is expected to
  // give a line from that vertex to itself.
  if (mode == GL_LINE_LOOP && count > 0) all.push_back({count - 1, 0, 0});
  return all;
}

TEST(Assembly, EveryModeIsUnaffectedByTheBatchBoundary) {
  Scene scene(1024, 1024, GL_COLOR_INDEX);
  glShadeModel(GL_FLAT);
  for (GLenum mode = GL_POINTS; mode <= GL_POLYGON; ++mode) {
    for (int count : {0, 1, 2, 7, 480, 481, 958, 1001}) {
      EXPECT_EQ(numbers_of(reported_circle(mode, count)), expected_numbers(mode, count))
          << "mode " << mode << ", " << count << " vertices";
    }
  }
}

TEST(Assembly, OnlySeparateLinesRestartTheStipple) {
  Scene scene(4, 4);
  for (const auto& [mode, token] :
       {std::pair{GL_LINES, GL_LINE_RESET_TOKEN}, {GL_LINE_STRIP, GL_LINE_TOKEN}}) {
    const Floats values = feedback_of(GL_2D, [mode = mode] {
      draw(mode, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    });
    // Each line takes five values, a token and two pairs of x and y, so the second token is at 5.
    EXPECT_EQ(values.at(0), GL_LINE_RESET_TOKEN);
    EXPECT_EQ(values.at(5), token);
  }
}

// The first batch lies wholly beyond the right plane, and the last vertex within the view.
TEST(Assembly, VerticesCarriedOutOfAHiddenBatchAreStillLitAndTextured) {
  Scene scene(4, 4);
  light_from_the_viewer({1, 1, 1, 1});
  glMatrixMode(GL_TEXTURE);
  glTranslatef(5, 0, 0);
  for (GLenum mode :
       {GL_LINE_STRIP, GL_LINE_LOOP, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_POLYGON}) {
    // Blue is set first and replaced by green inside glBegin, so a vertex lit with an outdated
    // material would show.
    set_material(GL_DIFFUSE, {0, 0, 1, 1});
    const auto primitives = reported([mode] {
      glBegin(mode);
      set_material(GL_DIFFUSE, {0, 1, 0, 1});
      for (int i = 0; i < 480; ++i) glVertex2f(2, i % 2 ? 0.5 : -0.5);
      glVertex2f(0, 0);
      glEnd();
    });
    EXPECT_THAT(primitives, SizeIs(mode == GL_LINE_LOOP ? 2 : 1)) << mode;
    for (const Reported& primitive : primitives) {
      for (const ReportedVertex& v : primitive) {
        EXPECT_EQ(v.color, kGreen) << mode;
        EXPECT_EQ(v.texcoord[0], 5) << mode;
      }
    }
  }
}

TEST(Assembly, ALastBatchOutsideAUserPlaneKeepsWhatItsCarriedVerticesShow) {
  Scene scene(4, 4);
  // Keeps x <= 0. The last line runs from x = -0.5 to 0.5 and is cut at 0, so it is reported from
  // column 1 to 2.
  enable_clip_plane(0, {-1, 0, 0, 0});
  std::vector<std::array<GLfloat, 3>> points(480, {-0.5, 0, 0});
  points.push_back({0.5, 0, 0});
  EXPECT_THAT(positions(reported(GL_LINE_STRIP, points)).back(), ElementsAre(1, 2, 2, 2));
}

// ---- Faces ----

const std::vector<std::array<GLfloat, 3>> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

TEST(Faces, CullingGoesByTheWindingInTheWindow) {
  const struct {
    GLenum front, cull;
    bool drawn;
  } cases[] = {{GL_CCW, GL_BACK, true},
               {GL_CCW, GL_FRONT, false},
               {GL_CW, GL_BACK, false},
               {GL_CW, GL_FRONT, true},
               {GL_CCW, GL_FRONT_AND_BACK, false}};
  Scene scene(4, 4);
  glEnable(GL_CULL_FACE);
  for (GLfloat size : {1.0f, 1.5f}) {  // whole, then clipped
    glScalef(size, size, 1);
    for (const auto& [front, cull, drawn] : cases) {
      glFrontFace(front);
      glCullFace(cull);
      for (GLenum mode : {GL_TRIANGLES, GL_QUADS, GL_POLYGON}) {
        EXPECT_EQ(reported(mode, kSquare).empty(), !drawn) << mode << " " << front << " " << cull;
      }
    }
  }
}

TEST(Faces, ClippedStripsKeepOneWinding) {
  Scene scene(4, 4);
  glEnable(GL_CULL_FACE);
  for (GLenum mode : {GL_TRIANGLE_STRIP, GL_QUAD_STRIP}) {
    glClear(GL_COLOR_BUFFER_BIT);
    // Both strips reach beyond the view and wind counterclockwise, so a piece whose winding
    // flipped in clipping would be culled and leave a hole.
    draw(mode, {{-2, 2, 0}, {-2, -2, 0}, {0, 2, 0}, {0, -2, 0}, {2, 2, 0}, {2, -2, 0}});
    EXPECT_THAT(scene.picture(), testing::Each("####"));
  }
}

TEST(Faces, OutlinesStartWithTheClosingEdgeAndHonourEdgeFlags) {
  Scene scene(4, 4);
  const auto second_unflagged = [](GLenum mode) {
    return positions(reported([mode] {
      glBegin(mode);
      for (int i = 0; i < 3; ++i) glEdgeFlag(i != 1), glVertex3fv(kSquare[i].data());
      glEnd();
    }));
  };
  glPolygonMode(GL_BACK, GL_POINT);
  glPolygonMode(GL_FRONT, GL_LINE);
  // The corners lie at (2, 2), (4, 2) and (4, 4). The second one's flag hides the edge from (4, 2)
  // to (4, 4), so the closing edge and the first edge remain. A fan ignores the flags.
  EXPECT_THAT(second_unflagged(GL_POLYGON), ElementsAre(Floats{4, 4, 2, 2}, Floats{2, 2, 4, 2}));
  EXPECT_THAT(second_unflagged(GL_TRIANGLE_FAN), SizeIs(3));
  // Now the triangle faces back and shows as points, without the unflagged corner.
  glFrontFace(GL_CW);
  EXPECT_THAT(second_unflagged(GL_TRIANGLES), ElementsAre(Floats{2, 2}, Floats{4, 4}));
}

TEST(Faces, APolygonWithoutAreaHasOnlyAnOutline) {
  Scene scene(4, 4);
  const std::vector<std::array<GLfloat, 3>> collinear = {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}};
  for (GLenum mode : {GL_TRIANGLES, GL_POLYGON}) {
    glPolygonMode(GL_FRONT, GL_LINE);
    // Only the mode of front faces is set, so the three lines also show that a face without area
    // counts as front.
    EXPECT_THAT(reported(mode, collinear), SizeIs(3));
    glPolygonMode(GL_FRONT, GL_FILL);
    EXPECT_THAT(reported(mode, collinear), IsEmpty());
  }
}

TEST(Faces, OffsetIsTheSteeperSlopeTimesTheFactorPlusTheUnits) {
  Scene scene(4, 4);
  use_window_coordinates();
  glEnable(GL_DEPTH_TEST);
  // The offset moves the second drawing farther away, where the default depth test would reject
  // it.
  glDepthFunc(GL_ALWAYS);
  glPolygonOffset(0.5, 100);
  // Depth rises by 1/16 of its range per column and by 1/8, or 8192 units, per row.
  const std::vector<std::array<GLfloat, 3>> ramp = {
      {0, 0, 0}, {4, 0, 0.25}, {4, 4, 0.75}, {0, 4, 0.5}};
  for (GLenum mode : {GL_TRIANGLES, GL_QUADS, GL_POLYGON}) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    draw(mode, ramp);
    const int plain = scene.depth(2, 0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    draw(mode, ramp);
    // 0.5 * 8192 + 100 = 4196, where the sum of both slopes would give 6244. The pixel lies in the
    // triangle of the first three corners, the only part that GL_TRIANGLES draws.
    EXPECT_NEAR(scene.depth(2, 0) - plain, 4196, 1) << mode;
  }
}

TEST(Faces, PointOffsetAppliesToCornersOfPolygonsWithAreaOnly) {
  Scene scene(4, 4);
  use_window_coordinates();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_POINT);
  glPolygonOffset(0, 100);
  glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
  // This triangle has no area and the last drawing is no polygon, so both must keep depth 0, while
  // the corners of the second triangle get the 100 units.
  draw(GL_TRIANGLES, {{0.5, 3.5, 0}, {1.5, 3.5, 0}, {2.5, 3.5, 0}});
  draw(GL_TRIANGLES, {{0.5, 0.5, 0}, {2.5, 0.5, 0}, {0.5, 2.5, 0}});
  draw(GL_POINTS, {{3.5, 1.5, 0}});
  EXPECT_EQ(scene.depth(0, 3), 0);
  EXPECT_EQ(scene.depth(0, 0), 100);
  EXPECT_EQ(scene.depth(3, 1), 0);
}

TEST(Faces, BadCallsAreRefused) {
  Scene scene(2, 2);
  GLubyte stipple[128] = {};
  expect_refused({
      {GL_INVALID_ENUM, "glCullFace", [] { glCullFace(GL_CW); }},
      {GL_INVALID_ENUM, "glFrontFace", [] { glFrontFace(GL_FRONT); }},
      {GL_INVALID_ENUM, "glPolygonMode(face)", [] { glPolygonMode(GL_LEFT, GL_LINE); }},
      {GL_INVALID_ENUM, "glPolygonMode(mode)", [] { glPolygonMode(GL_FRONT, GL_LINES); }},
  });
  expect_refused_inside_begin_end({
      {GL_INVALID_ENUM, "glCullFace", [] { glCullFace(GL_CW); }},
      {GL_INVALID_OPERATION, "glCullFace", [] { glCullFace(GL_FRONT); }},
      {GL_INVALID_OPERATION, "glFrontFace", [] { glFrontFace(GL_CW); }},
      {GL_INVALID_OPERATION, "glPolygonMode", [] { glPolygonMode(GL_FRONT, GL_LINE); }},
      {GL_INVALID_OPERATION, "glPolygonOffset", [] { glPolygonOffset(1, 1); }},
      {GL_INVALID_OPERATION, "glPolygonStipple", [&] { glPolygonStipple(stipple); }},
      {GL_INVALID_OPERATION, "glGetPolygonStipple", [&] { glGetPolygonStipple(stipple); }},
  });
  // The buffer still held zeros when glPolygonStipple was refused, so 0xFF shows that the call
  // changed nothing.
  glGetPolygonStipple(stipple);
  EXPECT_THAT(stipple, testing::Each(0xFF));
}

}  // namespace
