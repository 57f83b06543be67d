/*
 * Binds caller-owned memory to off-screen contexts and checks which bytes drawing, clearing and
 * reading touch there, how row length and direction turn rows into addresses, and how bad
 * arguments are refused. A Scene makes its own context current, so where two are declared the
 * later one receives the GL calls. Binding another image with OSVelkMakeCurrent redirects the same
 * context's drawing to it.
 */
#include "tests/support/allocation.h"
#include "tests/support/scene.h"
#include "velk/context.h"

namespace {

GLint layout_value(GLint pname) {
  // The start value survives a query that stores nothing, so callers can tell a refused query from
  // a real answer.
  GLint value = -7;
  OSVelkGetIntegerv(pname, &value);
  return value;
}

TEST(OffScreen, EveryWriterStoresEachFormatInItsOrderAtAnyAddress) {
  const std::pair<GLenum, Bytes> formats[] = {
      {GL_RGBA, {10, 20, 30, 40}},           {OSVELK_ORDER_ARGB, {40, 10, 20, 30}},
      {OSVELK_ORDER_BGRA, {30, 20, 10, 40}}, {GL_RGB, {10, 20, 30}},
      {OSVELK_ORDER_BGR, {30, 20, 10}},      {GL_COLOR_INDEX, {1}},
  };
  const std::function<void()> writers[] = {
      [] { glClear(GL_COLOR_BUFFER_BIT); },
      [] { glRectf(-1, -1, 1, 1); },
      [] { glShadeModel(GL_FLAT), glRectf(-1, -1, 1, 1); },
      [] {
        draw(GL_POINTS, {{0, 0, 0}});
      },
      [] {
        glPointSize(2), draw(GL_POINTS, {{0, 0, 0}});
      },
  };
  for (const auto& [format, expected] : formats) {
    for (const auto& write : writers) {
      SCOPED_TRACE(testing::Message() << "format " << format << ", writer " << &write - writers);
      Scene scene(1, 1, format);
      // The spare byte in front puts the image at an odd address, so a writer that stores whole
      // words must cope with misalignment.
      Bytes block(1 + expected.size());
      ASSERT_TRUE(OSVelkMakeCurrent(scene.context(), &block[1], GL_UNSIGNED_BYTE, 1, 1));
      // The extra half keeps a conversion that cuts off fractions at 10, even if float rounding
      // loses a little on the way.
      glClearColor(10.5 / 255, 20.5 / 255, 30.5 / 255, 40.5 / 255);
      // A pixel holds one byte, so index 257 is stored as its low eight bits, 1.
      glClearIndex(257);
      glColor4ub(10, 20, 30, 40);
      glIndexi(257);
      write();
      EXPECT_EQ(Bytes(block.begin() + 1, block.end()), expected);

      const bool indexed = format == GL_COLOR_INDEX;
      // Reading undoes the storage order. Alpha 40 is expected even for the three-byte formats,
      // whose pixels have no room for it.
      Rgba read;
      glReadPixels(0, 0, 1, 1, indexed ? GL_COLOR_INDEX : GL_RGBA, GL_UNSIGNED_BYTE, &read);
      EXPECT_EQ(read, indexed ? (Rgba{1}) : (Rgba{10, 20, 30, 40}));
    }
  }
}

TEST(OffScreen, AnIndexImageTakesNoColoursAndGivesZeros) {
  Scene scene(4, 1, GL_COLOR_INDEX);
  scene.bytes().assign(4, 7);
  GLubyte rgba[1][4] = {{1, 2, 3, 4}};
  // The sevens in the image and the numbers in the span differ from the expected zeros, so a read
  // that does nothing fails as well.
  CC->Driver.WriteRGBASpan(CC, 1, 0, 0, rgba, nullptr);
  CC->Driver.ReadRGBASpan(CC, 1, 0, 0, rgba);
  EXPECT_THAT(scene.bytes(), testing::Each(7));
  EXPECT_THAT(rgba[0], testing::Each(0));
}

TEST(OffScreen, ANewImageCanBeReadAtOnceAndNoFurtherThanItReaches) {
  Scene scene(2, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<Rgba> image{kRed}, read(2, kBlue);
  ASSERT_TRUE(OSVelkMakeCurrent(scene.context(), image.data(), GL_UNSIGNED_BYTE, 1, 1));
  // No drawing comes between the bind and this read, so the new width must already count. The
  // second pixel lies outside the image and keeps its old blue.
  glReadPixels(0, 0, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  EXPECT_THAT(read, testing::ElementsAre(kRed, kBlue));
}

TEST(OffScreen, RowsFollowTheChosenLengthAndOrder) {
  Scene scene(5, 1, GL_COLOR_INDEX);
  // Rows now start three bytes apart, so the 2 by 2 image uses bytes 0, 1, 3 and 4 and must leave
  // byte 2 alone.
  OSVelkPixelStore(OSVELK_IMAGE_ROW_LENGTH, 3);
  ASSERT_TRUE(OSVelkMakeCurrent(scene.context(), scene.bytes().data(), GL_UNSIGNED_BYTE, 2, 2));
  glClearIndex(1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(scene.bytes(), Bytes({1, 1, 0, 1, 1}));

  // Window row 0 is now the last row in memory, so the scissored pixel (1, 0) is byte 3 + 1 = 4.
  OSVelkPixelStore(OSVELK_IMAGE_BOTTOM_UP, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 0, 1, 1);
  glClearIndex(2);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(scene.bytes(), Bytes({1, 1, 0, 1, 2}));

  // Zero means that rows are as long as the image is wide, and the query reports that width, 2.
  OSVelkPixelStore(OSVELK_IMAGE_ROW_LENGTH, 0);
  EXPECT_EQ(layout_value(OSVELK_IMAGE_ROW_LENGTH), 2);
  EXPECT_EQ(layout_value(OSVELK_IMAGE_BOTTOM_UP), 0);
  EXPECT_EQ(layout_value(OSVELK_IMAGE_HEIGHT), 2);
  EXPECT_EQ(layout_value(OSVELK_IMAGE_FORMAT), GL_COLOR_INDEX);
}

TEST(OffScreen, AnyRowLengthSuitsAnImageOfOneRow) {
  Scene scene(2, 1);
  // With a single row the length is never needed to reach a pixel, though multiplied by four bytes
  // it would overflow 32 bits.
  OSVelkPixelStore(OSVELK_IMAGE_ROW_LENGTH, INT32_MAX);
  glRectf(-1, -1, 1, 1);
  EXPECT_EQ(scene.picture(), Picture{"##"});
}

TEST(OffScreen, ASmallerImageKeepsTheViewportButNotTheSizeEvenInsideAPrimitive) {
  Scene scene(8, 8);
  std::vector<Rgba> small(4);
  glBegin(GL_TRIANGLES);
  glVertex2f(-1, -1), glVertex2f(1, -1), glVertex2f(-1, 1);
  // The triangle is still open here, so it has to land in the new image at glEnd, placed by the
  // old 8 by 8 viewport, where it covers all four pixels.
  ASSERT_TRUE(OSVelkMakeCurrent(scene.context(), small.data(), GL_UNSIGNED_BYTE, 2, 2));
  glEnd();
  EXPECT_THAT(small, testing::Each(kWhite));
  EXPECT_THAT(get_ints(GL_VIEWPORT), testing::ElementsAre(0, 0, 8, 8));

  GLint width, height, size;
  void* depths;
  EXPECT_TRUE(OSVelkGetDepthBuffer(scene.context(), &width, &height, &size, &depths));
  EXPECT_EQ((std::array{width, height, size}), (std::array{2, 2, 2}));
}

TEST(OffScreen, TheSameSizeKeepsTheDepthsAndAllocatesNothing) {
  Scene scene(2, 2);
  const AllocationWatch watch;
  scene.make_current();
  glViewport(0, 0, 1, 1);
  EXPECT_EQ(watch.attempts(), 0);
  EXPECT_EQ(scene.depth(1, 1), 65535);
}

TEST(OffScreen, RefusesBadArgumentsAndChangesNothing) {
  EXPECT_EQ(OSVelkCreateContext(GL_BGR, nullptr), nullptr);
  // The scene declared last is current, while the refused calls name the other context, so a bind
  // that wrongly succeeded would show in OSVelkGetCurrentContext.
  Scene other(1, 1), scene(1, 1);
  void* image = other.bytes().data();
  EXPECT_FALSE(OSVelkMakeCurrent(nullptr, image, GL_UNSIGNED_BYTE, 1, 1));
  EXPECT_FALSE(OSVelkMakeCurrent(other.context(), nullptr, GL_UNSIGNED_BYTE, 1, 1));
  EXPECT_FALSE(OSVelkMakeCurrent(other.context(), image, GL_FLOAT, 1, 1));
  for (const auto& [w, h] : {std::pair{0, 1}, {1, 0}, {1601, 1}, {1, 1201}}) {
    EXPECT_FALSE(OSVelkMakeCurrent(other.context(), image, GL_UNSIGNED_BYTE, w, h));
  }
  EXPECT_EQ(OSVelkGetCurrentContext(), scene.context());
  expect_refused({
      {GL_INVALID_VALUE, "OSVelkPixelStore(value)",
       [] { OSVelkPixelStore(OSVELK_IMAGE_ROW_LENGTH, -1); }},
      {GL_INVALID_ENUM, "OSVelkPixelStore(pname)", [] { OSVelkPixelStore(0x12, 1); }},
      {GL_INVALID_ENUM, "OSVelkGetIntergerv(pname)", [] { EXPECT_EQ(layout_value(0x24), -7); }},
  });
}

TEST(OffScreen, SurvivesHavingNoContext) {
  { const Scene gone(1, 1); }
  EXPECT_EQ(OSVelkGetCurrentContext(), nullptr);
  OSVelkPixelStore(OSVELK_IMAGE_BOTTOM_UP, 0);
  OSVelkDestroyContext(nullptr);
  EXPECT_EQ(layout_value(OSVELK_IMAGE_WIDTH), -7);
  GLint width = 1, height = 1, size = 1;
  // Every output starts nonzero, so the failed call must clear them itself.
  void* depths = &width;
  EXPECT_FALSE(OSVelkGetDepthBuffer(nullptr, &width, &height, &size, &depths));
  EXPECT_TRUE(!width && !height && !size && !depths);
}

TEST(OffScreen, AContextCostsUnderAMegabyteBesideItsBuffers) {
  const AllocationWatch watch;
  const Scene scene(1, 1);
  EXPECT_LT(watch.bytes(), 1000000u);
}

}  // namespace
