// The choice of pixel formats, and the pixel that each gives a colour.
#include <cmath>

#include "tests/X/x_scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Checks which pixel formats a visual gets, what pixel a format gives a color at a position, and
// how colormap cells are claimed, shared and given back. A VisualRecipe sets up the server and
// visual; from there a test reads the printed report, asks for a single pixel, or inspects the
// colormap. Where pixels are colormap indices, the cell is looked up with XQueryColor and its
// color compared. info_report_of switches the report on just for the action it runs, so other
// visuals print nothing into it.
std::string info_report_of(const std::function<void()>& action) {
  const ScopedEnv info("VELK_INFO", "1");
  return stdout_of(action);
}

TEST(Visual, GetsTheFormatsOfItsClassDepthMasksAndGamma) {
  const struct {
    VisualRecipe recipe;
    // The formats appear as the numbers that the report prints. A gamma in a single channel, "1 1
    // 1.1", is enough to move 5 to 2, while "none" can't be read and changes nothing. Depth and
    // storage differ too: depth 15 takes 16 bits and depth 24 takes 32.
    int dithered, undithered, depth, bits_per_pixel;
  } cases[] = {{k8R8G8B, 5, 5, 24, 32},
               {{24, DirectColor}, 5, 5, 24, 32},
               {{.gamma = "1 1 1.1"}, 2, 2, 24, 32},
               {{.gamma = "none"}, 5, 5, 24, 32},
               {k8A8B8G8R, 4, 4, 32, 32},
               {k5R6G5B, 3, 6, 16, 16},
               {{.server_depth = 16, .gamma = "2"}, 3, 2, 16, 16},
               {kTrueColor15, 3, 2, 15, 16},
               {kTrueDither8, 3, 2, 8, 8},
               {kHpcr, 9, 9, 8, 8},
               {kDither8, 7, 8, 8, 8},
               {{8, StaticColor}, 7, 8, 8, 8},
               {kGray8, 11, 11, 8, 8},
               {{8, StaticGray}, 11, 11, 8, 8},
               {k1Bit, 10, 10, 1, 1},
               {{.rgb = false}, 1, 1, 24, 32}};
  for (const auto& c : cases) {
    XSession session(c.recipe);
    const auto line = [](const char* name, int value) {
      // The brackets join " = " to a std::string first; two bare character pointers could not be
      // added.
      return name + (" = " + std::to_string(value)) + "\n";
    };
    // MatchesRegex has to match the whole output, so an extra line would fail as well. Only the
    // address, which changes from run to run, is left open.
    EXPECT_THAT(
        info_report_of([&] { session.make_visual(); }),
        testing::MatchesRegex("v = 0x[0-9a-f]+\n" + line("dithered pf", c.dithered) +
                              line("undithered pf", c.undithered) + line("level", 0) +
                              line("depth", c.depth) + line("bits per pixel", c.bits_per_pixel)));
  }
}

TEST(Visual, ReportsChannelSizes) {
  const std::pair<VisualRecipe, std::array<GLint, 4>> cases[] = {{k5R6G5B, {5, 6, 5, 0}},
                                                                 {kDither8, {2, 3, 3, 0}},
                                                                 {k1Bit, {0, 0, 1, 0}},
                                                                 {kIndex8, {2, 3, 3, 8}}};
  for (const auto& [recipe, bits] : cases) {
    // glGet needs a current context, so each recipe gets a complete scene and not merely a visual.
    const XScene scene(1, 1, recipe);
    EXPECT_EQ((std::array{get_int(GL_RED_BITS), get_int(GL_GREEN_BITS), get_int(GL_BLUE_BITS),
                          get_int(GL_INDEX_BITS)}),
              bits);
  }
}

