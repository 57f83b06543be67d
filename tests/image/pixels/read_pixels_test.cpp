/*
 * Checks glReadPixels from end to end: a scene is filled by drawing, clearing or writing its
 * bytes, pack and transfer state is set, and a rectangle is read into memory prefilled with
 * kUntouched. That filling tells pixels read as zero from pixels never written. Many tests read
 * twice, because a pack alignment of 1 behaves differently from the others outside the window,
 * under the scissor and for alpha. The last tests cover the choice of buffer and the refusal of
 * bad arguments.
 */
#include "tests/image/pixels/pixel_support.h"
#include "tests/support/two_buffer_scene.h"

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Rgba kUnread = {kUntouched, kUntouched, kUntouched, kUntouched};

// Into `size` bytes at an odd address.
Bytes read_bytes(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                 size_t size) {
  OddBytes client(Bytes(size, kUntouched));
  glReadPixels(x, y, width, height, format, type, client.data());
  return client.bytes();
}

// Pixels that were not written show as '?'.
Picture read_picture(GLint x, GLint y, GLsizei width, GLsizei height) {
  // There is no room for row padding. Four-byte pixels need none at the alignments 1, 2 and 4 used
  // with this helper.
  std::vector<Rgba> pixels(width * height, kUnread);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return picture_of(width, height,
                    [&](int column, int row) { return pixels[row * width + column]; });
}

TEST(ReadPixels, OutsideTheWindowGivesZerosOrWithAlignmentOneNothing) {
  Scene scene(2, 2);
  draw_picture({"B#", "RG"});
  // The 2x2 window sits in the middle of a 4x4 rectangle, so a border one pixel wide lies outside
  // it.
  EXPECT_EQ(read_picture(-1, -1, 4, 4), (Picture{"....", ".B#.", ".RG.", "...."}));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  EXPECT_EQ(read_picture(-1, -1, 4, 4), (Picture{"????", "?B#?", "?RG?", "????"}));
}

TEST(ReadPixels, OnlyAlignmentOneKeepsToTheScissorBoxAsItIsNow) {
  Scene scene(2, 2);
  draw_picture({"B#", "RG"});
  glEnable(GL_SCISSOR_TEST);
  // The box covers only the lower right pixel, the G.
  glScissor(1, 0, 1, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  EXPECT_EQ(read_picture(0, 0, 2, 2), (Picture{"??", "?G"}));
  glPixelStorei(GL_PACK_ALIGNMENT, 2);
  EXPECT_EQ(read_picture(0, 0, 2, 2), (Picture{"B#", "RG"}));
  // The box itself stays set, so this shows that it counts only while the test is enabled.
  glDisable(GL_SCISSOR_TEST);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  EXPECT_EQ(read_picture(0, 0, 2, 2), (Picture{"B#", "RG"}));
}

TEST(ReadPixels, OnlyAlignmentOneIgnoresTheSoftwareAlphaPlane) {
  Scene scene(1, 1, GL_RGB);
  draw_picture({"R"});
  EXPECT_THAT(read_bytes(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, 4), ElementsAre(255, 0, 0, 255));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Only the alignment has changed since the read above, yet alpha goes from 255 to 0.
  EXPECT_THAT(read_bytes(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, 4), ElementsAre(255, 0, 0, 0));
}

TEST(ReadPixels, LeavesPaddingAndSkippedPixelsAlone) {
  Scene scene(1, 2);
  draw_picture({"B", "R"});
  glPixelStorei(GL_PACK_ROW_LENGTH, 2);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 1);
  glPixelStorei(GL_PACK_SKIP_ROWS, 1);
  constexpr GLubyte u = kUntouched;
  // A row of 2 red bytes is padded to 4, so the first pixel lands at 1 * 4 + 1 = 5 and the second
  // at 9. The buffer ends right there, which leaves no room for padding after the last row.
  EXPECT_EQ(read_bytes(0, 0, 1, 2, GL_RED, GL_UNSIGNED_BYTE, 10),
            (Bytes{u, u, u, u, u, 255, u, u, u, 0}));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Rows are now 8 bytes, or two pixels, which puts the pixels at places 3 and 5.
  EXPECT_EQ(read_bytes(0, 0, 1, 2, GL_RGBA, GL_UNSIGNED_BYTE, 24),
            bytes_of<Rgba>({kUnread, kUnread, kUnread, kRed, kUnread, kBlue}));
}

