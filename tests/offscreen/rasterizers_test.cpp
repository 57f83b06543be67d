/*
 * Checks the line function the off-screen device supplies and the states in which it offers its
 * own line and triangle functions. The line tests choose simple states and compare pixels and
 * depths, in coordinates that are window pixels. The last test asks the two choosers directly,
 * where null means that the device declines and the general rasterizer has to do the work.
 */
#include "offscreen/lines.h"
#include "offscreen/triangles.h"
#include "tests/raster/drawing.h"
#include "velk/upcalls.h"

using testing::ElementsAre;

namespace {

void blend() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

TEST(OffScreenLine, EndOnTheFarEdgeMovesIn) {
  WindowScene scene(4, 4);
  glShadeModel(GL_FLAT);
  // An end at 4 is one past the last pixel and moves to 3, so the first line draws pixels 1 and 2
  // and the second only (0, 3). The last two lines have both ends on a far edge and draw nothing.
  draw_vertices(GL_LINES, {{1, 0}, {4, 0}, {0, 4}, {0, 2}, {4, 0}, {4, 4}, {1, 4}, {3, 4}});
  EXPECT_EQ(scene.picture(), (Picture{"#...", "....", "....", ".##."}));
}

TEST(OffScreenLine, IsCutToTheImage) {
  WindowScene scene(4, 2);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  // These ends bypass clipping, so the line function must cut them itself and still interpolate
  // from the original start: 100 depth units a pixel, five pixels from -4 to 1, gives 500.
  draw_unclipped({{-4, 1, 0}, {12, 1, 1600}});
  EXPECT_EQ(scene.picture(), (Picture{"####", "...."}));
  EXPECT_EQ(scene.depth(1, 1), 500);
}

TEST(OffScreenLine, BlendsWithItsOwnWeightsAndClearsAlpha) {
  // Without a depth test the weights are alpha and 255 - alpha, divided by 256, so even a
  // transparent red of 200 becomes 200 * 255 / 256 = 199. With the test the second weight is 256 -
  // alpha and 200 survives. At alpha 128 red is (255 * 128 + 200 * 127) / 256 = 226, or 227 with
  // 128 in place of 127.
  const struct {
    Setting setting;
    Rgba transparent, half;
    int depth;
  } cases[] = {
      {{"no test", [] {}}, {199, 99, 39, 0}, {226, 49, 69, 0}, 65535},
      {{"test and write", [] { glEnable(GL_DEPTH_TEST); }},
       {200, 100, 40, 0},
       {227, 50, 70, 0},
       32767},
      {{"test", [] { glEnable(GL_DEPTH_TEST), glDepthMask(false); }},
       {200, 100, 40, 0},
       {227, 50, 70, 0},
       65535},
  };
  for (const GLenum format : {GL_RGBA, OSVELK_ORDER_ARGB, OSVELK_ORDER_BGRA}) {
    for (const auto& c : cases) {
      WindowScene scene(4, 1, format);
      set_color({200, 100, 40, 255});
      glRectf(0, 0, 4, 1);
      glShadeModel(GL_FLAT);
      blend();
      c.setting.apply();
      // Flat shading gives each segment the colour of its second vertex, so pixel 0 gets alpha 0
      // and pixel 1 gets alpha 128.
      draw_vertices(GL_LINE_STRIP,
                    {{0, 0, .5}, {1, 0, .5, {255, 0, 100, 0}}, {2, 0, .5, {255, 0, 100, 128}}});
      EXPECT_EQ(scene.pixel(0, 0), c.transparent) << c.setting.name;
      EXPECT_EQ(scene.pixel(1, 0), c.half) << c.setting.name;
      EXPECT_EQ(scene.depth(1, 0), c.depth) << c.setting.name;
    }
  }
}

TEST(OffScreenLine, EqualDepthFails) {
  WindowScene scene(4, 1);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  // Green repeats the red line's depth and fails on pixels 0 and 1, so it shows only on pixel 2.
  draw_vertices(GL_LINES, {{0, 0, .5}, {2, 0, .5, kRed}, {0, 0, .5}, {3, 0, .5, kGreen}});
  EXPECT_THAT(scene.picture(), ElementsAre("RRG."));
}

TEST(OffScreenRasterizers, ServeOnlyTheSimplestStates) {
  const struct {
    Setting setting;
    bool line, triangle;
    GLenum format = GL_RGBA;
  } cases[] = {
      {{"flat, less", [] {}}, true, true},
      {{"three bytes", [] {}}, false, false, GL_RGB},
      {{"indexes", [] {}}, false, false, GL_COLOR_INDEX},
      {{"smooth", [] { glShadeModel(GL_SMOOTH); }}, false, true},
      {{"no depth test", [] { glDisable(GL_DEPTH_TEST); }}, true, false},
      {{"lequal", [] { glDepthFunc(GL_LEQUAL); }}, false, false},
      {{"no depth write", [] { glDepthMask(false); }}, false, false},
      {{"blend", blend}, true, false},
      {{"other blend", [] { glEnable(GL_BLEND), glBlendFunc(GL_ONE, GL_ONE); }}, false, false},
      {{"scissor", [] { glEnable(GL_SCISSOR_TEST); }}, false, false},
      {{"texture", [] { use_texture({kRed}); }}, false, false},
      {{"wide", [] { glLineWidth(2); }}, false, true},
      {{"stipple", [] { glEnable(GL_LINE_STIPPLE), glEnable(GL_POLYGON_STIPPLE); }}, false, false},
      {{"antialias", [] { glEnable(GL_LINE_SMOOTH), glEnable(GL_POLYGON_SMOOTH); }}, false, false},
      {{"lost depth buffer", [] { CC->Buffer->DepthBuffer.reset(); }}, false, false},
  };
  for (const auto& c : cases) {
    Scene scene(4, 4, c.format);
    glShadeModel(GL_FLAT);
    glEnable(GL_DEPTH_TEST);
    // The setting comes after the flat, depth-tested defaults so that it can override them.
    c.setting.apply();
    // The choosers look at derived state, which has to be brought up to date after the changes
    // above.
    gl_update_state(CC);
    EXPECT_EQ(osvelk_get_line_func(CC) != nullptr, c.line) << c.setting.name;
    EXPECT_EQ(osvelk_get_triangle_func(CC) != nullptr, c.triangle) << c.setting.name;
  }
}

}  // namespace