TEST(Visual, ThatCannotBeRenderedToIsMadeButGetsNoBufferAndBindsToNone) {
  const std::string refusal =
      "X/Velk error: XVelk: RGB mode rendering not supported in given visual.\n";
  // The visual itself is made in all four cases; the failure, with its message if there is one,
  // comes when a buffer is requested.
  const std::pair<VisualRecipe, std::string> cases[] = {{{.server_depth = 30}, refusal},
                                                        {{.masks = {0xFF, 0, 0xFF00}}, refusal},
                                                        {{8, PseudoColor, true, true, 24}, refusal},
                                                        {{8, GrayScale, true, true, 24}, ""}};
  for (const auto& [recipe, message] : cases) {
    XSession session(recipe);
    const XVelkVisual visual = session.make_visual();
    ASSERT_NE(visual, nullptr);
    const Pixmap pixmap = session.x.make_pixmap(session.info.depth, 2, 2);
    const Colormap colormap = session.x.make_colormap(session.info);
    EXPECT_EQ(
        debug_output_of([&] { EXPECT_FALSE(XVelkCreatePixmapBuffer(visual, pixmap, colormap)); }),
        message);

    // The same X visual in color index mode does get a buffer, even without a colormap. That
    // supplies a real buffer for the RGB context to be refused on.
    const XVelkVisual indexed =
        XVelkCreateVisual(session.x, &session.info, false, false, true, false, true, 0, 0, 0, 0);
    const XVelkBuffer buffer = XVelkCreatePixmapBuffer(indexed, pixmap, None);
    ASSERT_NE(buffer, nullptr);
    EXPECT_FALSE(XVelkMakeCurrent(session.make_context(visual), buffer));
    // Made directly and not through the session's make_visual, so it is released by hand.
    XVelkDestroyVisual(indexed);
  }
}

TEST(Visual, RefusesWhatTheCoreCannotGive) {
  XSession s;
  // The first two calls each change one value of the list that the third uses: its fourth flag,
  // then the size after the flags. The third has no visual info.
  EXPECT_FALSE(XVelkCreateVisual(s.x, &s.info, true, false, true, true, true, 0, 0, 0, 0));
  EXPECT_FALSE(XVelkCreateVisual(s.x, &s.info, true, false, true, false, true, 24, 0, 0, 0));
  EXPECT_FALSE(XVelkCreateVisual(s.x, nullptr, true, false, true, false, true, 0, 0, 0, 0));
}

TEST(Visual, MakesTheDisplaySynchronousOnRequest) {
  XSession s;
  s.make_visual();
  // XSynchronize returns the previous setting while it makes a new one, so passing False both asks
  // the question and switches synchrony off for the second half.
  EXPECT_FALSE(XSynchronize(s.x, False));
  const ScopedEnv synchronous("VELK_XSYNC", "1");
  s.make_visual();
  EXPECT_TRUE(XSynchronize(s.x, False));
}

TEST(PixelRule, OfEachTrueColorAndOneBitFormat) {
  const struct {
    VisualRecipe recipe;
    // A position in the dither pattern, not in the buffer: the scene is 1 x 1, yet column 17 is a
    // valid question.
    int x, y;
    Rgba color;
    // Undithered channels keep their upper bits: in the 5-6-5 case 0x17 >> 3 is 2, 0x0F >> 2 is 3
    // and 0x27 >> 3 is 4. In the one-bit format the pixel turns on between component sums of 382
    // and 383.
    unsigned long pixel;
  } cases[] = {
      {k8R8G8B, 0, 0, {0x12, 0x34, 0x56, 0xFF}, 0x123456},
      {k8A8B8G8R, 0, 0, {0x12, 0x34, 0x56, 0xF8}, 0xF8563412},
      {k5R6G5B, 1, 0, {0x17, 0x0F, 0x27}, 2 << 11 | 3 << 5 | 4},
      {kTrueColor15, 1, 0, {0x17, 0x0F, 0xFF}, 2 << 10 | 1 << 5 | 31},
      // sqrt(64 x 255) is 127.7; a missing or bad gamma follows red, and red falls back to 1.
      {kGamma2, 0, 0, {64, 64, 255}, 0x7F7FFF},
      {{.gamma = "0 2 -1"}, 0, 0, {64, 64, 64}, 0x407F40},
      // Cells 0, 1, 4 and 12 add 30, 149, 209 and 254 to 31 x red or blue and 62, 164, 216 and
      // 254 to 63 x green, and the sum is divided by 255. A level's own colour keeps to it.
      {kTrueDither16, 0, 0, {3, 3, 4}, 0},
      {kTrueDither16, 1, 0, {3, 3, 4}, 1 << 5 | 1},
      {kTrueDither16, 4, 5, {3, 3, 4}, 1 << 11 | 1 << 5 | 1},
      {kTrueDither16, 0, 0, {8, 4, 8}, 1 << 11 | 1 << 5 | 1},
      {kTrueDither16, 0, 3, {8, 4, 8}, 1 << 11 | 1 << 5 | 1},
      {kTrueDither16, 0, 3, kClear, 0},
      {kTrueDither16, 0, 0, kWhite, 0xFFFF},
      // The ramps give 84, 134 and 168; the offsets are 16, -11, 6 and then 5, -14, 20.
      {kHpcr, 0, 0, {100, 150, 200}, 3 << 5 | 3 << 2 | 2},
      {kHpcr, 17, 3, {100, 150, 200}, 2 << 5 | 3 << 2 | 2},
      {kHpcr, 1, 1, kWhite, 0xFF},
      {kHpcr, 1, 1, kClear, 0},
      {k1Bit, 0, 0, {128, 128, 127}, 1},
      {k1Bit, 0, 0, {128, 127, 127}, 0},
      {kIndex8, 0, 0, kWhite, 0}};
  for (const auto& c : cases) {
    const XScene scene(1, 1, c.recipe);
    EXPECT_EQ(dither_color(scene, c.x, c.y, c.color), c.pixel) << "case " << &c - cases;
  }
}