TEST(ReadPixels, ARowMayBeWiderThanASpan) {
  Scene scene(2, 1);
  draw_picture({"RG"});
  // R falls in column MAX_WIDTH - 1 and G in column MAX_WIDTH, one on each side of the first
  // span's end.
  const std::string outside(MAX_WIDTH - 1, '.');
  EXPECT_EQ(read_picture(1 - MAX_WIDTH, 0, 2 * MAX_WIDTH, 1), Picture{outside + "RG" + outside});
}

// Each kind of value is drawn into row 0, copied to row 1 and read from there.
TEST(ReadPixels, AWindowWiderThanASpanKeepsEveryValueInItsColumn) {
  constexpr int kWidth = 2 * MAX_WIDTH + 5;
  const std::pair<GLenum, GLenum> kinds[] = {
      {GL_GREEN, GL_COLOR}, {GL_DEPTH_COMPONENT, GL_DEPTH}, {GL_STENCIL_INDEX, GL_STENCIL}};
  Bytes row(kWidth);
  for (int x = 0; x < kWidth; ++x) row[x] = x % 3 ? 255 : 0;  // exact even as depths
  // A single row is read, so the alignment cannot move any byte, and both settings must give the
  // same result.
  for (const GLint alignment : {1, 4}) {
    for (const auto& [format, plane] : kinds) {
      TwoBufferScene scene(kWidth, 2);
      write_all_depths();
      glPixelStorei(GL_PACK_ALIGNMENT, alignment);
      glDrawPixels(kWidth, 1, format, GL_UNSIGNED_BYTE, row.data());
      glWindowPos2iVELK(0, 1);
      glCopyPixels(0, 0, kWidth, 1, plane);
      EXPECT_EQ(read_bytes(0, 1, kWidth, 1, format, GL_UNSIGNED_BYTE, kWidth), row) << format;
      // The colours are read as well, whatever plane was copied. Row 1 is the top row of the
      // window and so comes first in the scene's picture.
      EXPECT_EQ(read_picture(0, 1, kWidth, 1)[0], scene.picture(GL_BACK)[0]) << format;
    }
  }
}

TEST(ReadPixels, IndexesAreTransferredAndStoredInEachType) {
  Scene scene(1, 1, GL_COLOR_INDEX);
  scene.bytes() = {150};
  glPixelTransferi(GL_INDEX_SHIFT, 1);
  const auto read = [](GLenum type, size_t size) {
    return read_bytes(0, 0, 1, 1, GL_COLOR_INDEX, type, size);
  };
  // 150 << 1 is 300, and its low byte is 44.
  EXPECT_EQ(read(GL_BYTE, 1), Bytes{44});
  EXPECT_EQ(read(GL_INT, 4), bytes_of<GLint>({300}));
  EXPECT_EQ(read(GL_FLOAT, 4), bytes_of<GLfloat>({300}));

  glPixelTransferi(GL_MAP_COLOR, 1);
  set_pixel_map(GL_PIXEL_MAP_I_TO_I, {0x0102, 5});
  glPixelStorei(GL_PACK_SWAP_BYTES, 1);
  // The map has two entries, so index 300 wraps to entry 0, whose 0x0102 is then swapped.
  EXPECT_EQ(read(GL_UNSIGNED_SHORT, 2), bytes_of<GLushort>({0x0201}));
}

TEST(ReadPixels, IndexesBecomeColorsWithoutScaleOrColorMaps) {
  Scene scene(2, 1, GL_COLOR_INDEX);
  scene.bytes() = {0, 1};
  glPixelTransferi(GL_INDEX_OFFSET, 1);
  glPixelTransferf(GL_RED_SCALE, 0);
  glPixelTransferi(GL_MAP_COLOR, 1);
  set_pixel_map(GL_PIXEL_MAP_I_TO_R, {0, 1});
  set_pixel_map(GL_PIXEL_MAP_I_TO_B, {0, 0, 0.5f, 0});
  // The offset makes the indexes 1 and 2. In the red map of two entries they pick 1 and, wrapped,
  // 0; in the blue map of four they pick 0 and 0.5, which truncates to 127. A red scale of 0 would
  // have wiped out the 255.
  EXPECT_THAT(read_bytes(0, 0, 2, 1, GL_RGB, GL_UNSIGNED_BYTE, 6),
              ElementsAre(255, 0, 0, 0, 0, 127));
}

