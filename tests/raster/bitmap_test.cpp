/*
 * Checks where glBitmap puts its pixels, which raster attributes they take, and how the raster
 * position moves afterwards, both for direct calls and for calls replayed from a display list.
 * Drawing and moving are separate effects: a bitmap that is empty, out of sight or handled by the
 * driver still moves the position, while a refused call or an invalid position does neither.
 */
#include "tests/raster/drawing.h"
#include "tests/support/allocation.h"
#include "tests/support/two_buffer_scene.h"

using testing::ElementsAre;

namespace {

// Two rows of nine pixels, padded to four bytes.
const GLubyte kGlyph[] = {0xC1, 0x80, 0, 0, 0x20, 0x01, 0, 0};

void through_a_list(const std::function<void()>& commands) {
  // GL_COMPILE only records, so nothing is drawn until glCallList. Reusing list 1 replaces what it
  // held before.
  glNewList(1, GL_COMPILE);
  commands();
  glEndList();
  glCallList(1);
}

TEST(Bitmap, IsTheSameDirectlyAndFromAList) {
  // Pictures list the top row first, whereas a bitmap's first row is its lowest. Bit order changes
  // only how the bits inside each byte are read, not the order of the bytes.
  const std::pair<bool, Picture> cases[] = {{false, {"....R...........", "..RR.....RR....."}},
                                            {true, {".......R..R.....", "..R.....RR......"}}};
  for (const auto& [lsb_first, expected] : cases) {
    for (const bool listed : {false, true}) {
      WindowScene scene(16, 2);
      glPixelStorei(GL_UNPACK_LSB_FIRST, lsb_first);
      set_color(kRed);
      // The corner is the position less the origin, (2.75, -0.75), cut toward zero to pixel (2,
      // 0). The move of (8, 0.5) then starts from the unrounded position and ends at (11.25,
      // 0.75).
      glRasterPos2f(3.25, 0.25);
      // The raster colour was captured by glRasterPos2f, so this later green must not show.
      set_color(kGreen);
      const auto bitmap = [] { glBitmap(9, 2, 0.5, 1, 8, 0.5, kGlyph); };
      listed ? through_a_list(bitmap) : bitmap();
      EXPECT_EQ(scene.picture(), expected) << lsb_first << listed;
      EXPECT_THAT(get_floats(GL_CURRENT_RASTER_POSITION), ElementsAre(11.25, 0.75, 0, 1));
    }
  }
}

TEST(Bitmap, HasTheRasterIndexAndDepth) {
  WindowScene scene(4, 1, GL_COLOR_INDEX);
  glEnable(GL_DEPTH_TEST);
  glIndexi(7);
  glRasterPos3f(1, 0, 0.5);
  // The bitmap is wider and taller than what is left of the window, so only pixels 1 and 2 of its
  // first row remain.
  glBitmap(9, 2, 0, 0, 0, 0, kGlyph);
  EXPECT_THAT(scene.row(0), ElementsAre(0, 7, 7, 0));
  EXPECT_EQ(scene.depth(1, 0), 32767);
}

TEST(Bitmap, IsTexturedAtTheRasterTextureCoordinates) {
  WindowScene scene(4, 1);
  use_texture(kFourTexels);
  // This point leaves another texture coordinate behind, which the bitmap must not pick up: 0.3 of
  // four texels is green, while the raster coordinate 1.2 / 2 = 0.6 is blue.
  draw_vertices(GL_POINTS, {{3, 0, 0, kWhite, 0.3}});
  glTexCoord4f(1.2, 0, 0, 2);
  glRasterPos2f(0, 0);
  glBitmap(9, 1, 0, 0, 0, 0, kGlyph);
  EXPECT_THAT(scene.picture(), ElementsAre("BB.G"));
}

TEST(Bitmap, MayBeLargerThanTheWindowAndThePixelBuffer) {
  WindowScene scene(1024, 8);
  const std::vector<GLubyte> solid(8000 / 8 * 12, 0xFF);
  glRasterPos2f(0, 0);
  // The bitmap spans x from -3001 to 4998 and y from -2 to 9, so it covers the window and yields
  // 1024 * 8 = 8192 fragments.
  glBitmap(8000, 12, 3001, 2, 0, 0, solid.data());
  EXPECT_EQ(scene.count(kWhite), 1024 * 8);
}

TEST(Bitmap, MovesEvenWhenItDrawsNothing) {
  // The huge and NaN origins give corners that fit no integer, so they must be rejected before any
  // conversion. A negative width passes without an error in a direct call, but is refused when it
  // comes through a list.
  const Setting cases[] = {
      {"null", [] { glBitmap(9, 2, 0, 0, 8, 0, nullptr); }},
      {"negative", [] { glBitmap(-1, 2, 0, 0, 8, 0, kGlyph); }},
      {"empty, listed", [] { through_a_list([] { glBitmap(0, 0, 0, 0, 8, 0, nullptr); }); }},
      {"far right", [] { glBitmap(9, 2, -1e20, 0, 8, 0, kGlyph); }},
      {"far below", [] { glBitmap(9, 2, 0, 1e20, 8, 0, kGlyph); }},
      {"nowhere", [] { glBitmap(9, 2, kNaN, 0, 8, 0, kGlyph); }},
  };
  for (const Setting& c : cases) {
    WindowScene scene(4, 2);
    glRasterPos2f(0, 0);
    c.apply();
    EXPECT_GL_ERROR(GL_NO_ERROR) << c.name;
    EXPECT_EQ(scene.count(kClear), 8) << c.name;
    EXPECT_EQ(get_floats(GL_CURRENT_RASTER_POSITION)[0], 8) << c.name;
  }
}

TEST(Bitmap, RefusedOrAtAnInvalidPositionNeitherDrawsNorMoves) {
  WindowScene scene(4, 2);
  const auto bitmap = [] { glBitmap(9, 2, 0, 0, 8, 0, kGlyph); };
  glRasterPos2f(0, 0);
  expect_refused_inside_begin_end({{GL_INVALID_OPERATION, "glBitmap", bitmap}});
  expect_refused({{GL_INVALID_VALUE, "glBitmap",
                   [] { through_a_list([] { glBitmap(-1, 2, 0, 0, 8, 0, kGlyph); }); }}});
  for (const long granted : {0, 1}) {  // the record, then its bits
    // The watch lives only while the bitmap is being recorded, so the failure hits that step and
    // not the list calls around it.
    const auto starved = [&] {
      const AllocationWatch watch(granted, 1);
      bitmap();
    };
    expect_refused({{GL_OUT_OF_MEMORY, "glBitmap", [&] { through_a_list(starved); }}});
  }
  // A position outside the window is invalid and leaves the stored x at 0. A bitmap that moved
  // anyway would make it 8.
  glRasterPos2f(-1, 0);
  bitmap();
  through_a_list(bitmap);
  EXPECT_EQ(scene.count(kClear), 8);
  EXPECT_EQ(get_floats(GL_CURRENT_RASTER_POSITION)[0], 0);
}

TEST(Bitmap, IsOfferedToTheDriverFirst) {
  TwoBufferScene scene(4, 1);
  glDrawBuffer(GL_FRONT);
  use_window_coordinates();
  // Returning true claims the bitmap, so the core draws nothing for the first call but still moves
  // on by 2. The second call starts at x = 2, is declined and gets drawn by the core.
  scene.context()->Driver.Bitmap = [](gl_context*, GLint x, GLint, GLsizei, GLsizei,
                                      const gl_pixelstore_attrib*,
                                      const GLubyte*) -> GLboolean { return x == 0; };
  glRasterPos2f(0, 0);
  glBitmap(2, 1, 0, 0, 2, 0, kGlyph);
  glBitmap(2, 1, 0, 0, 2, 0, kGlyph);
  EXPECT_THAT(scene.picture(GL_FRONT), ElementsAre("..##"));
}

}  // namespace
