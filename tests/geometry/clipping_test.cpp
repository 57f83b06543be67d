/*
 * Checks how primitives are cut at the view planes and at user planes, and what the corners made
 * by a cut carry. Most tests draw a shape that crosses a plane at a known place and compare the
 * reported vertices with values worked out by hand; others look at the picture. The later ones
 * feed in non-finite, huge and random coordinates and polygons with many cuts, where the primitive
 * must be dropped or stay within the viewport.
 */
#include <cfloat>
#include <random>

#include "tests/geometry/reported.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Clipping, EachViewPlaneCutsLinesAndKeepsPointsThatLieOnIt) {
  Scene scene(2, 2);
  for (int axis = 0; axis < 3; ++axis) {
    for (GLfloat sign : {1.0f, -1.0f}) {
      const auto at = [&](GLfloat distance) {
        std::array<GLfloat, 3> point = {};
        point[axis] = sign * distance;
        return point;
      };
      EXPECT_THAT(reported(GL_POINTS, {at(1), at(1.0001f)}), SizeIs(1));
      EXPECT_THAT(reported(GL_LINES, {at(2), at(3)}), IsEmpty());
      // One segment enters the view and the other leaves it, so the start of the first and the end
      // of the second are new corners. The expression below turns window values back into -1 to 1.
      const auto lines = reported(GL_LINE_STRIP, {at(4), at(0), at(2)});
      for (const ReportedVertex& end : {lines.at(0)[0], lines.at(1)[1]}) {
        EXPECT_EQ((std::array{end.x - 1, end.y - 1, 2 * end.z - 1}), at(1));
      }
    }
  }
}

// Black at the two inner corners, and at (2, 0) what `paint_tip` sets.
void draw_tip_beyond_the_right(const std::function<void()>& paint_tip) {
  glBegin(GL_TRIANGLES);
  glColor4ub(0, 0, 0, 255);
  glIndexi(20);
  glTexCoord2f(0, 0);
  glVertex2f(0, 1);
  glVertex2f(0, -1);
  paint_tip();
  glVertex2f(2, 0);
  glEnd();
}

TEST(Clipping, NewCornersInterpolateTheirAttributes) {
  Scene scene(4, 4);
  // The plane x = 1 lies halfway to the tip, so a new corner gets half of both ends: 0 and 101
  // give 50. Texture coordinates 0, 0, 0, 1 and 4, 8, 2, 3 give 2, 4, 1, 2, reported as 1, 2, 0.5
  // after division by q.
  const auto paint = [] { glColor4ub(255, 101, 0, 0), glTexCoord4f(4, 8, 2, 3); };
  const auto triangles = reported([&] { draw_tip_beyond_the_right(paint); });
  EXPECT_THAT(positions(triangles),
              ElementsAre(Floats{4, 3, 2, 4, 2, 0}, Floats{4, 3, 2, 0, 4, 1}));
  EXPECT_EQ(triangles.at(0)[0].color, (Rgba{127, 50, 0, 127}));
  EXPECT_THAT(triangles[0][0].texcoord, ElementsAre(1, 2, 0.5, 2));

  // Flat shading takes the vertex that was cut off, except for corners drawn as points.
  glShadeModel(GL_FLAT);
  const auto green = [] { draw_tip_beyond_the_right([] { set_color(kGreen); }); };
  EXPECT_EQ(reported(green).at(0)[0].color, kGreen);
  glRectf(0, 0, 0, 0);  // so that the polygon mode is the only change
  glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
  glPointSize(3);
  green();
  EXPECT_EQ(scene.pixel(3, 1), (Rgba{0, 127, 0, 255}));
}

TEST(Clipping, NewCornersInterpolateAFallingIndex) {
  Scene scene(4, 4, GL_COLOR_INDEX);
  // Halfway from 20 down to 5 is 12.5, reported as 12.
  EXPECT_EQ(reported([] { draw_tip_beyond_the_right([] { glIndexi(5); }); }).at(0)[0].index, 12);
}

TEST(Clipping, NewCornersInterpolateTheSeparateSpecularColour) {
  Scene scene(2, 2);
  // The texture turns the primary colour black, so the green can only be the specular colour added
  // after it, carried by corners that clipping made.
  use_plain_texture({0, 0, 0, 255});
  light_from_the_viewer({0, 0, 0, 1});
  set_material(GL_SPECULAR, {0, 1, 0, 1});
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glRectf(-3, -3, 3, 3);
  EXPECT_THAT(scene.picture(), testing::Each("GG"));

  // Unlit vertices do not inherit it.
  glDisable(GL_LIGHTING);
  glRectf(-1, -1, 1, 1);
  EXPECT_EQ(scene.pixel(0, 0), (Rgba{0, 0, 0, 255}));
}

TEST(Clipping, UserPlanesAreSetInEyeSpaceAndCutBeforeTheProjection) {
  Scene scene(8, 4);
  use_window_coordinates();
  glTranslatef(2, 0, 0);
  // Under the translation this keeps eye x from 2 up. Loading the identity does not move the
  // plane, so columns 0 and 1 stay empty.
  enable_clip_plane(1, {1, 0, 0, 0});
  glLoadIdentity();
  enable_clip_plane(4, {0, -1, 0, 3});
  glRectf(-10, 1, 20, 10);
  EXPECT_EQ(scene.picture(), (Picture{"........", "..######", "..######", "........"}));
}

