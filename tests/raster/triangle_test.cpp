/*
 * Checks the coverage, interpolation and depth of plain triangles, and the corner order of
 * rectangles, by drawing in window coordinates and reading single pixels back. Many tests repeat
 * their drawing under both functions of kDepthFuncs, so that the driver's own routine and the
 * core's must agree. Expected values are taken at pixel centres, half a pixel in from the whole
 * coordinates. Images are bottom row first, while pictures list the top row first.
 */
#include <random>

#include "tests/raster/drawing.h"

using testing::ElementsAre;

namespace {

// The off-screen driver draws the first itself, and leaves the second to the core.
const GLenum kDepthFuncs[] = {GL_LESS, GL_LEQUAL};

// Depth is written only while the test is enabled, so a test that reads depths needs this even
// where nothing is hidden.
void use_depth_test(GLenum func) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(func);
}

// A centre exactly on a left or lower edge is inside, and one on a right or upper edge is outside,
// so triangles that share an edge never both draw it. The centre (3.5, 0.5) lies on the diagonal
// of the first two cases: the first leaves it out and the second draws it. The last case spans y
// from 2.6 to 3.4, between two rows of centres, and draws nothing.
TEST(Triangle, OwnsCentresOnItsLeftAndLowerBoundary) {
  const struct {
    std::vector<Vertex> corners;
    Picture expected;
  } cases[] = {
      {{{0, 0}, {4, 0}, {0, 4}}, {"....", "#...", "##..", "###."}},
      {{{4, 0}, {4, 4}, {0, 4}}, {"####", ".###", "..##", "...#"}},
      {{{0, 0}, {4, 4}, {4, 0}}, {"...#", "..##", ".###", "####"}},
      {{{0.5, 2.5}, {4, 2.5}, {0.5, 4}}, {"##..", "####", "....", "...."}},
      {{{0, 2.5}, {4, 2.5}, {0, 0.5}}, {"....", "....", "##..", "...."}},
      {{{0, 2.6}, {4, 2.7}, {2, 3.4}}, {"....", "....", "....", "...."}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    WindowScene scene(4, 4);
    draw_vertices(GL_TRIANGLES, cases[i].corners);
    EXPECT_EQ(scene.picture(), cases[i].expected) << "case " << i;
  }
}

// Twice the area is 80 * 0.0006 = 0.048 for the first triangle and 90 * 0.0006 = 0.054 for the
// second, so the cutoff lies between them. The lower edge runs through the centres of the row, so
// the second draws all of its 90 columns.
TEST(Triangle, IsDroppedOnlyBelowTheLeastArea) {
  WindowScene scene(128, 1);
  draw_vertices(GL_TRIANGLES, {{0, 0.5}, {80, 0.5}, {0, 0.5006}});
  EXPECT_EQ(scene.count(kWhite), 0);
  draw_vertices(GL_TRIANGLES, {{0, 0.5}, {90, 0.5}, {0, 0.5006}});
  EXPECT_EQ(scene.count(kWhite), 90);
}

// The sloping edge moves 1024 / (1 / 2048) = 2097152 pixels per row. Stepping along it must
// neither overflow nor lose the one row whose centres lie on the lower edge.
TEST(Triangle, NearlyLevelEdgeDrawsItsOneRow) {
  WindowScene scene(1024, 2);
  draw_vertices(GL_TRIANGLES, {{0, 0.5}, {1024, 0.5}, {0, 0.5 + 1.0 / 2048}});
  EXPECT_EQ(scene.count(kWhite), 1024);
}

TEST(Triangle, MeshTouchesEveryPixelOnce) {
  constexpr int kCells = 16, kCell = 4, kSide = kCells * kCell;
  WindowScene scene(kSide, kSide);
  glEnable(GL_BLEND);
  // Colours add up, so a pixel missed at a seam stays 0 and one drawn twice reaches about 200.
  glBlendFunc(GL_ONE, GL_ONE);

  std::mt19937 random(1);
  const auto jittered = [&](int i) {
    // The shift is at most 1000 / 1100 = 0.91 pixel. Below 1 pixel the cells of 4 stay convex, so
    // no quad folds over its neighbour. Points on the outer border stay put, so the mesh fills the
    // window exactly.
    return GLfloat(i * kCell) + (i % kCells ? (GLfloat(random() % 2001) - 1000) / 1100 : 0);
  };
  // Corners are computed once and shared, so adjoining quads have identical edges.
  Vertex grid[kCells + 1][kCells + 1];
  for (int j = 0; j <= kCells; ++j) {
    for (int i = 0; i <= kCells; ++i) grid[j][i] = {jittered(i), jittered(j), 0, {100, 0, 0, 0}};
  }
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      draw_vertices(GL_QUADS, {grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]});
    }
  }
  EXPECT_THAT(scene.column(0), testing::Each(scene.pixel(0, 0).r));
  EXPECT_NEAR(scene.pixel(0, 0).r, 100, 1);
  // Matching the first pixel, itself within 1 of 100, is enough to show that all 4096 were drawn
  // once.
  EXPECT_EQ(scene.count(scene.pixel(0, 0)), kSide * kSide);
}

