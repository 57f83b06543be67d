/*
 * Checks which pixels lines cover and how colour, index, depth, texture and stipple run along
 * them. Several code paths can draw the same line: the driver's flat one, the core's thin and wide
 * ones and the antialiased one. State such as width, shading or stipple decides between them, so
 * many cases are repeated under different settings and must agree. Most expected values come from
 * cutting off fractions, not rounding.
 */
#include "tests/raster/drawing.h"

using testing::ElementsAre;

namespace {

TEST(Line, DrawsItsFirstPixelButNotItsLast) {
  // Ends are cut to whole pixels first: (0.9, 1.5) to (5.2, 1.7) becomes 0 to 5 in row 1 and draws
  // pixels 0 to 4. The last case has both ends in one pixel and therefore draws nothing.
  const struct {
    std::vector<Vertex> ends;
    Picture expected;
  } cases[] = {
      {{{0.9, 1.5}, {5.2, 1.7}}, {"........", "........", "#####...", "........"}},
      {{{5, 1}, {0, 1}}, {"........", "........", ".#####..", "........"}},
      {{{0, 0}, {3, 3}}, {"........", "..#.....", ".#......", "#......."}},
      {{{0, 0}, {4, 1}}, {"........", "........", "..##....", "##......"}},
      {{{3, 3}, {2, 0}}, {"...#....", "...#....", "..#.....", "........"}},
      {{{3.1, 2.9}, {3.8, 2.2}}, {"........", "........", "........", "........"}},
  };
  // The driver's line, the core's thin line and its wide one.
  const Setting paths[] = {{"flat", [] { glShadeModel(GL_FLAT); }},
                           {"smooth", [] {}},
                           {"width 1.9", [] { glLineWidth(1.9f); }}};
  for (const Setting& path : paths) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      WindowScene scene(8, 4);
      path.apply();
      draw_vertices(GL_LINES, cases[i].ends);
      EXPECT_EQ(scene.picture(), cases[i].expected) << path.name << ", case " << i;
    }
  }
}

TEST(Line, InterpolatesByTruncatedSteps) {
  for (const GLfloat width : {1.0f, 1.5f}) {
    WindowScene rgba(4, 1);
    glLineWidth(width);
    glEnable(GL_DEPTH_TEST);
    // Red climbs by 255 / 4 = 63.75 a pixel, so 127.5 and 191.25 are cut to 127 and 191. The depth
    // halfway along, 32767.5, becomes 32767.
    draw_vertices(GL_LINES, {{0, 0, 0, kBlue}, {4, 0, 1, kRed}});
    EXPECT_THAT(rgba.row(0, &Rgba::r), ElementsAre(0, 63, 127, 191));
    EXPECT_THAT(rgba.row(0, &Rgba::b), ElementsAre(255, 191, 127, 63));
    EXPECT_EQ(rgba.depth(2, 0), 32767);

    WindowScene indexed(4, 1, GL_COLOR_INDEX);
    glLineWidth(width);
    // The index grows by 2.5 a pixel: 10, 12.5, 15, 17.5, with the fractions cut off.
    draw_vertices(GL_LINES, {{0, 0, 0, {10}}, {4, 0, 0, {20}}});
    EXPECT_THAT(indexed.row(0), ElementsAre(10, 12, 15, 17));
    // Flat shading uses the second vertex of each segment, so the first half gets 20 and the
    // second half 30.
    glShadeModel(GL_FLAT);
    draw_vertices(GL_LINE_STRIP, {{0, 0, 0, {10}}, {2, 0, 0, {20}}, {4, 0, 0, {30}}});
    EXPECT_THAT(indexed.row(0), ElementsAre(20, 20, 30, 30));
  }
}

TEST(Line, LongOnesInterpolateAlike) {
  WindowScene rgba(32, 1);
  glEnable(GL_DEPTH_TEST);
  // After 31 of 32 steps red is 255 * 31 / 32 = 247.03 and blue 7.97, stored as 247 and 7. The
  // index below reaches 10 + 64 * 31 / 32 = 72.
  draw_vertices(GL_LINES, {{0, 0, 0, kBlue}, {32, 0, 1, kRed}});
  EXPECT_EQ(rgba.pixel(16, 0), (Rgba{127, 0, 127, 255}));
  EXPECT_EQ(rgba.pixel(31, 0), (Rgba{247, 0, 7, 255}));
  EXPECT_EQ(rgba.depth(16, 0), 32767);

  WindowScene indexed(32, 1, GL_COLOR_INDEX);
  draw_vertices(GL_LINES, {{0, 0, 0, {10}}, {32, 0, 0, {74}}});
  EXPECT_EQ(indexed.index(31, 0), 72);
}