TEST(ReadPixels, StencilValuesAreNotSignExtended) {
  Scene scene(1, 1);
  glClearStencil(200);
  glClear(GL_STENCIL_BUFFER_BIT);
  // Sign extension would turn 200 into -56. The pixels on either side lie outside the window.
  EXPECT_EQ(read_bytes(-1, 0, 3, 1, GL_STENCIL_INDEX, GL_SHORT, 6), bytes_of<GLshort>({0, 200, 0}));
  glPixelTransferi(GL_INDEX_SHIFT, 1);
  // 200 << 1 is 400, cut to eight bits: 400 - 256 = 144.
  EXPECT_EQ(read_bytes(0, 0, 1, 1, GL_STENCIL_INDEX, GL_FLOAT, 4), bytes_of<GLfloat>({144}));
}

TEST(ReadPixels, OnlyUnswappedShortsGiveTheStoredDepths) {
  Scene scene(2, 1);
  write_all_depths();
  const GLushort stored[] = {1, 65535};
  glDrawPixels(2, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, stored);
  const auto read = [](GLenum type, size_t size) {
    // Three pixels from a window two wide, so the last value comes from outside.
    return read_bytes(0, 0, 3, 1, GL_DEPTH_COMPONENT, type, 3 * size);
  };
  EXPECT_EQ(read(GL_UNSIGNED_SHORT, 2), bytes_of<GLushort>({1, 65535, 0}));
  EXPECT_EQ(read(GL_BYTE, 1), (Bytes{0, 127, 0}));
  glPixelStorei(GL_PACK_SWAP_BYTES, 1);
  // With swapping on, the stored 1 no longer survives and reads as 0, not as a swapped 0x0100.
  // 65535 looks the same in either byte order.
  EXPECT_EQ(read(GL_UNSIGNED_SHORT, 2), bytes_of<GLushort>({0, 65535, 0}));

  glPixelStorei(GL_PACK_SWAP_BYTES, 0);
  glPixelTransferf(GL_DEPTH_BIAS, 0.5f);
  // The bias adds 32767.5 before truncation: 1 gives 32768, 65535 is clamped, and the 0 outside
  // the window gives 32767.
  EXPECT_EQ(read(GL_UNSIGNED_SHORT, 2), bytes_of<GLushort>({32768, 65535, 32767}));
}

TEST(ReadPixels, AbsurdOriginsReadZeros) {
  for (const GLenum mode : {GL_RGBA, GL_COLOR_INDEX}) {
    Scene scene(2, 2, mode);
    // Colours or indexes and the stencil are set to 1, so zeros cannot come from the window
    // itself.
    std::fill(scene.bytes().begin(), scene.bytes().end(), 1);
    glClearStencil(1);
    glClear(GL_STENCIL_BUFFER_BIT);
    for (const GLenum format : {mode, GLenum(GL_STENCIL_INDEX), GLenum(GL_DEPTH_COMPONENT)}) {
      const size_t size = format == GL_RGBA ? 64 : 16;
      // kIntMax - 1 plus the width of 4 overflows an int, and kIntMin is the other extreme.
      for (const GLint far : {kIntMax - 1, kIntMin}) {
        EXPECT_THAT(read_bytes(far, 0, 4, 4, format, GL_UNSIGNED_BYTE, size), Each(0));
        EXPECT_THAT(read_bytes(0, far, 4, 4, format, GL_UNSIGNED_BYTE, size), Each(0));
      }
    }
  }
  Scene scene(2, 2);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  EXPECT_EQ(read_picture(kIntMax - 1, 0, 3, 1), Picture{"???"});
  EXPECT_EQ(read_picture(0, kIntMin, 3, 1), Picture{"???"});
}

