/*
 * Copies rectangles of colour, index, depth and stencil values within a scene and compares the
 * whole target plane afterwards. The usual course is to fill a few pixels, set the raster
 * position, zoom and transfer state, call glCopyPixels and read the planes back. Pictures list
 * their rows from the top, so the last string is y = 0. Source pixels outside the window count as
 * zeros, and those that would land outside it are dropped.
 */
#include "tests/image/pixels/pixel_support.h"
#include "tests/support/allocation.h"
#include "tests/support/two_buffer_scene.h"

namespace {

using testing::ElementsAre;

TEST(CopyPixels, TheTargetReceivesTheSourceAsItWas) {
  // In the first row source and target overlap: a plain copy from the bottom up would overwrite
  // "B#" with "RG" before reading it. The largest sizes and origins make sums such as x + width
  // exceed an int. 0x1p31f - 128 is the largest float below 2^31, so it converts to an int, but
  // adding the width of 200 overflows.
  const struct {
    GLint x, y;
    GLsizei width, height;
    GLfloat to_x, to_y, zoom_x, zoom_y;
    Picture expected;
  } cases[] = {
      {0, 0, 2, 3, 1, 1, 1, 1, {".GR.", "GB#.", "BRG.", "RG.."}},
      {0, 1, 2, 2, 0, 0, 1, 1, {"....", "GR..", "GR..", "B#.."}},
      {0, 0, 2, 2, 0, 0, 2, 2, {"BB##", "BB##", "RRGG", "RRGG"}},
      {0, 1, 2, 2, 0, 0, 1, 2, {"GR..", "GR..", "B#..", "B#.."}},
      {0, 0, 2, 3, 2, 3, -1, -1, {"....", "GR..", "#B..", "RG.."}},
      {0, 0, 1, 2, 2, 0, 2, 2, {"..BB", "GRBB", "B#RR", "RGRR"}},
      // Partly outside the window: such a source gives zeros.
      {-1, 0, 2, 1, 0, 2, 1, 1, {"....", ".R..", "B#..", "RG.."}},
      {0, 0, 2, 3, 3, -1.5f, 1, 1, {"....", "GR..", "B#.G", "RG.B"}},
      {0, 0, kIntMax, kIntMax, 2, 2, 1, 1, {"..B#", "GRRG", "B#..", "RG.."}},
      {0, 0, kIntMax, kIntMax, 2, 2, 2, 1, {"..BB", "GRRR", "B#..", "RG.."}},
      {kIntMax, kIntMax, 2, 2, 0, 0, 1, 1, {"....", "GR..", "....", "...."}},
      {kIntMin, 0, 2, 2, 0, 0, 1, 1, {"....", "GR..", "....", "...."}},
      {0, 0, 200, 200, 0x1p31f - 128, 0, 1, 1, {"....", "GR..", "B#..", "RG.."}},
      {0, 0, 200, 200, 0, 1e30f, 2, 2, {"....", "GR..", "B#..", "RG.."}},
      {0, 1, 2, 2, kNaN, 0, 1, 1, {"....", "GR..", "B#..", "RG.."}},
  };
  for (const auto& c : cases) {
    Scene scene(4, 4);
    draw_picture({"GR", "B#", "RG"});
    glWindowPos2fVELK(c.to_x, c.to_y);
    glPixelZoom(c.zoom_x, c.zoom_y);
    glCopyPixels(c.x, c.y, c.width, c.height, GL_COLOR);
    EXPECT_EQ(scene.picture(), c.expected) << "row " << &c - cases;
    EXPECT_GL_ERROR(GL_NO_ERROR);
  }
}

TEST(CopyPixels, ColorsAreTransferredAndFogged) {
  Scene scene(3, 1);
  draw_picture({"B"});
  // Blue turns into green: the bias lifts green from 0 to 1 and the scale removes blue.
  glPixelTransferf(GL_GREEN_BIAS, 1);
  glPixelTransferf(GL_BLUE_SCALE, 0);
  glWindowPos2iVELK(1, 0);
  glCopyPixels(0, 0, 1, 1, GL_COLOR);

  use_red_fog();
  // The window position supplies the fog depth. At 1 the fog hides the copied colour altogether.
  glWindowPos3fVELK(2, 0, 1);
  glCopyPixels(0, 0, 1, 1, GL_COLOR);
  EXPECT_EQ(scene.picture(), Picture{"BGR"});
}

TEST(CopyPixels, GoesFromTheReadBufferToTheDrawBuffer) {
  TwoBufferScene scene(2, 2, true);
  glDrawBuffer(GL_FRONT_LEFT);
  draw_picture({"G", "R"});
  glDrawBuffer(GL_BACK_LEFT);
  glReadBuffer(GL_FRONT_LEFT);
  glWindowPos2iVELK(1, 0);
  glCopyPixels(0, 0, 1, 2, GL_COLOR);
  EXPECT_EQ(scene.picture(GL_FRONT), (Picture{"G.", "R."}));
  EXPECT_EQ(scene.picture(GL_BACK), (Picture{".G", ".R"}));
}

TEST(CopyPixels, IndexesAreTransferred) {
  Scene scene(4, 1, GL_COLOR_INDEX);
  std::copy_n(Bytes{1, 2, 3, 4}.begin(), 4, scene.bytes().begin());
  glPixelTransferi(GL_INDEX_OFFSET, 10);
  glWindowPos2iVELK(1, 0);
  // Source column -1 lies outside, counts as 0 and gives 10 at x = 1. The stored 1 and 2 follow as
  // 11 and 12, although the target overwrites the 2 in place.
  glCopyPixels(-1, 0, 9, 1, GL_COLOR);
  EXPECT_THAT(scene.bytes(), ElementsAre(1, 10, 11, 12));
}

TEST(CopyPixels, DepthsPassThroughFloatsAndTakeTheCurrentColor) {
  Scene scene(3, 2);
  write_all_depths();
  const GLushort stored[] = {65535, 1, 65535};
  glDrawPixels(3, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, stored);
  glWindowPos2iVELK(0, 1);
  // Comes after glWindowPos, so the raster colour is still white; the blue row shows that
  // glCopyPixels uses the current colour.
  set_color(kBlue);
  // The stored 1 becomes 0 on its way through floats, 65535 survives, and the column beyond the
  // window gives 0.
  glCopyPixels(1, 0, 3, 1, GL_DEPTH);
  EXPECT_THAT(plane_of(scene, &Scene::depth), ElementsAre(65535, 1, 65535, 0, 65535, 0));
  EXPECT_EQ(scene.picture(), (Picture{"BBB", "###"}));

  glPixelTransferf(GL_DEPTH_SCALE, 0.5f);
  glCopyPixels(0, 0, 1, 1, GL_DEPTH);
  EXPECT_EQ(scene.depth(0, 1), 32767);
}

TEST(CopyPixels, StencilValuesAreTransferredAndCutToTheWindow) {
  Scene scene(2, 2);
  // Rows are four bytes apart because of the default unpack alignment of 4.
  const GLubyte stored[2][4] = {{1, 2}, {3, 4}};
  glDrawPixels(2, 2, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stored);
  glPixelTransferi(GL_INDEX_SHIFT, 1);
  // A half is added before truncation, so -1.5 becomes -1. Source column 0 then lands at x = 0,
  // and the values 3 and 4 are doubled by the shift.
  glWindowPos2fVELK(-1.5f, 0);
  glCopyPixels(-1, 1, 5, 5, GL_STENCIL);
  EXPECT_THAT(plane_of(scene, &Scene::stencil), ElementsAre(6, 8, 0, 0));
}

TEST(CopyPixels, OnlyAZoomedOverlapNeedsMemory) {
  Scene scene(4, 1);
  draw_picture({"RG"});
  // Refuses allocations from here on; the picture has been drawn before that.
  const AllocationWatch watch(0, AllocationWatch::kAll);
  glWindowPos2iVELK(1, 0);
  glCopyPixels(0, 0, 2, 1, GL_COLOR);
  EXPECT_GL_ERROR(GL_NO_ERROR);
  glPixelZoom(2, 2);
  // Source and target share pixels and the zoom is not 1, so a temporary copy is needed. When it
  // cannot be had, the picture must stay as it was.
  glCopyPixels(1, 0, 2, 1, GL_COLOR);
  EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
  EXPECT_EQ(scene.picture(), Picture{"RRG."});
}

TEST(CopyPixels, FeedbackAndSelectionTestNeitherTypeNorRasterPosition) {
  Scene scene(1, 1);
  glWindowPos4fVELK(1, 2, 0.5f, 3);
  // Makes the position invalid but keeps its old coordinates, which the feedback below still
  // reports. The texture coordinates also arrive as they were set, not divided by q.
  glRasterPos2f(5, 0);
  set_color(kBlue);
  glTexCoord4f(2, 4, 6, 2);
  const auto copy = [] { glCopyPixels(0, 0, 1, 1, kBadEnum); };
  EXPECT_THAT(feedback_of(GL_4D_COLOR_TEXTURE, copy),
              ElementsAre(GL_COPY_PIXEL_TOKEN, 1, 2, 0.5f, 3, 0, 0, 1, 1, 2, 4, 6, 2));

  GLuint hits[4];
  glSelectBuffer(4, hits);
  glRenderMode(GL_SELECT);
  copy();
  EXPECT_EQ(glRenderMode(GL_RENDER), 1);
  // Back in render mode, the invalid position ends the call before the bad type is looked at.
  copy();
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST(CopyPixels, BadArgumentsAndMissingPlanesAreRefused) {
  Scene scene(1, 1);
  const auto copy = [](GLsizei width, GLsizei height, GLenum type) {
    return [=] { glCopyPixels(0, 0, width, height, type); };
  };
  CC->Buffer->DepthBuffer.reset();
  CC->Buffer->StencilBuffer.reset();
  // The type is tested even when the size is zero, but a negative size is reported first.
  expect_refused({
      {GL_INVALID_VALUE, "glCopyPixels", copy(-1, 1, GL_COLOR)},
      {GL_INVALID_VALUE, "glCopyPixels", copy(1, -1, GL_COLOR)},
      {GL_INVALID_ENUM, "glCopyPixels", copy(0, 0, GL_RGBA)},
      {GL_INVALID_OPERATION, "glCopyPixels", copy(1, 1, GL_DEPTH)},
      {GL_INVALID_OPERATION, "glCopyPixels", copy(1, 1, GL_STENCIL)},
  });
  expect_refused_inside_begin_end({{GL_INVALID_OPERATION, "glCopyPixels", copy(1, 1, GL_COLOR)}});
}

}  // namespace