TEST(Line, WidthIsTruncatedAndLimited) {
  const auto plain = [] {};
  // Widths are cut to whole pixels, held between 1 and 10. A plain line of exactly 2 takes the
  // centre pixel and the next one up; 2.5, or a width of 2 with stipple or texture, takes the
  // centre and the one before it.
  const struct {
    GLfloat width;
    std::function<void()> state;
    const char* across;
  } cases[] = {
      {0.5, plain, "........#......."},
      {2, plain, "........##......"},
      {2.5, plain, ".......##......."},
      {2, [] { glEnable(GL_LINE_STIPPLE); }, ".......##......."},
      {2, [] { use_texture({kWhite}); }, ".......##......."},
      {3, plain, ".......###......"},
      {4, plain, "......####......"},
      {25, plain, "...##########..."},
  };
  for (const auto& c : cases) {
    WindowScene scene(16, 16);
    glLineWidth(c.width);
    c.state();
    // Each line is one pixel long, so the top row shows the width of the vertical one and the left
    // column that of the horizontal one.
    draw_vertices(GL_LINES, {{8, 15}, {8, 16}, {0, 8}, {1, 8}});
    std::string upward;
    // Pictures list the top row first, so inserting at the front puts y = 0 first and lets both
    // directions share one expected string.
    for (const std::string& row : scene.picture()) upward.insert(0, 1, row[0]);
    EXPECT_EQ(scene.picture()[0], c.across) << c.width;
    EXPECT_EQ(upward, c.across) << c.width;
  }
}

TEST(Line, StippleRunsOnAlongAStripButRestartsWithEachSeparateLine) {
  WindowScene scene(16, 4);
  glEnable(GL_LINE_STIPPLE);
  // A repeat of 0 acts as 1. Bits are used from the lowest up, so 0x0F07 lights pixels 0 to 2 and
  // 8 to 11. The strip keeps counting across its joint at 5, while the separate line starting
  // there begins again with bit 0.
  glLineStipple(0, 0x0F07);
  draw_vertices(GL_LINE_STRIP, {{0, 3}, {5, 3}, {16, 3}});
  draw_vertices(GL_LINES, {{0, 2}, {5, 2}, {5, 2}, {16, 2}});
  // Each bit now lasts three pixels, so bits 0 and 2 light pixels 0 to 2 and 6 to 8.
  glLineStipple(3, 0x0005);
  draw_vertices(GL_LINES, {{0, 1}, {16, 1}});
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_ALPHA_TEST);
  // Antialiased lines also produce fragments of no coverage, and the alpha test keeps those out of
  // the picture.
  glAlphaFunc(GL_GREATER, 0);
  draw_vertices(GL_LINES, {{0, 0.5}, {16, 0.5}});
  EXPECT_EQ(scene.picture(), (Picture{"###.....####....", "###..###.....###", "###...###.......",
                                      "###...###......."}));
}

TEST(Line, LosesNoFragmentWhenThePixelBufferFills) {
  WindowScene scene(1024, 16);
  glLineWidth(10);
  // Ten rows of 1024 pixels make 10240 fragments, so the buffer has to be emptied on the way
  // without dropping any.
  draw_vertices(GL_LINES, {{0, 8}, {1024, 8}});
  EXPECT_EQ(scene.count(kWhite), 10 * 1024);
}

// A plain line of width 2 tests the pixel buffer after each pair of fragments, not inside one.
// Blending shows where the flushes fall: the two outlines each add 10 to pixel (12, 11).
TEST(Line, OfWidthTwoFlushesThePixelBufferAfterAPair) {
  // The values add up under blending, and small ones keep the sum well below 255, where a fragment
  // counted twice would be hidden.
  const Rgba dim{10, 10, 10, 10};
  // With 1065, the points leave 3195 fragments waiting, an odd number.
  for (const int front_faces : {1064, 1065}) {
    WindowScene scene(64, 64);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glPolygonMode(GL_FRONT, GL_POINT);
    glPolygonMode(GL_BACK, GL_LINE);
    glLineWidth(2);
    std::vector<Vertex> vertices;
    for (int i = 0; i < front_faces; ++i) {
      // These corners run counterclockwise, so each triangle is a front face and puts three single
      // points in the buffer.
      vertices.insert(vertices.end(),
                      {{40.5, 40.5, 0, dim}, {41.5, 40.5, 0, dim}, {40.5, 41.5, 0, dim}});
    }
    for (int i = 0; i < 2; ++i) {
      // These run clockwise and become outlines. Pixel (12, 11) is the upper one of a pair on the
      // horizontal edge at y = 10, so each outline should add to it once.
      vertices.insert(vertices.end(),
                      {{20.5, 10.5, 0, dim}, {15.5, 5.5, 0, dim}, {10.5, 10.5, 0, dim}});
    }
    draw_vertices(GL_TRIANGLES, vertices);
    EXPECT_EQ(int(scene.pixel(12, 11).r), 20) << front_faces << " front faces";
  }
}

TEST(Line, TextureIsCorrectInPerspective) {
  for (const bool antialiased : {false, true}) {
    WindowScene scene(8, 1);
    use_texture(kFourTexels);
    if (antialiased) glEnable(GL_LINE_SMOOTH);
    // s = f / (3 - 2 f) at the fraction f of the way, and a little to stay off the texels' edges
    draw_vertices(GL_LINES, {{0, 0.5, 0, kWhite, 0.01}, {8, 0.5, 0, kWhite, 1.01, 0, 3}});
    EXPECT_THAT(scene.picture(), ElementsAre("RRRRGGBB"));
  }
}