TEST(Triangle, InterpolatesColourAndDepthAtPixelCentres) {
  for (const GLenum format : {GL_RGBA, OSVELK_ORDER_ARGB, OSVELK_ORDER_BGRA}) {
    for (const GLenum func : kDepthFuncs) {
      WindowScene scene(8, 8, format);
      use_depth_test(func);
      draw_vertices(
          GL_TRIANGLES,
          {{0, 0, 0, {0, 0, 7, 255}}, {8, 0, 1, {160, 0, 7, 95}}, {0, 8, 0, {0, 80, 7, 255}}});
      // At the centre (0.5, 0.5) red is 160 * 0.5 / 8 = 10, green 80 * 0.5 / 8 = 5 and alpha 255 -
      // 160 * 0.5 / 8 = 245. All four channels differ, so a mistaken byte order shows.
      EXPECT_EQ(scene.pixel(0, 0), (Rgba{10, 5, 7, 245}));
      EXPECT_EQ(scene.pixel(4, 2), (Rgba{90, 25, 7, 165}));
      EXPECT_EQ(scene.depth(0, 0), 4096);   // 65535 / 16 = 4095.9
      EXPECT_EQ(scene.depth(4, 2), 36863);  // 65535 * 9 / 16 = 36863.4
    }
  }
}

TEST(Triangle, FlatTakesTheLastVertexAndLessRejectsEqualDepth) {
  for (const GLenum func : kDepthFuncs) {
    WindowScene scene(2, 2, OSVELK_ORDER_ARGB);
    use_depth_test(func);
    glShadeModel(GL_FLAT);
    draw_vertices(GL_TRIANGLES, {{0, 0, .5}, {2, 0, .5}, {0, 2, .5, {1, 2, 3, 4}}});
    draw_vertices(GL_TRIANGLES, {{0, 0, .5}, {2, 0, .5}, {0, 2, .5, kRed}});
    // The second triangle has the same depth as the first, so GL_LESS keeps the first colour and
    // GL_LEQUAL replaces it.
    EXPECT_EQ(scene.pixel(0, 0), func == GL_LESS ? (Rgba{1, 2, 3, 4}) : kRed);
    EXPECT_EQ(scene.depth(0, 0), 32768);
  }
}

TEST(Triangle, DrawsColourIndexes) {
  WindowScene scene(4, 4, GL_COLOR_INDEX);
  const std::vector<Vertex> corners = {{0, 0, 0, {10}}, {0, 4, 0, {10}}, {4, 0, 0, {90}}};
  draw_vertices(GL_TRIANGLES, corners);
  // The index rises by (90 - 10) / 4 = 20 per pixel, which gives 10 + 20 * 0.5 = 20 at the first
  // centre. Column 3 has its centre on the slanted edge and is left out.
  EXPECT_THAT(scene.row(0), ElementsAre(20, 40, 60, 0));
  glShadeModel(GL_FLAT);
  draw_vertices(GL_TRIANGLES, corners);
  EXPECT_THAT(scene.row(0), ElementsAre(90, 90, 90, 0));
}

TEST(Triangle, DepthSaturates) {
  // An offset past either end of the range must stop there: -2 wrapped to sixteen bits would be
  // 65534, the far end instead of the near one.
  const struct {
    GLfloat z, slope, units;
    int expected;
  } offsets[] = {{0, 0, -2, 0}, {1, 0, 2, 65535}, {0.5, 0.25, 1e9, 65535}, {0.5, -0.25, -1e9, 0}};
  for (const GLenum func : kDepthFuncs) {
    for (const auto& c : offsets) {
      WindowScene scene(4, 4);
      use_depth_test(func);
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(0, c.units);
      draw_vertices(GL_TRIANGLES, {{0, 0, c.z}, {4, 0, c.z + c.slope}, {0, 4, c.z + c.slope}});
      EXPECT_EQ(scene.depth(0, 0), c.expected) << c.units;
      EXPECT_EQ(scene.depth(1, 1), c.expected) << c.units;
    }
    WindowScene scene(64, 64);
    use_depth_test(func);
    // The edge between the two corners of depth 1 passes x = 36.491 at y = 59.5, just short of the
    // centre 36.5. Depth extrapolated to that centre goes past 1 and must not wrap.
    draw_vertices(GL_TRIANGLES, {{44, 6, 1}, {36, 63, 1}, {5, 26, 0}});
    EXPECT_EQ(scene.depth(36, 59), 65535);
  }
}

