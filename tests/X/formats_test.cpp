// Every way of drawing and reading, in every pixel format and on every target.
#include "tests/X/x_scene.h"
#include "velk/context.h"

namespace {

// An even height, so that a pixel's GL row and X row never dither alike.
constexpr int kWidth = 16, kHeight = 8;
// The three channels differ, so a writer that swaps two of them is caught. The alpha of 0 shows up
// in the one format here that reads back an alpha.
constexpr Rgba kInk{100, 150, 200, 0};

// The ways of drawing, in the order of the letters below.
enum Way { kSpan, kMonoSpan, kPixels, kMonoPixels, kSmoothTriangle, kFlatTriangle, kFlatLine };

// How each way dithers: by the (G)L row, by the (X) row, as a clear does (1), or not at all (0).
struct Format {
  const char* name;
  VisualRecipe recipe;
  Rgba reads_as;  // kInk, after a clear
  // One letter for each Way, found by its enum value, so the two must keep the same order. In
  // XXGGX11, kPixels is letter 2, a G, and kFlatLine is letter 6, a 1.
  const char* on_server = "0000000";
  const char* on_image = "0000000";
};

// GoogleTest builds the test names from this, so a name has to be unique and made of letters,
// digits and underscores.
void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

const Format kFormats[] = {
    {"8R8G8B", k8R8G8B, {100, 150, 200, 255}},
    {"8A8B8G8R", k8A8B8G8R, {100, 150, 200, 0}},
    {"TrueColorWithGamma", kGamma2, {159, 195, 225, 255}},
    {"TrueColor15", kTrueColor15, {98, 148, 205, 255}},
    {"5R6G5B", k5R6G5B, {98, 149, 205, 255}},
    {"TrueDither16", kTrueDither16, {98, 149, 197, 255}, "XXGGX11", "XXXXG0X"},
    {"TrueDither8", kTrueDither8, {109, 145, 170, 255}, "XXGGX11", "XXXXG0X"},
    {"Dither8", kDither8, {127, 159, 191, 255}, "GXGGG11", "GGGGXXG"},
    {"Dither16", kDither16, {127, 159, 191, 255}, "GXGGG11", "XXGGXXG"},
    {"Lookup8", kLookup8, {63, 127, 191, 255}},
    {"Lookup16", kLookup16, {63, 127, 191, 255}},
    {"Hpcr", kHpcr, {64, 96, 128, 255}, "X1G1X11", "GGGGXXG"},
    {"1Bit", k1Bit, kWhite, "XXGGX11", "XXGGXXG"},
    {"Gray8", kGray8, {45, 88, 16, 255}},
    {"Gray16", kGray16, {45, 88, 16, 255}}};

void clear_to(Rgba c) {
  glClearColor(unit(c.r), unit(c.g), unit(c.b), unit(c.a));
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

using Shape = std::function<bool(int x, int y)>;

// Runs from x = -2 to beyond the right edge, with both ends and every fifth pixel masked off.
constexpr int kSpanLength = kWidth + 4;
// Columns 3, 8 and 13 are left out. The row is ignored, but makes this usable as a Shape.
bool in_comb(int x, int) { return x >= 0 && x < kWidth && x % 5 != 3; }

// One row of kInk in the layouts that the driver's writers take: the pixel writers read the whole
// of x and y, while the span writers get just the first of them as their start. The mask is 0 at
// columns -2, -1, 16 and 17, which lie outside the window.
struct CombRow {
  explicit CombRow(int row) {
    for (int i = 0; i < kSpanLength; ++i) {
      x[i] = i - 2;
      y[i] = row;
      mask[i] = in_comb(x[i], row);
      store(rgba[i], kInk);
      std::memcpy(rgb[i], &kInk, 3);
    }
  }
  GLint x[kSpanLength], y[kSpanLength];
  GLubyte mask[kSpanLength], rgba[kSpanLength][4], rgb[kSpanLength][3];
};

class EveryFormat : public testing::TestWithParam<Format> {
 protected:
  // Makes a fresh scene for each target and leaves it in scene_, with target_ saying which it is.
  // The helpers below read both, so they may be called only from within check.
  void on_every_target(const std::function<void()>& check) {
    for (const Target target : kTargets) {
      SCOPED_TRACE(target);
      target_ = target;
      scene_.emplace(kWidth, kHeight, GetParam().recipe, VisualOptions{target});
      check();
    }
  }

  // The rules themselves are pinned by the PixelRule tests.
  unsigned long pixel_of(Rgba c, char dither, int x, int y) const {
    const VisualRecipe& recipe = GetParam().recipe;
    // With eight rows, GL row 2 is X row 5. In a dither pattern of four rows these are rows 2 and
    // 1, so the two choices differ.
    const int row = dither == 'G' ? y : kHeight - 1 - y;
    const auto at = [&](int column, int dither_row) {
      return XVelkDitherColor(scene_->context, column, dither_row, unit(c.r), unit(c.g), unit(c.b),
                              0);
    };
    if (dither == '0') {
      // Where the format dithers, this is its undithered twin.
      CC->Driver.Dither(CC, GL_FALSE);
      const unsigned long pixel = at(0, 0);
      // Puts back what the context asks for, since later drawing uses the same context.
      CC->Driver.Dither(CC, CC->Color.DitherFlag);
      return pixel;
    }
    // A clear has one pixel value for the whole area: that of column 1, in row 1 with colour
    // recovery and row 0 otherwise.
    if (dither == '1') return at(1, recipe.color_recovery);
    constexpr int kThresholds[4][4] = {
        {0, 9, 4, 12}, {6, 2, 14, 8}, {10, 1, 5, 11}, {7, 13, 3, 15}};
    // The channels of kInk add up to 450, which exceeds 47 * 9 = 423 but not 47 * 10 = 470, so at
    // depth 1 cells of 0 to 9 are lit and those of 10 to 15 stay dark.
    return recipe.depth == 1 ? c.r + c.g + c.b > 47 * kThresholds[row % 4][x % 4] : at(x, row);
  }

  // The shape in kInk, on the black that a clear leaves.
  XPixels expected(char dither, const Shape& shape) const {
    XPixels rows(kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Shapes count rows from the bottom and XPixels from the top, hence the turned index.
        rows[kHeight - 1 - y].push_back(shape(x, y) ? pixel_of(kInk, dither, x, y)
                                                    : pixel_of(kClear, '1', x, y));
      }
    }
    return rows;
  }

  // Clears colour and depth, draws, and compares the whole picture, so a stray pixel outside the
  // shape fails as well.
  void expect_drawn(Way way, const Shape& shape, const std::function<void()>& drawing) {
    clear_to(kClear);
    drawing();
    const char* dithers = on_image() ? GetParam().on_image : GetParam().on_server;
    EXPECT_EQ(scene_->drawn(), expected(dithers[way], shape)) << "way " << way;
  }

  bool on_image() const { return target_ == Target::kBackImage; }

  Target target_;
  std::optional<XScene> scene_;
};

TEST_P(EveryFormat, WritersKeepToTheirMaskAndDitherRow) {
  on_every_target([&] {
    const gl_driver_table& driver = CC->Driver;
    // Calls the driver's table directly, so no clipping by the core comes before the writer and
    // the mask alone marks what lies outside the window. The writers that bring their own colours
    // have no use for the mono colour.
    const auto expect_comb = [&](Way way, const std::function<void(const CombRow&)>& write) {
      expect_drawn(way, in_comb, [&] {
        driver.SetMonoColor(CC, kInk.r, kInk.g, kInk.b, kInk.a);
        for (int y = 0; y < kHeight; ++y) write(CombRow(y));
      });
    };
    expect_comb(kSpan, [&](const CombRow& r) {
      driver.WriteRGBASpan(CC, kSpanLength, r.x[0], r.y[0], r.rgba, r.mask);
    });
    expect_comb(kMonoSpan, [&](const CombRow& r) {
      driver.WriteMonoColorSpan(CC, kSpanLength, r.x[0], r.y[0], r.mask);
    });
    expect_comb(kPixels, [&](const CombRow& r) {
      driver.WriteRGBAPixels(CC, kSpanLength, r.x, r.y, r.rgba, r.mask);
    });
    expect_comb(kMonoPixels, [&](const CombRow& r) {
      driver.WriteMonoColorPixels(CC, kSpanLength, r.x, r.y, r.mask);
    });
    // That one format stores an alpha of its own here; see TheTopByte.
    if (GetParam().recipe.depth == 32) return;
    // A null mask means that the 13 pixels from column 3 to the right edge are all written. They
    // dither as the RGBA span does, hence the same letter.
    expect_drawn(
        kSpan, [](int x, int y) { return y == 2 && x >= 3; },
        [&] { driver.WriteRGBSpan(CC, kWidth - 3, 3, 2, CombRow(2).rgb, nullptr); });
  });
}

TEST_P(EveryFormat, TrianglesAndLinesKeepToTheirShapeAndDitherRow) {
  on_every_target([&] {
    set_color(kInk);
    const Shape box = [](int x, int y) { return x >= 1 && x < 14 && y < 6; };
    const auto draw_box = [] { glRecti(1, 0, 14, 6); };
    // The server also draws a line's last pixel.
    const Shape line = [&](int x, int y) { return x == y + 2 && y < (on_image() ? 6 : 7); };
    const auto draw_line = [] { draw(GL_LINES, {{2.5, 0.5}, {8.5, 6.5}}); };

    expect_drawn(kSmoothTriangle, box, draw_box);
    glShadeModel(GL_FLAT);
    expect_drawn(kFlatTriangle, box, draw_box);
    expect_drawn(kFlatLine, line, draw_line);
    // The driver tests depth itself just in an image; on the server it leaves depth-tested shapes
    // to the core.
    if (!on_image()) return;

    // White at the same depth must not pass.
    const auto twice = [](auto drawing) {
      // The second drawing has equal depth, which GL_LESS, the initial function, rejects. The ink
      // is put back for the next expectation.
      return [=] {
        drawing();
        set_color(kWhite);
        drawing();
        set_color(kInk);
      };
    };
    glEnable(GL_DEPTH_TEST);
    expect_drawn(kFlatTriangle, box, twice(draw_box));
    expect_drawn(kFlatLine, line, twice(draw_line));
    glShadeModel(GL_SMOOTH);
    expect_drawn(kSmoothTriangle, box, twice(draw_box));
  });
}

TEST_P(EveryFormat, ClearsReadsBackAndSwaps) {
  on_every_target([&] {
    clear_to(kInk);
    EXPECT_EQ(scene_->drawn(), expected('1', [](int, int) { return true; }));
    clear_to(kClear);
    glScissor(3, 1, 9, 2);
    glEnable(GL_SCISSOR_TEST);
    clear_to(kInk);
    glDisable(GL_SCISSOR_TEST);
    const XPixels picture =
        expected('1', [](int x, int y) { return x >= 3 && x < 12 && y >= 1 && y < 3; });
    EXPECT_EQ(scene_->drawn(), picture);

    const Rgba ink = GetParam().reads_as, black = {0, 0, 0, ink.a};
    // The span reads columns 2 and 3 of row 1, on both sides of the box's left edge; the scattered
    // pixels at 11, 2 and 11, 3 lie below and above its top edge. The first scattered entry has
    // coordinates outside the window and a mask of 0, so its bytes 1, 2, 3, 4 must survive.
    GLubyte span[2][4], scattered[3][4] = {{1, 2, 3, 4}};
    const GLint x[] = {-9, 11, 11}, y[] = {99, 2, 3};
    const GLubyte mask[] = {0, 1, 1};
    CC->Driver.ReadRGBASpan(CC, 2, 2, 1, span);
    CC->Driver.ReadRGBAPixels(CC, 3, x, y, scattered, mask);
    EXPECT_THAT((load<std::array<Rgba, 2>>(span)), testing::ElementsAre(black, ink));
    EXPECT_THAT((load<std::array<Rgba, 3>>(scattered)),
                testing::ElementsAre(Rgba{1, 2, 3, 4}, ink, black));

    XVelkSwapBuffers(scene_->buffer);
    EXPECT_EQ(scene_->front(), picture);
  });
}

TEST_P(EveryFormat, XorDrawnTwiceLeavesNothing) {
  on_every_target([&] {
    // The core's op works on colours, which in some formats do not survive the way there and back.
    const VisualRecipe& recipe = GetParam().recipe;
    const bool lossy = recipe.visual_class == GrayScale || recipe.color_recovery;
    if (on_image() && lossy) return;
    const XPixels before = scene_->drawn();
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    fill_viewport(kWhite);
    // Rules out that both fills drew nothing, which would pass the final check.
    EXPECT_NE(scene_->drawn(), before);
    fill_viewport(kWhite);
    EXPECT_EQ(scene_->drawn(), before);
  });
}

INSTANTIATE_TEST_SUITE_P(Driver, EveryFormat, testing::ValuesIn(kFormats),
                         testing::PrintToStringParamName());

TEST(TheTopByte, DependsOnThePath) {
  const GLubyte rgb[1][3] = {{1, 2, 3}}, rgba[1][4] = {{1, 2, 3, 4}}, mask[] = {1};
  const GLint column[] = {2}, row[] = {0};
  const auto top_bytes = [&](const VisualRecipe& recipe, Target target) {
    const XScene scene(4, 1, recipe, {target});
    XImage* image;
    // Fills the four pixels of a back image with bytes of 9, so a top byte of 9 afterwards means
    // that the writer left it alone. Pixels 0 to 3 then go to the RGB span, the RGBA span, the
    // scattered pixels and the flat rectangle.
    if (XVelkGetBackBuffer(scene.buffer, nullptr, &image)) std::memset(image->data, 9, 16);
    CC->Driver.WriteRGBSpan(CC, 1, 0, 0, rgb, nullptr);
    CC->Driver.WriteRGBASpan(CC, 1, 1, 0, rgba, nullptr);
    CC->Driver.WriteRGBAPixels(CC, 1, column, row, rgba, mask);
    glShadeModel(GL_FLAT);
    glRecti(3, 0, 4, 1);
    std::vector<unsigned long> bytes = scene.drawn()[0];
    for (unsigned long& pixel : bytes) pixel >>= 24;
    return bytes;
  };
  using testing::ElementsAre;
  EXPECT_THAT(top_bytes(k8A8B8G8R, Target::kSingle), ElementsAre(0, 4, 4, 255));
  EXPECT_THAT(top_bytes(k8A8B8G8R, Target::kBackImage), ElementsAre(255, 4, 4, 0));
  EXPECT_THAT(top_bytes({.depth = 32}, Target::kBackImage), ElementsAre(9, 9, 0, 0));
}

TEST(IndexMode, WritesMasksAndReadsIndexesAsPixels) {
  for (const int depth : {8, 4, 24}) {
    for (const Target target : kTargets) {
      SCOPED_TRACE(testing::Message() << depth << ", " << target);
      const XScene scene(8, 2, {8, PseudoColor, true, false, depth}, {target});
      glClearIndex(1);
      glClear(GL_COLOR_BUFFER_BIT);
      const gl_driver_table& driver = CC->Driver;
      const GLuint wide[] = {2, 3};
      const GLubyte narrow[] = {4, 5}, second[] = {0, 1};
      const GLint x[] = {-1, 4}, y[] = {-1, 0};
      // The masked entries at columns -1 and 5 are skipped, so these writers leave row 0 as 3 1 4
      // 5 3 1 6 6.
      driver.WriteIndexSpan(CC, 2, -1, 0, wide, second);
      driver.WriteIndex8Span(CC, 2, 2, 0, narrow, nullptr);
      driver.WriteIndexPixels(CC, 2, x, y, wide, second);
      driver.SetMonoIndex(CC, 6);
      driver.WriteMonoIndexSpan(CC, 2, 5, 0, second);
      driver.WriteMonoIndexPixels(CC, 2, std::array{-1, 7}.data(), y, second);

      glShadeModel(GL_FLAT);
      glIndexi(7);
      glRecti(0, 1, 2, 2);
      glEnable(GL_INDEX_LOGIC_OP);
      glLogicOp(GL_XOR);
      glRecti(1, 1, 3, 2);
      // In row 1 the XOR has turned 7 into 0 and 1 into 6, giving 7 0 6 and then ones. The index
      // mask now lets the clear touch bit 3 alone, which adds 8 to the pixels: 3 becomes 11 and 0
      // becomes 8.
      glIndexMask(8);
      glClearIndex(15);
      glClear(GL_COLOR_BUFFER_BIT);
      EXPECT_EQ(scene.drawn(),
                (XPixels{{15, 8, 14, 9, 9, 9, 9, 9}, {11, 9, 12, 13, 11, 9, 14, 14}}));

      GLuint span[2], scattered[] = {77, 77};
      driver.ReadIndexSpan(CC, 2, 1, 1, span);
      // The entry with mask 0 keeps its 77; the other reads column 4 of row 0, 3 + 8 = 11.
      driver.ReadIndexPixels(CC, 2, x, y, scattered, second);
      EXPECT_THAT(span, testing::ElementsAre(8, 14));
      EXPECT_THAT(scattered, testing::ElementsAre(77, 11));
    }
  }
}

TEST(IndexMode, IgnoresColorRectangles) {
  const XScene scene(2, 1, kIndex8);
  const GLubyte white[8] = {255, 255, 255, 255, 255, 255, 255, 255};
  glRasterPos2i(0, 0);
  glDrawPixels(2, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
  EXPECT_EQ(scene.drawn(), (XPixels{{0, 0}}));
}

// No server here has the other byte order, so the back image is relabelled.
TEST(BackImage, OfTheOtherByteOrderGetsTheSamePixels) {
  for (const VisualRecipe& recipe : {kTrueDither16, kGamma2}) {
    const auto render = [&](bool swapped) {
      const XScene scene(8, 4, recipe);
      XImage* image;
      XVelkGetBackBuffer(scene.buffer, nullptr, &image);
      if (swapped) image->byte_order = image->byte_order == LSBFirst ? MSBFirst : LSBFirst;
      // Chooses the image's access functions anew, to suit the changed byte order.
      XInitImage(image);
      glEnable(GL_DEPTH_TEST);
      clear_to({10, 200, 90});
      set_color(kInk);
      glRecti(0, 0, 4, 4);
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE);
      glDisable(GL_DEPTH_TEST);
      // Blending reads as well as writes: columns 2 and 3 lie over the ink, 4 and 5 over the clear
      // colour.
      glRecti(2, 0, 6, 2);
      return scene.drawn();
    };
    EXPECT_EQ(render(true), render(false));
  }
}

TEST(ColorRecoveryClear, PaintsThePatternOfTheLastColorInBothBuffers) {
  const ScopedEnv patterned("VELK_HPCR_CLEAR", "1");
  for (const Target target : {Target::kBackPixmap, Target::kBackImage}) {
    SCOPED_TRACE(target);
    const XScene scene(20, 2, kHpcr, {target});
    EXPECT_EQ(scene.back(), XPixels(2, std::vector<unsigned long>(20, 0)));
    XPixels pattern(2);
    for (int row = 0; row < 2; ++row) {
      for (int x = 0; x < 20; ++x) {
        pattern[row].push_back(XVelkDitherColor(scene.context, x, row, 0.4f, 0.6f, 0.8f, 0));
      }
    }

    // Another buffer of the visual must not take the tile away.
    XVelkCreatePixmapBuffer(scene.visual, scene.x.make_pixmap(8, 1, 1), None);
    glClearColor(0.4f, 0.6f, 0.8f, 0);
    glDrawBuffer(GL_FRONT_AND_BACK);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(scene.front(), pattern);
    EXPECT_EQ(scene.back(), pattern);

    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    // With the scissor test on, the image takes its pattern by GL row instead of X row. In a
    // picture of two rows that exchanges them, while the pixmap keeps to X rows.
    if (target == Target::kBackImage) std::swap(pattern[0], pattern[1]);
    EXPECT_EQ(scene.back(), pattern);
  }
}

}  // namespace