TEST(AntialiasedLine, CoverageScalesAlphaOrPicksFromTheRamp) {
  const struct {
    GLfloat width, y;
    std::vector<int> alphas, indexes;
  } cases[] = {
      {1, 5.5, {0, 0, 0, 0, 0, 200, 0, 0}, {0, 0, 0, 0, 0, 47, 32, 0}},
      {1, 5.25, {0, 0, 0, 0, 50, 150, 0, 0}, {0, 0, 0, 0, 35, 43, 0, 0}},
      {3, 5.25, {0, 0, 0, 50, 200, 200, 150, 0}, {0, 0, 0, 35, 47, 47, 43, 0}},
      {0.5, 5.5, {0, 0, 0, 0, 0, 150, 0, 0}, {0, 0, 0, 0, 0, 43, 0, 0}},
      {2, 0.25, {200, 50, 0, 0, 0, 0, 0, 0}, {47, 35, 0, 0, 0, 0, 0, 0}},
      {kInfinity, 3, std::vector(8, 200), std::vector(8, 47)},
  };
  for (const auto& c : cases) {
    const auto draw_line = [&] {
      glEnable(GL_LINE_SMOOTH);
      glLineWidth(c.width);
      glShadeModel(GL_FLAT);
      draw_vertices(GL_LINES, {{2, c.y}, {6, c.y, 0, {35, 0, 0, 200}}});
    };
    WindowScene rgba(8, 8);
    draw_line();
    EXPECT_EQ(rgba.column(3, &Rgba::a), c.alphas) << c.width << " at " << c.y;
    WindowScene indexed(8, 8, GL_COLOR_INDEX);
    draw_line();
    EXPECT_EQ(indexed.column(3), c.indexes) << c.width << " at " << c.y;
  }
}

TEST(AntialiasedLine, FollowsItsUnroundedPosition) {
  WindowScene scene(8, 8);
  glEnable(GL_LINE_SMOOTH);
  // The centre moves a quarter pixel to the right with each row, so coverage passes from column 2
  // to column 3 in steps of 50. Rounded ends would show whole pixels instead.
  draw_vertices(GL_LINES, {{2.5, 0, 0, {0, 0, 0, 200}}, {3.5, 4, 0, {100, 0, 0, 200}}});
  EXPECT_THAT(scene.column(2, &Rgba::a), ElementsAre(200, 150, 100, 50, 0, 0, 0, 0));
  EXPECT_THAT(scene.column(3, &Rgba::a), ElementsAre(0, 50, 100, 150, 0, 0, 0, 0));
  EXPECT_THAT(scene.column(3, &Rgba::r), ElementsAre(0, 25, 50, 75, 0, 0, 0, 0));
}

TEST(Line, SmoothOutlineKeepsItsColoursAfterMonoPoints) {
  WindowScene scene(16, 16);
  glPolygonMode(GL_FRONT, GL_POINT);
  glPolygonMode(GL_BACK, GL_LINE);
  glPointSize(2);
  // The first triangle is a front face, giving three points of 2 by 2 pixels. The second is a back
  // face whose three edges have six pixels each, with no corner counted twice. Its colours must
  // not be lost because the points before it were of one colour.
  draw_vertices(GL_TRIANGLES, {{1, 1, 0, kRed},
                               {4, 1, 0, kRed},
                               {1, 4, 0, kRed},
                               {8, 8, 0, kGreen},
                               {8, 14, 0, kGreen},
                               {14, 8, 0, kGreen}});
  EXPECT_EQ(scene.count(kRed), 12);
  EXPECT_EQ(scene.count(kGreen), 18);
}

TEST(LineState, IsCheckedAndClamped) {
  Scene scene(1, 1);
  // The width is stored as given, although drawing limits it, whereas the stipple repeat is
  // clamped to 256 when it is set.
  glLineWidth(100);
  glLineStipple(300, 0x1234);
  expect_refused({{GL_INVALID_VALUE, "glLineWidth", [] { glLineWidth(0); }},
                  {GL_INVALID_VALUE, "glLineWidth", [] { glLineWidth(kNaN); }}});
  expect_refused_inside_begin_end(
      {{GL_INVALID_VALUE, "glLineWidth", [] { glLineWidth(-1); }},
       {GL_INVALID_OPERATION, "glLineWidth", [] { glLineWidth(2); }},
       {GL_INVALID_OPERATION, "glLineStipple", [] { glLineStipple(1, 1); }}});
  EXPECT_EQ(get_int(GL_LINE_WIDTH), 100);
  EXPECT_EQ(get_int(GL_LINE_STIPPLE_REPEAT), 256);
  EXPECT_EQ(get_int(GL_LINE_STIPPLE_PATTERN), 0x1234);
}

}  // namespace