TEST(Triangle, EdgeOnTriangleHasOneDepth) {
  WindowScene scene(4, 8);
  use_depth_test(GL_LEQUAL);
  draw_vertices(GL_TRIANGLES, {{1.25, 0, 0.25}, {1.75, 0, 1}, {1.25, 8, 0.25}});
  draw_vertices(GL_TRIANGLES, {{2.4, 0, 0.25}, {2.7, 0, 1}, {2.4, 8, 0.25}});
  // Depth climbs 0.75 over 0.3 pixel, more than its whole range per pixel. Followed exactly it
  // would be 0.5 at the centre 2.5. The expected value is that of the left edge, 0.25 * 65535 =
  // 16384.
  EXPECT_EQ(scene.depth(2, 1), 16384);
}

// Rounding takes the pixel (5, 48) of this triangle one unit past its vertices' range.
TEST(Triangle, ColourAndIndexSaturate) {
  const auto draw_with = [](Rgba edge, Rgba apex) {
    draw_vertices(GL_TRIANGLES, {{29, 4, 0, edge}, {1, 57, 0, edge}, {8, 37, 0, apex}});
  };
  // GL_LESS selects the driver's own routine, and a white texel leaves the modulated colour
  // unchanged, so each path must give the same red.
  const Setting paths[] = {
      {"core", [] {}},
      {"driver", [] { use_depth_test(GL_LESS); }},
      {"modulated",
       [] {
         use_texture({kWhite});
         glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
       }},
  };
  for (const Setting& path : paths) {
    WindowScene scene(64, 64);
    path.apply();
    // At y = 48.5 the edge of the two red corners is at x = 29 - 28 * 44.5 / 53 = 5.491, so the
    // centre 5.5 lies a little beyond it and red is extrapolated above 255. Wrapping would turn it
    // black.
    draw_with(kRed, {0, 0, 0, 255});
    EXPECT_EQ(scene.pixel(5, 48), kRed) << path.name;
  }
  WindowScene scene(64, 64, GL_COLOR_INDEX);
  draw_with({0}, {200});
  EXPECT_EQ(scene.index(5, 48), 0);
}

TEST(Triangle, RowsCutByTheWindowKeepTheirValues) {
  const auto textured = [](GLenum hint, GLenum wrap) {
    // Captures by value, because `hint` and `wrap` are gone by the time the setting is applied.
    return [=] {
      use_texture(kFourTexels, GL_RGBA, 2);
      set_filter(GL_LINEAR);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
      glHint(GL_PERSPECTIVE_CORRECTION_HINT, hint);
    };
  };
  const Setting paths[] = {{"smooth", [] {}},
                           {"affine", textured(GL_FASTEST, GL_REPEAT)},
                           {"perspective", textured(GL_NICEST, GL_REPEAT)},
                           {"sampled", textured(GL_NICEST, GL_CLAMP)}};
  for (const Setting& path : paths) {
    const auto render = [&](int origin) {
      // Only the viewport's origin differs between the two renderings. The projection depends on
      // its size alone, so the same vertices land 20 pixels further left and down, and spans begin
      // outside the small window.
      glViewport(origin, origin, 64, 64);
      use_window_coordinates();
      use_depth_test(GL_LEQUAL);
      path.apply();
      draw_vertices(
          GL_TRIANGLES,
          {{1, 2, 0, kRed, 0, 0, 1}, {63, 20, 0.5, kWhite, 5, 0, 4}, {9, 62, 1, kBlue, 1, 1, 2}});
    };
    Scene whole(64, 64);
    render(0);
    // Creating this scene makes it current, so the next rendering goes here. The first image can
    // still be read, since that needs no current context.
    Scene part(16, 16);
    render(-20);
    for (int i = 0; i < 16 * 16; ++i) {
      const int x = i % 16, y = i / 16;
      ASSERT_EQ(part.pixel(x, y), whole.pixel(x + 20, y + 20)) << path.name << ' ' << i;
      ASSERT_EQ(part.depth(x, y), whole.depth(x + 20, y + 20)) << path.name << ' ' << i;
    }
  }
}

TEST(Rectangle, IsAQuadInTheOrderOfItsCorners) {
  WindowScene scene(4, 2);
  glEnable(GL_CULL_FACE);
  // Swapping one pair of coordinates reverses the winding, so the second rectangle is culled. The
  // third swaps both, which restores it.
  glRectf(0, 0, 1, 2);
  glRectf(3, 0, 1, 2);
  glRectf(4, 2, 3, 1);
  EXPECT_EQ(scene.picture(), (Picture{"#..#", "#..."}));
  expect_refused_inside_begin_end({{GL_INVALID_OPERATION, "glRect", [] { glRectf(0, 0, 1, 1); }}});
}

}  // namespace