TEST(PixelRule, OfEachColormapFormat) {
  const struct {
    VisualRecipe recipe;
    int x;
    // In the dithered case 62 x 4 + 3 is 251, short of 255, so red stays 0, while 63 x 4 + 3 is
    // exactly 255 and reaches the next level. Gray shows the mean: 255, 0 and 45 add up to 300 and
    // give 100.
    Rgba color;
    std::array<int, 3> shown;  // the top bytes of the colormap cell
  } cases[] = {{kLookup8, 1, {62, 30, 63}, {0, 0, 63}},
               {kLookup8, 1, {64, 32, 255}, {63, 31, 255}},
               // Cells 0 and 1 add 3 and 137 to 4 x red before dividing by 255.
               {kDither8, 0, {62, 0, 0}, {0, 0, 0}},
               {kDither8, 1, {62, 0, 0}, {63, 0, 0}},
               {kDither8, 0, {63, 0, 0}, {63, 0, 0}},
               {kDither8, 3, kWhite, {255, 255, 255}},
               {{8, PseudoColor, false, true, 0, {}, "2"}, 0, {64, 0, 255}, {127, 0, 255}},
               {kGray8, 0, {1, 1, 0}, {0, 0, 0}},
               {kGray8, 0, {255, 0, 45}, {100, 100, 100}}};
  for (const auto& c : cases) {
    const XScene scene(1, 1, c.recipe);
    XColor cell{};
    // Which cell holds a color depends on the allocation, so the expected values are colors and
    // not cell numbers.
    cell.pixel = dither_color(scene, c.x, 0, c.color);
    XQueryColor(scene.x, scene.colormap, &cell);
    EXPECT_EQ((std::array{cell.red >> 8, cell.green >> 8, cell.blue >> 8}), c.shown)
        << "case " << &c - cases;
  }
}

TEST(PixelRule, ClampsComponentsAndNeedsNoBuffer) {
  XSession direct, mapped(kDither8);
  // Neither context is ever bound. Red of 7 is clamped to 255, NaN becomes 0, and 0.999 x 255 is
  // 254.7, cut to 0xFE.
  EXPECT_EQ(XVelkDitherColor(direct.make_context(direct.make_visual()), 0, 0, 7, NAN, 0.999f, 1),
            0xFF00FEu);
  // With no buffer there is no colormap to take cells from, so the answer is 0.
  EXPECT_EQ(XVelkDitherColor(mapped.make_context(mapped.make_visual()), 0, 0, 1, 1, 1, 1), 0u);
}

// ---- Colormaps ----

int free_cells(const XConnection& x, Colormap colormap) {
  std::vector<unsigned long> cells;
  // Claims single cells until the server refuses; the refusal ends the loop, and the number
  // claimed is the number that was free. They are handed back below, so counting leaves the
  // colormap as it was.
  for (unsigned long cell; XAllocColorCells(x, colormap, False, nullptr, 0, &cell, 1);) {
    cells.push_back(cell);
  }
  XFreeColors(x, colormap, cells.data(), cells.size(), 0);
  return cells.size();
}

