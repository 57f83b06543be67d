/*
 * Draws client images in each pixel format family and checks the colour, depth and stencil planes.
 * Tests built on DrawPixelsRoute run once per Route, and the routes have to agree on the picture
 * because they differ only in how the bytes travel. The plain tests below them cover transfer and
 * mapping, depth and stencil images, display lists, failed allocations, the driver hook, feedback
 * and selection. Position, zoom, unpack and transfer state are read when glDrawPixels runs, so
 * they are set before it.
 */
#include "tests/image/pixels/pixel_support.h"
#include "tests/support/allocation.h"
#include "tests/support/two_buffer_scene.h"
#include "velk/context.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// The three ways that bytes take to the colour buffer must give the same picture.
enum Route { kFromClientMemory, kUnpacked, kThroughFragmentTests };

// Holds no state of its own: a test creates its Scene first and then calls choose_route(), which
// changes the state of the current context.
class DrawPixelsRoute : public testing::TestWithParam<Route> {
 protected:
  static void choose_route() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Swapping means nothing for single bytes, so the picture is unaffected, but the image no
    // longer qualifies for being read straight from client memory.
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GetParam() == kUnpacked);
    // The default alpha function passes every fragment, so this changes the path and not the
    // result.
    if (GetParam() == kThroughFragmentTests) glEnable(GL_ALPHA_TEST);
  }
};

INSTANTIATE_TEST_SUITE_P(, DrawPixelsRoute,
                         testing::Values(kFromClientMemory, kUnpacked, kThroughFragmentTests));

TEST_P(DrawPixelsRoute, FormatsFillTheChannelsTheyLack) {
  Scene scene(2, 1);
  choose_route();
  // Index 1 takes red 0.25*255 = 63 and alpha 127. Index 2 wraps around in the alpha map of two
  // entries to entry 0, hence 255. Green and blue stay at the default maps' 0.
  set_pixel_map(GL_PIXEL_MAP_I_TO_R, {0, 0.25f, 0.5f, 1});
  set_pixel_map(GL_PIXEL_MAP_I_TO_A, {1, 0.5f});
  const struct {
    GLenum format;
    Rgba first, second;
  } cases[] = {
      {GL_RGBA, {1, 2, 3, 4}, {5, 6, 7, 8}},
      {GL_RGB, {1, 2, 3, 255}, {4, 5, 6, 255}},
      {GL_BGRA, {3, 2, 1, 4}, {7, 6, 5, 8}},
      {GL_ABGR_EXT, {4, 3, 2, 1}, {8, 7, 6, 5}},
      {GL_LUMINANCE, {1, 1, 1, 255}, {2, 2, 2, 255}},
      {GL_LUMINANCE_ALPHA, {1, 1, 1, 2}, {3, 3, 3, 4}},
      {GL_GREEN, {0, 1, 0, 255}, {0, 2, 0, 255}},
      {GL_ALPHA, {0, 0, 0, 1}, {0, 0, 0, 2}},
      {GL_COLOR_INDEX, {63, 0, 0, 127}, {127, 0, 0, 255}},
  };
  const GLubyte pixels[] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const auto& c : cases) {
    glDrawPixels(2, 1, c.format, GL_UNSIGNED_BYTE, pixels);
    EXPECT_EQ(scene.pixel(0, 0), c.first) << c.format;
    EXPECT_EQ(scene.pixel(1, 0), c.second) << c.format;
  }
}