TEST(ReadPixels, ReadsTheReadBufferAndThenDrawsOnInTheDrawBuffer) {
  TwoBufferScene scene(1, 1, true);
  glDrawBuffer(GL_FRONT);
  draw_picture({"R"});
  glDrawBuffer(GL_BACK);
  glReadBuffer(GL_FRONT_LEFT);
  EXPECT_EQ(read_picture(0, 0, 1, 1), Picture{"R"});
  // Goes to the back buffer only if the read above left the draw buffer as it was. The front pixel
  // must therefore still be red.
  draw_picture({"G"});
  EXPECT_EQ(scene.pixel(GL_FRONT, 0, 0), kRed);

  // Reading must work even when no buffer is selected for drawing.
  glDrawBuffer(GL_NONE);
  EXPECT_EQ(read_picture(0, 0, 1, 1), Picture{"R"});
  glReadBuffer(GL_BACK_LEFT);
  EXPECT_EQ(read_picture(0, 0, 1, 1), Picture{"G"});
}

TEST(ReadPixels, BadArgumentsAreRefusedAndWriteNothing) {
  Scene scene(1, 1);
  Bytes client(16, kUntouched);
  const auto read = [&](GLenum format, GLenum type) {
    // Format and type are copied because the returned function outlives this call; the client
    // bytes are shared so that the final check sees any write.
    return [=, &client] { glReadPixels(0, 0, 1, 1, format, type, client.data()); };
  };
  expect_refused({
      {GL_INVALID_VALUE, "glReadPixels(pixels)",
       [] { glReadPixels(0, 0, 1, 1, GL_RGB, GL_FLOAT, nullptr); }},
      {GL_INVALID_ENUM, "glReadPixels(format)", read(GL_INTENSITY, GL_FLOAT)},
      {GL_INVALID_ENUM, "glReadPixels(type)", read(GL_RGB, GL_UNSIGNED_SHORT_5_6_5)},
      {GL_INVALID_ENUM, "glReadPixels(type)", read(GL_STENCIL_INDEX, GL_BITMAP)},
      {GL_INVALID_ENUM, "glReadPixels(type)", read(GL_DEPTH_COMPONENT, kBadEnum)},
      {GL_INVALID_OPERATION, "glReadPixels", read(GL_COLOR_INDEX, GL_INT)},
  });
  expect_refused_inside_begin_end({{GL_INVALID_OPERATION, "glReadPixels", read(GL_RGB, GL_INT)}});

  // Empty rectangles are no error, even with a bad type. Nor is a bad type at alignment 1 when the
  // rectangle lies wholly outside the window.
  glReadPixels(0, 0, -1, 1, GL_RGB, GL_FLOAT, client.data());
  glReadPixels(0, 0, 1, 0, GL_DEPTH_COMPONENT, kBadEnum, client.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(-5, 0, 1, 1, GL_RGB, kBadEnum, client.data());
  EXPECT_GL_ERROR(GL_NO_ERROR);

  // Skipping about 2^31 rows of 2^33 bytes leads to no usable address, which is reported as
  // GL_OUT_OF_MEMORY.
  glPixelStorei(GL_PACK_ROW_LENGTH, kIntMax);
  glPixelStorei(GL_PACK_SKIP_ROWS, kIntMax);
  expect_refused({{GL_OUT_OF_MEMORY, "glReadPixels", read(GL_RGBA, GL_UNSIGNED_BYTE)}});
  EXPECT_THAT(client, Each(kUntouched));
}

TEST(ReadPixels, APlaneThatTheVisualLacksIsRefusedBeforeTheType) {
  Scene scene(1, 1);
  // The visual is altered through the current context, so the scene has to exist first.
  auto& visual = const_cast<gl_visual&>(*CC->Visual);
  visual.DepthBits = visual.StencilBits = 0;
  GLubyte client = kUntouched;
  for (const GLenum format : {GL_DEPTH_COMPONENT, GL_STENCIL_INDEX}) {
    // The bad type must give the same GL_INVALID_OPERATION as the good one, not GL_INVALID_ENUM.
    for (const GLenum type : {GLenum(GL_UNSIGNED_BYTE), kBadEnum}) {
      expect_refused({{GL_INVALID_OPERATION, "glReadPixels",
                       [&] { glReadPixels(0, 0, 1, 1, format, type, &client); }}});
    }
  }
  EXPECT_EQ(client, kUntouched);
}

}  // namespace