TEST(Clipping, UserPlanesTolerateALittleAndNeverExtendALine) {
  Scene scene(2, 2);
  enable_clip_plane(0, {0, 1, 0, 0});
  EXPECT_THAT(reported(GL_POINTS, {{0, -0.0008f, 0}, {0, -0.00081f, 0}}), SizeIs(1));
  // The first end is within the tolerance, the second is not. A cut at y = 0 would lie at -0.0007
  // / 0.0002 = -3.5 line lengths, before the start, so the line must shrink to its start.
  EXPECT_THAT(positions(reported(GL_LINES, {{0, -0.0007f, 0}, {0.1f, -0.0009f, 0}})),
              ElementsAre(floats_near({1, 0.9993f, 1, 0.9993f})));
}

TEST(Clipping, PrimitivesWithANonFiniteVertexAreDropped) {
  Scene scene(4, 4);
  const Floats wild_vertices[] = {{kNaN, 0, 0, 1},       {0, 0, kNaN, 1},
                                  {0, -kInfinity, 0, 1}, {0, 0, 0, kNaN},
                                  {0, 0, 0, kInfinity},  {kInfinity, 0, 0, kInfinity}};
  // Only what the first three vertices make by themselves is left.
  const std::pair<GLenum, size_t> survivors[] = {
      {GL_POINTS, 3}, {GL_LINE_LOOP, 2}, {GL_TRIANGLE_FAN, 1}, {GL_QUADS, 0}, {GL_POLYGON, 0}};
  for (const Floats& wild : wild_vertices) {
    for (const auto& [mode, count] : survivors) {
      const auto primitives = reported([&, mode = mode] {
        glBegin(mode);
        glVertex2f(0, 0), glVertex2f(1, 0), glVertex2f(1, 1), glVertex4fv(wild.data());
        glEnd();
      });
      EXPECT_THAT(primitives, SizeIs(count)) << mode << testing::PrintToString(wild);
    }
  }
}

TEST(Clipping, NoCoordinateLeavesTheViewportOrTheDepthRange) {
  const GLfloat values[] = {0,      0.5,   -0.5,    1,        -1,    3,     -3e7f, 7e7f,
                            -1e30f, 3e30f, FLT_MAX, -FLT_MAX, 1e-42, 1e-30, kNaN,  kInfinity};
  std::mt19937 random(1);
  // Half of the picks come from the first five values, which lie in the view, so that enough
  // primitives survive.
  const auto value = [&] { return values[random() % (random() % 2 ? 5 : std::size(values))]; };
  Scene scene(16, 16);
  glViewport(4, 2, 12, 14);
  glDepthRange(0.75, 0.25);
  size_t seen = 0;
  for (int round = 0; round < 4000; ++round) {
    if (round == 2000) enable_clip_plane(0, {1, 2, 0, 1});
    std::vector<std::array<GLfloat, 4>> vertices(5);
    for (auto& v : vertices) v = {value(), value(), value(), random() % 2 ? 1 : value()};
    const auto drawing = [&] {
      glBegin(round % 10);
      for (const auto& v : vertices) glVertex4fv(v.data());
      glEnd();
    };
    drawing();
    for (const Reported& primitive : reported(drawing)) {
      for (const ReportedVertex& v : primitive) {
        // A NaN fails these comparisons too.
        ASSERT_TRUE(v.x >= 4 && v.x <= 16 && v.y >= 2 && v.y <= 16 && v.z > 0.2499 && v.z < 0.7501)
            << "round " << round << ": " << v.x << ", " << v.y << ", " << v.z;
        seen++;
      }
    }
  }
  // Without this the test would also pass if nearly everything were dropped.
  EXPECT_GT(seen, 4000);
}

TEST(Clipping, APolygonThatNeedsMoreCornersThanThereAreSlotsIsDropped) {
  Scene scene(4, 4);
  const auto zigzag = [](int teeth) {
    std::vector<std::array<GLfloat, 3>> points = {{-1, -1, 0}};
    for (int i = 0; i < teeth; ++i) {
      points.insert(points.end(), {{2, i / 256.0f, 0}, {0, (i + 0.5f) / 256, 0}});
    }
    return reported(GL_POLYGON, points);
  };
  // The tip of each tooth lies beyond the right plane and becomes two new corners. With 12 teeth,
  // the start, 12 inner points and 24 new corners make 37 corners, so 35 triangles. The 26 new
  // corners of 13 teeth are already too many.
  EXPECT_THAT(zigzag(12), SizeIs(1 + 12 + 24 - 2));
  EXPECT_THAT(zigzag(13), IsEmpty());
  EXPECT_THAT(zigzag(239), IsEmpty());
}

TEST(Clipping, BadCallsAreRefused) {
  Scene scene(2, 2);
  GLdouble plane[4] = {};
  expect_refused({
      {GL_INVALID_ENUM, "glClipPlane", [&] { glClipPlane(GL_CLIP_PLANE0 + 6, plane); }},
      {GL_INVALID_ENUM, "glGetClipPlane", [&] { glGetClipPlane(GL_CLIP_PLANE0 - 1, plane); }},
  });
  expect_refused_inside_begin_end(
      {{GL_INVALID_OPERATION, "glGetClipPlane", [&] { glGetClipPlane(GL_CLIP_PLANE0, plane); }}});
}

}  // namespace