TEST_P(DrawPixelsRoute, IsCutToTheWindowAndTheScissorBox) {
  Scene scene(4, 3);
  choose_route();
  const Picture image = {"BBB", "G#G", "RRR"};
  // A half is added first: -1.6 becomes -1.1 and -2.4 becomes -1.9, and both are then cut to -1.
  // In the same way 2.5 and 1.4 below become 3 and 1.
  glWindowPos2fVELK(-1.6f, -2.4f);  // truncation toward zero makes this (-1, -1)
  draw_picture(image);
  glWindowPos2fVELK(2.5f, 1.4f);
  draw_picture(image);
  EXPECT_EQ(scene.picture(), (Picture{"...G", "BB.R", "#G.."}));

  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // Leaves column 1 of rows 1 and 2, so just the middle of the upper two image rows gets through.
  glScissor(1, 1, 1, 2);
  glWindowPos2iVELK(0, 0);
  draw_picture(image);
  EXPECT_EQ(scene.picture(), (Picture{".B..", ".#..", "...."}));
}

TEST_P(DrawPixelsRoute, TakesARectangleOutOfALargerImage) {
  Scene scene(3, 2);
  choose_route();
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
  // Three rows of three. Skipping one row and one pixel starts at the green in the middle, and the
  // row length makes the next row start three pixels later.
  const std::vector<Rgba> image = {kRed, kRed, kRed, kRed, kGreen, kBlue, kRed, kWhite, kGreen};
  glDrawPixels(2, 2, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  EXPECT_EQ(scene.picture(), (Picture{"#G.", "GB."}));
}

TEST_P(DrawPixelsRoute, ZoomsAboutTheRasterPosition) {
  Scene scene(5, 3);
  choose_route();
  glWindowPos2iVELK(4, 3);
  // Negative factors make the image grow left and down from (4, 3): its bottom row "RG" fills y =
  // 2, with R in columns 2 and 3 and G in 0 and 1.
  glPixelZoom(-2, -1);
  draw_picture({"B#", "RG"});
  EXPECT_EQ(scene.picture(), (Picture{"GGRR.", "##BB.", "....."}));
}

TEST_P(DrawPixelsRoute, AnImageMayBeWiderThanASpan) {
  Scene scene(4, 2);
  choose_route();
  const auto quarter = [](char mark) { return std::string(1024, mark); };
  const Picture image = {quarter('R') + quarter('G') + quarter('B') + quarter('#')};
  // Becomes -3070, so the window starts at image column 3070. The third quarter ends at 3071,
  // which leaves two blue pixels before the white ones.
  glWindowPos2fVELK(-3070.5f, 0);
  draw_picture(image);
  glWindowPos2iVELK(0, 1);
  // Each window pixel now stands for 1024 image columns, one whole quarter.
  glPixelZoom(1 / 1024.f, 1);
  draw_picture(image);
  EXPECT_EQ(scene.picture(), (Picture{"RGB#", "BB##"}));
}

TEST_P(DrawPixelsRoute, AWindowMayBeWiderThanASpan) {
  constexpr int kWidth = 2 * MAX_WIDTH + 5;
  TwoBufferScene scene(kWidth, 2);
  choose_route();
  std::string row;
  // Neighbouring pixels differ, so a piece joined one pixel too early or too late would show.
  for (int x = 0; x < kWidth; ++x) row += "RGB"[x % 3];
  draw_picture({row});
  glWindowPos2iVELK(1, 1);
  glCopyPixels(0, 0, kWidth, 1, GL_COLOR);
  EXPECT_EQ(scene.picture(GL_BACK), (Picture{"." + row.substr(0, kWidth - 1), row}));
}

TEST_P(DrawPixelsRoute, DrawsNothingFromAbsurdRasterPositions) {
  Scene scene(2, 2);
  choose_route();
  const Bytes ones(200 * 200 * 4, 1);
  // These cover values far beyond an int, the largest float below 2^31, to which adding the width
  // of 200 overflows, exactly -2^31, and NaN.
  for (const GLfloat far : {1e30f, -1e30f, 0x1p31f - 128, -0x1p31f, kNaN}) {
    for (const GLfloat zoom : {1.0f, 2.0f}) {
      for (const GLenum format : {GL_RGBA, GL_COLOR_INDEX, GL_STENCIL_INDEX, GL_DEPTH_COMPONENT}) {
        glPixelZoom(zoom, zoom);
        glWindowPos2fVELK(far, 0);
        glDrawPixels(200, 200, format, GL_UNSIGNED_BYTE, ones.data());
        glWindowPos2fVELK(0, far);
        glDrawPixels(200, 200, format, GL_UNSIGNED_BYTE, ones.data());
      }
    }
  }
  EXPECT_THAT(scene.bytes(), Each(0));
  EXPECT_THAT(plane_of(scene, &Scene::stencil), Each(0));
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST_P(DrawPixelsRoute, ANullPointerDrawsNothing) {
  Scene scene(2, 2);
  choose_route();
  // Skipping rows moves the computed address away from null, so the test has to be made on the
  // pointer as it was passed.
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 2);
  for (const GLenum format : {GL_RGB, GL_COLOR_INDEX, GL_STENCIL_INDEX, GL_DEPTH_COMPONENT}) {
    glDrawPixels(2, 2, format, GL_UNSIGNED_BYTE, nullptr);
    glDrawPixels(2, 2, format, GL_FLOAT, nullptr);
  }
  glDrawPixels(2, 2, GL_STENCIL_INDEX, GL_BITMAP, nullptr);
  EXPECT_THAT(scene.bytes(), Each(0));
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST_P(DrawPixelsRoute, IsFoggedAtTheRasterDepthUnderTheDefaultHint) {
  Scene scene(3, 1);
  choose_route();
  use_red_fog();
  // Depth 1 lies fully in the fog and comes out red; depth 0 below keeps its blue.
  glWindowPos3fVELK(0, 0, 1);
  draw_picture({"B"});
  glWindowPos3fVELK(1, 0, 0);
  draw_picture({"B"});
  const GLushort green = 65535;
  glWindowPos3fVELK(2, 0, 1);
  glDrawPixels(1, 1, GL_GREEN, GL_UNSIGNED_SHORT, &green);
  EXPECT_EQ(scene.picture(), Picture{"RBR"});
}

TEST_P(DrawPixelsRoute, AnIndexContextTakesIndexesAndIgnoresColors) {
  Scene scene(3, 1, GL_COLOR_INDEX);
  choose_route();
  const GLubyte indexes[] = {7, 200};
  glDrawPixels(2, 1, GL_COLOR_INDEX, GL_UNSIGNED_BYTE, indexes);
  // Twelve ones are enough for three RGBA pixels as floats, and more than enough when the same
  // memory is read as bytes. Neither call may touch the indexes.
  const Floats colors(12, 1);
  glDrawPixels(3, 1, GL_RGBA, GL_FLOAT, colors.data());
  glDrawPixels(3, 1, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
  EXPECT_THAT(scene.bytes(), ElementsAre(7, 200, 0));
  glPixelZoom(2, 1);
  // Doubled, the two indexes need four pixels, and the last one falls outside the window.
  glDrawPixels(2, 1, GL_COLOR_INDEX, GL_UNSIGNED_BYTE, indexes);
  EXPECT_THAT(scene.bytes(), ElementsAre(7, 7, 200));
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST_P(DrawPixelsRoute, BadArgumentsAreRefused) {
  Scene scene(2, 2);
  choose_route();
  const Bytes ones(64, 1);
  // The arguments are copied into the returned call because they end with this one; the image is
  // held by reference and outlives both.
  const auto draw = [&](GLsizei width, GLsizei height, GLenum format, GLenum type) {
    return [=, &ones] { glDrawPixels(width, height, format, type, ones.data()); };
  };
  for (const GLfloat zoom : {1.0f, 2.0f}) {
    glPixelZoom(zoom, zoom);
    // A negative size is reported before a bad format. Packed types must suit the number of
    // components: 8_8_8_8 has four and cannot hold GL_RGB, and 3_3_2 cannot hold depths.
    expect_refused({
        {GL_INVALID_VALUE, "glDrawPixels", draw(-1, 1, GL_RGBA, GL_UNSIGNED_BYTE)},
        {GL_INVALID_VALUE, "glDrawPixels", draw(1, -1, kBadEnum, GL_UNSIGNED_BYTE)},
        {GL_INVALID_ENUM, "glDrawPixels", draw(1, 1, kBadEnum, GL_UNSIGNED_BYTE)},
        {GL_INVALID_ENUM, "glDrawPixels", draw(1, 1, GL_COLOR_INDEX8_EXT, GL_UNSIGNED_BYTE)},
        {GL_INVALID_ENUM, "glDrawPixels", draw(1, 1, GL_RGBA, kBadEnum)},
        {GL_INVALID_ENUM, "glDrawPixels", draw(1, 1, GL_RGB, GL_BITMAP)},
        {GL_INVALID_ENUM, "glDrawPixels", draw(1, 1, GL_RGB, GL_UNSIGNED_INT_8_8_8_8)},
        {GL_INVALID_ENUM, "glDrawPixels", draw(1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE_3_3_2)},
    });
  }
  expect_refused_inside_begin_end(
      {{GL_INVALID_OPERATION, "glDrawPixels", draw(1, 1, GL_RGBA, GL_UNSIGNED_BYTE)}});
  EXPECT_THAT(scene.bytes(), Each(0));

  draw(0, 1, GL_RGBA, GL_UNSIGNED_BYTE)();
  // An empty image passes on the route from client memory, while the other two report it as
  // GL_INVALID_VALUE.
  EXPECT_GL_ERROR(GetParam() == kFromClientMemory ? GL_NO_ERROR : GL_INVALID_VALUE);

  // The offset to the first pixel is a product of these two and overflows, which is reported as
  // lack of memory.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, kIntMax);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, kIntMax);
  expect_refused({{GL_OUT_OF_MEMORY, "glDrawPixels", draw(1, 1, GL_RGBA, GL_UNSIGNED_BYTE)}});
}

TEST(DrawPixels, ColorsAreClampedScaledAndMapped) {
  Scene scene(1, 1);
  const auto drawn = [&](GLenum format, GLenum type, const Bytes& pixel) {
    glDrawPixels(1, 1, format, type, pixel.data());
    return scene.pixel(0, 0);
  };
  const Bytes wild = bytes_of<GLfloat>({-0.5f, 1.5f, kNaN, 0.5f});
  EXPECT_EQ(drawn(GL_RGBA, GL_FLOAT, wild), (Rgba{0, 255, 0, 127}));

  // The bias comes before the clamp: -0.5 + 1 = 0.5 gives 127, where clamping first would give
  // 255. Alpha is 0.5*0.25 = 0.125, cut to 31.
  glPixelTransferf(GL_RED_BIAS, 1);
  glPixelTransferf(GL_ALPHA_SCALE, 0.25f);
  EXPECT_EQ(drawn(GL_RGBA, GL_FLOAT, wild), (Rgba{127, 255, 0, 31}));
  EXPECT_EQ(drawn(GL_LUMINANCE, GL_UNSIGNED_BYTE, {10}), (Rgba{255, 10, 10, 63}));

  glPixelTransferf(GL_RED_BIAS, 0);
  glPixelTransferf(GL_ALPHA_SCALE, 1);
  glPixelTransferi(GL_MAP_COLOR, 1);
  for (GLenum map = GL_PIXEL_MAP_R_TO_R; map <= GL_PIXEL_MAP_A_TO_A; ++map) {
    // A clamped colour times 3 picks the entry, cut to an integer: 0 picks 1, 1 picks 0, and 0.5
    // gives 1.5, so entry 1 and its 0.5.
    set_pixel_map(map, {1, 0.5f, 0.25f, 0});
  }
  EXPECT_EQ(drawn(GL_RGBA, GL_FLOAT, wild), (Rgba{255, 0, 255, 127}));
}

TEST(DrawPixels, IndexesAreShiftedThenMapped) {
  Scene scene(3, 1, GL_COLOR_INDEX);
  // Floats are cut to integers before the shift: -1 becomes -2 + 3 = 1, 2.9 becomes 2, then 4 + 3
  // = 7, and NaN counts as 0 and gives 3.
  const GLfloat indexes[] = {-1, 2.9f, kNaN};
  glPixelTransferi(GL_INDEX_SHIFT, 1);
  glPixelTransferi(GL_INDEX_OFFSET, 3);
  glDrawPixels(3, 1, GL_COLOR_INDEX, GL_FLOAT, indexes);
  EXPECT_THAT(scene.bytes(), ElementsAre(1, 7, 3));

  glPixelTransferi(GL_MAP_COLOR, 1);
  // Indexes wrap around at the map's four entries, so 7 finds entry 3, as 3 does.
  set_pixel_map(GL_PIXEL_MAP_I_TO_I, {10, 11, 12, 13});
  glDrawPixels(3, 1, GL_COLOR_INDEX, GL_FLOAT, indexes);
  EXPECT_THAT(scene.bytes(), ElementsAre(11, 13, 13));
}

TEST(DrawPixels, ABitmapGivesOneIndexPerBit) {
  Scene scene(4, 2);
  // With the offset a clear bit is index 1 and a set bit index 2. Index 1 maps to blue; index 2
  // maps to red, since it wraps to entry 0 of the two blue entries.
  set_pixel_map(GL_PIXEL_MAP_I_TO_R, {0, 0, 1, 0});
  set_pixel_map(GL_PIXEL_MAP_I_TO_B, {0, 1});
  set_pixel_map(GL_PIXEL_MAP_I_TO_A, {1});
  glPixelTransferi(GL_INDEX_OFFSET, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLubyte bits[] = {0b00000010, 0b01000000, 0b11111101, 0b00000000};
  // Becomes -6, so bits 6 to 9 of each row are seen, across the border between its two bytes. The
  // lower row gives 1, 0, 0, 1, or RBBR.
  glWindowPos2fVELK(-6.5f, 0);
  glDrawPixels(10, 2, GL_COLOR_INDEX, GL_BITMAP, bits);
  EXPECT_EQ(scene.picture(), (Picture{"BRBB", "RBBR"}));
}

TEST(DrawPixels, StencilValuesAreCutToTheWindowButIgnoreScissorAndMask) {
  Scene scene(2, 2);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  glStencilMask(0);
  const GLubyte values[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
  // Cut to (-1, -1), which leaves the middle of the image: 6, 7, 10 and 11.
  glWindowPos2fVELK(-1.5f, -1.5f);
  glDrawPixels(4, 4, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, values);
  EXPECT_THAT(plane_of(scene, &Scene::stencil), ElementsAre(6, 7, 10, 11));

  glPixelTransferi(GL_INDEX_OFFSET, 1);
  glPixelTransferi(GL_MAP_STENCIL, 1);
  // The map has four entries and the image rows differ by 4, so the rows map alike. Of 257 the
  // stencil plane keeps the low byte, 1.
  set_pixel_map(GL_PIXEL_MAP_S_TO_S, {20, 21, 257, 23});
  glPixelZoom(2, 2);
  glDrawPixels(4, 4, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, values);
  EXPECT_THAT(plane_of(scene, &Scene::stencil), ElementsAre(1, 23, 1, 23));
  EXPECT_THAT(scene.bytes(), Each(0));
}

TEST(DrawPixels, DepthsAreDrawnInTheRasterColor) {
  Scene scene(3, 1);
  write_all_depths();
  set_color(kGreen);
  glWindowPos2iVELK(0, 0);
  // The raster colour was fixed as green by glWindowPos, so this red must not appear.
  set_color(kRed);
  const auto drawn = [&](GLenum type, const Bytes& depths) {
    glDrawPixels(3, 1, GL_DEPTH_COMPONENT, type, depths.data());
    return plane_of(scene, &Scene::depth);
  };
  const Bytes shorts = bytes_of<GLushort>({1, 0, 65535});
  EXPECT_THAT(drawn(GL_UNSIGNED_SHORT, shorts), ElementsAre(1, 0, 65535));
  EXPECT_EQ(scene.picture(), Picture{"GGG"});
  // Half of the range is 32767.5 in 16 bits and is cut to 32767.
  EXPECT_THAT(drawn(GL_UNSIGNED_INT, bytes_of<GLuint>({~0u, 1u << 31, 0})),
              ElementsAre(65535, 32767, 0));
  EXPECT_THAT(drawn(GL_FLOAT, bytes_of<GLfloat>({kNaN, 2, -1})), ElementsAre(0, 65535, 0));

  glPixelZoom(1, 2);  // sends shorts through floats
  EXPECT_THAT(drawn(GL_UNSIGNED_SHORT, shorts), ElementsAre(0, 0, 65535));
  // 0.75*2 - 0.25 = 1.25 is clamped to the far end, 0.25 stays 0.25 and gives 16383, and the last
  // one falls to -0.25 and is clamped to 0.
  glPixelTransferf(GL_DEPTH_SCALE, 2);
  glPixelTransferf(GL_DEPTH_BIAS, -0.25f);
  EXPECT_THAT(drawn(GL_FLOAT, bytes_of<GLfloat>({0.75f, 0.25f, 0})), ElementsAre(65535, 16383, 0));
}

TEST(DrawPixels, DepthsInAnIndexContextAreDrawnInTheRasterIndex) {
  Scene scene(1, 4, GL_COLOR_INDEX);
  write_all_depths();
  glIndexi(9);
  glWindowPos2iVELK(0, 1);
  // Comes too late for the raster position, which keeps index 9.
  glIndexi(3);
  glPixelZoom(1, 2);
  const GLfloat depth = 0.5f;
  glDrawPixels(1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_THAT(scene.bytes(), ElementsAre(0, 9, 9, 0));
  EXPECT_THAT(plane_of(scene, &Scene::depth), ElementsAre(65535, 32767, 32767, 65535));
}

TEST(DrawPixels, ColorsAreTestedAtTheRasterDepth) {
  Scene scene(1, 1);
  glEnable(GL_DEPTH_TEST);
  glWindowPos3fVELK(0, 0, 0.25f);
  draw_picture({"R"});
  glWindowPos3fVELK(0, 0, 0.5f);
  // At 0.5 this lies behind the stored 0.25 and fails the default depth test, so both the red and
  // its depth of 16383 remain.
  draw_picture({"G"});
  EXPECT_EQ(scene.pixel(0, 0), kRed);
  EXPECT_EQ(scene.depth(0, 0), 16383);
}

TEST(DrawPixels, AListValidatesTheStateAndReportsBadTypesAtEachReplay) {
  Scene scene(1, 1);
  glEnable(GL_DEPTH_TEST);
  // With zero stored and the default function nothing would pass, so the pixels appear just when
  // the glDepthFunc inside the list has taken effect before the drawing.
  glClearDepth(0);
  glClear(GL_DEPTH_BUFFER_BIT);
  const GLushort depth = 500;
  glNewList(1, GL_COMPILE);
  glDepthFunc(GL_ALWAYS);
  glDrawPixels(1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, &depth);
  // Compiling accepts the bad type; the error is raised when the list runs, and the depth drawn
  // before it still counts.
  glDrawPixels(1, 1, GL_RGBA, kBadEnum, &depth);
  glEndList();
  EXPECT_GL_ERROR(GL_NO_ERROR);
  for (int replay = 0; replay < 2; ++replay) {
    glCallList(1);
    EXPECT_GL_ERROR(GL_INVALID_ENUM);
    EXPECT_EQ(scene.depth(0, 0), 500);
  }
}

TEST(DrawPixels, EachFailedAllocationIsReportedAndDrawsNothing) {
  Scene scene(2, 1);
  glPixelZoom(2, 2);
  const Floats image(MAX_WIDTH + 1, 1);
  // Each pass lets one more allocation succeed before a failure, until the call gets through
  // without one. That reaches each allocation in turn without knowing how many there are.
  for (long granted = 0;; ++granted) {
    const AllocationWatch watch(granted, 1);
    glDrawPixels(MAX_WIDTH + 1, 1, GL_RED, GL_FLOAT, image.data());
    if (!watch.failed()) break;
    EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
    EXPECT_EQ(scene.picture(), Picture{".."});
  }
  EXPECT_EQ(scene.picture(), Picture{"RR"});
}

TEST(DrawPixels, PlainBytesNeedNoCopy) {
  Scene scene(1, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Created after the Scene, so that just the allocations of glDrawPixels are counted.
  const AllocationWatch watch;
  glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &kRed);
  EXPECT_EQ(watch.attempts(), 0);
  EXPECT_EQ(scene.pixel(0, 0), kRed);
}

TEST(DrawPixels, ADriverMayTakeOverWhateverTheState) {
  Scene scene(4, 4);
  glEnable(GL_BLEND);
  glWindowPos2fVELK(1.5f, 2.4f);
  // The hook accepts the image of width 2, so "RR" leaves no pixels, and declines "G", which the
  // library then draws itself. It is asked although blending is on, and gets the position (1.5,
  // 2.4) as (2, 2).
  CC->Driver.DrawPixels = [](gl_context*, GLint x, GLint y, GLsizei width, GLsizei, GLenum, GLenum,
                             const gl_pixelstore_attrib*,
                             const void*) -> GLboolean { return x == 2 && y == 2 && width == 2; };
  draw_picture({"RR"});
  draw_picture({"G"});
  EXPECT_EQ(scene.picture(), (Picture{"....", "..G.", "....", "...."}));
}

TEST(DrawPixels, FeedbackCarriesTheCurrentColorAndProjectedCoordinates) {
  Scene scene(4, 4);
  glWindowPos4fVELK(1, 2, 0.5f, 3);
  set_color(kBlue);
  const auto tokens = [] { return feedback_of(GL_4D_COLOR_TEXTURE, [] { draw_picture({"R"}); }); };
  // s, t and r are divided by q: 2, 4 and 6 over 2 give 1, 2 and 3. With the q of zero below they
  // are passed on undivided.
  glTexCoord4f(2, 4, 6, 2);
  EXPECT_THAT(tokens(), ElementsAre(GL_DRAW_PIXEL_TOKEN, 1, 2, 0.5f, 3, 0, 0, 1, 1, 1, 2, 3, 2));
  glTexCoord4f(2, 4, 6, 0);
  EXPECT_THAT(tokens(), ElementsAre(GL_DRAW_PIXEL_TOKEN, 1, 2, 0.5f, 3, 0, 0, 1, 1, 2, 4, 6, 0));

  // An invalid position suppresses the token here, whereas glCopyPixels still writes its own.
  glRasterPos2f(5, 0);
  EXPECT_THAT(tokens(), ElementsAre());
  draw_picture({"R"});
  EXPECT_THAT(scene.bytes(), Each(0));
}

TEST(DrawPixels, SelectionRecordsAHitAtAValidRasterPosition) {
  Scene scene(1, 1);
  GLuint hits[4];
  glSelectBuffer(4, hits);
  for (const GLint x : {0, 5}) {
    glRasterPos2i(x, 0);
    glRenderMode(GL_SELECT);
    draw_picture({"R"});
    // Leaving selection mode returns the number of hits: one for the position at 0, none for the
    // one at 5, which lies outside the view volume.
    EXPECT_EQ(glRenderMode(GL_RENDER), x == 0 ? 1 : 0);
  }
}

}  // namespace