TEST(Colormap, IsSharedByItsBuffersAndFreedWithTheLast) {
  XSession s(kDither8);
  const XVelkVisual visual = s.make_visual();
  const Colormap colormap = s.x.make_colormap(s.info);
  const XVelkBuffer first = XVelkCreateWindowBuffer(visual, s.make_window(2, 2, colormap));
  const XVelkBuffer second = XVelkCreateWindowBuffer(visual, s.make_window(2, 2, colormap));
  // The format needs 225 cells, and the two buffers claim them once between them: 31 of 256 stay
  // free. Two separate claims of 225 would not fit.
  EXPECT_EQ(free_cells(s.x, colormap), 256 - 225);
  XVelkDestroyBuffer(first);
  // Destroying the first buffer must not free cells that the second still uses.
  EXPECT_EQ(free_cells(s.x, colormap), 256 - 225);
  XVelkDestroyBuffer(second);
  EXPECT_EQ(free_cells(s.x, colormap), 256);
}

TEST(Colormap, ThatIsFullLendsItsNearestCells) {
  XSession s(kLookup8);
  // AllocAll marks every cell as taken from the start, so no color can be allocated and existing
  // cells have to do.
  const Colormap colormap = XCreateColormap(s.x, s.x.root(), s.info.visual, AllocAll);
  // Cells 7 and 9 hold the same red, cell 200 holds green and the others are black. Nothing comes
  // close to blue, so it ends at cell 0, the first of the black ones.
  for (unsigned long cell = 0; cell < 256; ++cell) {
    XColor color{cell, 0, 0, 0, DoRed | DoGreen | DoBlue, 0};
    if (cell == 7 || cell == 9) color.red = 60000;
    if (cell == 200) color.green = 60000;
    XStoreColor(s.x, colormap, &color);
  }
  const XVelkVisual visual = s.make_visual();
  XVelkBuffer buffer;
  EXPECT_EQ(debug_output_of(
                [&] { buffer = XVelkCreateWindowBuffer(visual, s.make_window(2, 2, colormap)); }),
            "Note: 225 out of 225 needed colors do not match exactly.\n");
  const XVelkContext context = s.make_context(visual);
  ASSERT_TRUE(XVelkMakeCurrent(context, buffer));
  // Green weighs more than red, and the first of two equal cells wins.
  EXPECT_THAT((std::array{XVelkDitherColor(context, 0, 0, 1, 0, 0, 1),
                          XVelkDitherColor(context, 0, 0, 1, 1, 0, 1),
                          XVelkDitherColor(context, 0, 0, 0, 0, 1, 1)}),
              ElementsAre(7, 200, 0));
}

TEST(Colormap, MayBeFreedBeforeItsBuffer) {
  const XScene scene(2, 2, kGray8, {}, Surface::kWindow);
  XDestroyWindow(scene.x, scene.drawable);
  // The buffer still counts on cells of this colormap, so collecting it has to cope with a
  // colormap that is gone.
  XFreeColormap(scene.x, scene.colormap);
  XVelkGarbageCollect();
  EXPECT_EQ(XVelkFindBuffer(scene.x, scene.drawable), nullptr);
}

TEST(Colormap, IsMadeForAWindowWithoutOneButNotForAPixmap) {
  XSession s(kDither8);
  const XVelkVisual visual = s.make_visual();
  EXPECT_FALSE(XVelkCreatePixmapBuffer(visual, s.x.make_pixmap(8, 2, 2), None));

  const Colormap colormap = s.x.make_colormap(s.info);
  const Window window = s.make_window(2, 2, colormap);
  // Freeing a colormap sets the colormap of any window that used it to None, which is how the
  // window comes to have none.
  XFreeColormap(s.x, colormap);
  // A pixmap carries no colormap of its own, so one that no longer exists is refused just like
  // None. The window gets a new one made for it, with a message.
  EXPECT_FALSE(XVelkCreatePixmapBuffer(visual, s.x.make_pixmap(8, 2, 2), colormap));
  EXPECT_THAT(debug_output_of([&] { EXPECT_TRUE(XVelkCreateWindowBuffer(visual, window)); }),
              HasSubstr("has no colormap!\n"));
}

}  // namespace
