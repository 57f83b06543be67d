/*
 * Checks the squares and discs that points cover, the depth offset for polygons drawn as points,
 * and sizes that shrink with distance. The size goes through several steps, namely attenuation,
 * limits, fading and rounding, and the results are measured by counting pixels and looking at
 * alpha. State checks at the end fix which error wins when a call has more than one thing wrong.
 */
#include "tests/raster/drawing.h"

using testing::ElementsAre;

namespace {

void attenuate(GLfloat constant, GLfloat linear, GLfloat quadratic) {
  // The order is fixed by the extension: the size is scaled by a function of constant, linear and
  // quadratic terms in the eye distance.
  const GLfloat coefficients[] = {constant, linear, quadratic};
  glPointParameterfvEXT(GL_DISTANCE_ATTENUATION_EXT, coefficients);
}

TEST(Point, EvenSquaresReachLeftAndDown) {
  // Sizes are rounded with a minimum of 1, so 1.5 becomes 2 and 3.4 becomes 3. The point at (2.7,
  // 2.3) belongs to pixel (2, 2), and a square of 2 covers pixels 1 and 2 both ways.
  const std::pair<GLfloat, Picture> cases[] = {{0.5, {"....", "..#.", "....", "...."}},
                                               {1, {"....", "..#.", "....", "...."}},
                                               {1.5, {"....", ".##.", ".##.", "...."}},
                                               {3.4, {".###", ".###", ".###", "...."}}};
  for (const auto& [size, expected] : cases) {
    WindowScene rgba(4, 4);
    glPointSize(size);
    // The second point is outside the view and must vanish whole, even where its square would
    // reach into the window.
    draw_vertices(GL_POINTS, {{2.7, 2.3}, {-0.1, 0}});
    EXPECT_EQ(rgba.picture(), expected) << size;

    WindowScene indexed(4, 4, GL_COLOR_INDEX);
    glPointSize(size);
    // Smoothing changes nothing for an index image, so the same squares are expected.
    glEnable(GL_POINT_SMOOTH);
    draw_vertices(GL_POINTS, {{2.7, 2.3, 0, {9}}});
    EXPECT_EQ(indexed.picture({{'.', {0}}, {'#', {9}}}), expected) << size;
  }
}

TEST(Point, EachHasItsOwnColourAndTexel) {
  WindowScene scene(32, 16);
  // The size is limited to 10, hence 100 pixels a point, and the two squares do not meet.
  glPointSize(12);
  draw_vertices(GL_POINTS, {{6, 8, 0, kRed}, {20, 8, 0, kGreen}});
  EXPECT_EQ(scene.count(kRed), 100);
  EXPECT_EQ(scene.count(kGreen), 100);

  use_texture(kFourTexels);
  glBegin(GL_POINTS);
  // The coordinate is divided by q: 1.2 / 2 = 0.6 picks the third of four texels, blue, which
  // replaces the red square.
  glTexCoord4f(1.2, 0, 0, 2);
  glVertex2f(6, 8);
  glEnd();
  EXPECT_EQ(scene.count(kBlue), 100);
}

TEST(Point, DiscIsMeasuredFromPixelCorners) {
  WindowScene scene(8, 8);
  glEnable(GL_POINT_SMOOTH);
  // Pixel (5, 5) has its corner on the centre and is fully covered. Its left and lower neighbours
  // get alpha 81, and those to the right and above get nothing, which leaves 64 - 3 = 61 clear
  // pixels.
  draw_vertices(GL_POINTS, {{5, 5}});
  EXPECT_THAT(scene.row(5, &Rgba::a), ElementsAre(0, 0, 0, 0, 81, 255, 0, 0));
  EXPECT_THAT(scene.row(4, &Rgba::a), ElementsAre(0, 0, 0, 0, 0, 81, 0, 0));
  EXPECT_EQ(scene.count(kClear), 61);
}

TEST(Point, OffsetDepthSaturates) {
  WindowScene scene(4, 4);
  glEnable(GL_DEPTH_TEST);
  glPolygonMode(GL_FRONT, GL_POINT);
  glEnable(GL_POLYGON_OFFSET_POINT);
  // The offset is two depth units toward the viewer. A depth of 0 would become -2 and has to stop
  // at 0 instead of wrapping round, while 32767 becomes 32765.
  glPolygonOffset(0, -2);
  draw_vertices(GL_TRIANGLES, {{0, 0, 0}, {3, 0, 0.5}, {0, 3, 0}});
  EXPECT_EQ(scene.depth(0, 0), 0);
  EXPECT_EQ(scene.depth(3, 0), 32765);
}

TEST(Point, AttenuationShrinksAndThenFades) {
  const auto limit = [](GLenum name, GLfloat value) { glPointParameterfEXT(name, value); };
  constexpr GLenum kThreshold = GL_POINT_FADE_THRESHOLD_SIZE_EXT;
  const struct {
    Setting setting;
    int pixels;
    GLubyte alpha;
  } cases[] = {
      {{"linear", [] { attenuate(0, 1, 0); }}, 4, 255},
      {{"quadratic", [] { attenuate(0, 0, 1); }}, 1, 63},
      {{"minimum", [&] { attenuate(0, 0, 1), limit(GL_POINT_SIZE_MIN_EXT, 3); }}, 9, 63},
      {{"maximum", [&] { attenuate(0.5, 0, 0), limit(GL_POINT_SIZE_MAX_EXT, 12); }}, 144, 255},
      {{"unattenuated", [&] { limit(GL_POINT_SIZE_MAX_EXT, 2); }}, 64, 255},
      {{"vanishing", [&] { attenuate(30, 0, 0), limit(kThreshold, 0); }}, 0, 255},
      {{"textured", [&] { attenuate(30, 0, 0), limit(kThreshold, 0), use_texture({kWhite}); }},
       1,
       255},
      {{"negative", [] { attenuate(-1, 0, 0); }}, 1, 255},
      {{"not a number", [] { attenuate(kNaN, 0, 0); }}, 0, 255},
      {{"huge square", [&] { attenuate(2, 0, 0), limit(kThreshold, 1e9); }}, 128 * 128, 0},
      {{"huge disc",
        [&] { attenuate(2, 0, 0), limit(kThreshold, 1e9), glEnable(GL_POINT_SMOOTH); }},
       128 * 128,
       0},
  };
  for (const auto& c : cases) {
    Scene scene(128, 128);
    glMatrixMode(GL_PROJECTION);
    // This depth range keeps the point at z = -4 visible, and at x = y = 0 its eye distance is
    // exactly 4.
    glOrtho(-1, 1, -1, 1, 0, 8);
    glPointSize(8);
    c.setting.apply();
    draw(GL_POINTS, {{0, 0, -4}});
    int drawn = 0;
    // Only red is compared, because fading may have taken alpha down as far as 0.
    for (int i = 0; i < 128 * 128; ++i) drawn += scene.pixel(i % 128, i / 128).r == 255;
    EXPECT_EQ(drawn, c.pixels) << c.setting.name;
    EXPECT_EQ(scene.pixel(64, 64).a, c.pixels ? c.alpha : 0) << c.setting.name;
  }
}

TEST(PointState, IsChecked) {
  Scene scene(1, 1);
  // The single-value call reports its errors under the name of the vector one.
  const char* where = "glPointParameterfvEXT";
  expect_refused({
      {GL_INVALID_VALUE, "glPointSize", [] { glPointSize(0); }},
      {GL_INVALID_VALUE, "glPointSize", [] { glPointSize(kNaN); }},
      {GL_INVALID_VALUE, where, [] { glPointParameterfEXT(GL_POINT_SIZE_MIN_EXT, kNaN); }},
      {GL_INVALID_VALUE, where, [] { glPointParameterfEXT(GL_FOG, -1); }},
      {GL_INVALID_ENUM, where, [] { glPointParameterfEXT(GL_FOG, 1); }},
  });
  // For glPointSize a bad value wins over the place of the call; for the point parameters the
  // place of the call is checked first.
  expect_refused_inside_begin_end({
      {GL_INVALID_VALUE, "glPointSize", [] { glPointSize(-1); }},
      {GL_INVALID_OPERATION, "glPointSize", [] { glPointSize(2); }},
      {GL_INVALID_OPERATION, where, [] { glPointParameterfEXT(GL_POINT_SIZE_MIN_EXT, -1); }},
  });
  EXPECT_EQ(get_int(GL_POINT_SIZE), 1);
}

}  // namespace
