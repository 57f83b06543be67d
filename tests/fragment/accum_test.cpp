/*
 * Tests glAccum and the clearing of its buffer by putting known values into the buffer or the
 * picture, running operations, and reading both back. The buffer holds four signed 16-bit values
 * per pixel, on a scale where 32767 stands for 1. GL_LOAD and GL_ACCUM read colours from the read
 * buffer, GL_RETURN writes to the draw buffer, and GL_ADD and GL_MULT work on the stored values
 * alone.
 */
#include "tests/fragment/fragments.h"
#include "tests/support/two_buffer_scene.h"

using testing::ElementsAre;

namespace {

std::vector<int> accumulated(int pixels = 1) {
  return values_of(CC->Buffer->AccumBuffer, pixels * 4);
}

}  // namespace

// Results are cut to an integer and keep their low 16 bits: accumulating 32766 onto 32766 gives
// 65532, stored as -4. Values beyond 32 bits saturate first, so loading 1e30 keeps the low half of
// INT32_MAX, which is -1, while adding -1e30 adds 0. NaN counts as 0.
TEST(Accum, OperationsTruncateAndWrap) {
  const struct {
    GLenum op;
    GLfloat value;
    GLshort before, after;
  } cases[] = {{GL_LOAD, 1, 5, 32766},     {GL_LOAD, 0.5f, 5, 16383},  {GL_LOAD, -0.5f, 5, -16383},
               {GL_ACCUM, 0.5f, 5, 16388}, {GL_ACCUM, 1, 32766, -4},   {GL_ADD, 0.5f, 1, 16384},
               {GL_ADD, 1, 2, -32767},     {GL_MULT, 0.5f, -3, -1},    {GL_MULT, 4, 20000, 14464},
               {GL_LOAD, kNaN, 5, 0},      {GL_ACCUM, kNaN, 5, 5},     {GL_ADD, kNaN, 5, 5},
               {GL_MULT, kNaN, 5, 0},      {GL_MULT, kInfinity, 0, 0}, {GL_ADD, -1e30f, 5, 5},
               {GL_LOAD, 1e30f, 5, -1}};
  Scene scene(1, 1);
  paint(scene, kWhite);
  for (const auto& [op, value, before, after] : cases) {
    std::fill_n(CC->Buffer->AccumBuffer.get(), 4, before);
    glAccum(op, value);
    EXPECT_THAT(accumulated(), testing::Each(after)) << op << " with " << value;
  }
}

// Unlike the other operations, returning rounds: 65 * 255 / 32767 is 0.506 and becomes 1. The
// alpha test is set to reject everything, yet must not matter here.
TEST(Accum, ReturnRoundsClampsAndObeysOnlyTheWriteMask) {
  Scene scene(1, 1);
  const GLshort values[] = {32766, 16383, -4, 65};
  std::copy_n(values, 4, CC->Buffer->AccumBuffer.get());
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_NEVER, 0);
  const std::pair<GLfloat, Rgba> cases[] = {
      {1, {255, 127, 0, 1}}, {kNaN, kClear}, {1e30f, {255, 255, 0, 255}}};
  for (const auto& [value, expected] : cases) {
    glAccum(GL_RETURN, value);
    EXPECT_EQ(scene.pixel(0, 0), expected) << value;
  }
  glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
  glAccum(GL_RETURN, 0);
  glDrawBuffer(GL_NONE);
  glAccum(GL_RETURN, 1);
  // Red keeps 255 from the last case because it was masked; the return to GL_NONE wrote nowhere.
  EXPECT_EQ(scene.pixel(0, 0), (Rgba{255, 0, 0, 0}));
}

TEST(Accum, ClearsAndWorksInsideTheScissorBoxOnly) {
  Scene scene(2, 1);
  glClearAccum(2, -3, 0.5f, kNaN);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, -5, 10, 10);
  glClear(GL_ACCUM_BUFFER_BIT);
  // Clear values are clamped to -1..1, with NaN going to -1, and only pixel 1 lies inside the box.
  EXPECT_THAT(accumulated(2), ElementsAre(0, 0, 0, 0, 32767, -32767, 16383, -32767));
  paint(scene, kGreen);
  glAccum(GL_LOAD, 0.5f);
  glAccum(GL_ADD, 0.25f);
  // This box misses the window completely, so the three operations below must change neither
  // buffer.
  glScissor(12, 0, 5, 5);
  for (const GLenum op : {GL_LOAD, GL_MULT, GL_RETURN}) glAccum(op, 0);
  EXPECT_THAT(accumulated(2), ElementsAre(0, 0, 0, 0, 8191, 24574, 8191, 24574));
  EXPECT_EQ(scene.picture(), Picture{"GG"});
}

TEST(Accum, CarriesTheReadBufferToTheDrawBufferOfAWindowWiderThanASpan) {
  constexpr int kWidth = 2 * MAX_WIDTH + 3;
  TwoBufferScene scene(kWidth, 2);
  glDrawBuffer(GL_FRONT);
  // The red pair straddles the first MAX_WIDTH boundary and the green pixel ends the short
  // remainder, so an error in splitting the row shows up.
  send(Route::Span, {.x = MAX_WIDTH - 1, .y = 0, .n = 2, .color = kRed});
  send(Route::Span, {.x = kWidth - 1, .y = 1, .color = kGreen});
  const Picture front = scene.picture(GL_FRONT);
  glDrawBuffer(GL_BACK);
  glReadBuffer(GL_FRONT_LEFT);
  glAccum(GL_LOAD, 1);
  glAccum(GL_RETURN, 1);
  EXPECT_EQ(scene.picture(GL_BACK), front);
  EXPECT_EQ(scene.pixel(GL_BACK, kWidth - 1, 1), kGreen);
}

TEST(Accum, IsRefusedInColourIndexMode) {
  Scene scene(3, 1, GL_COLOR_INDEX);
  expect_refused({{GL_INVALID_OPERATION, "glAccum", [] { glAccum(GL_RETURN, 1); }}});
}

TEST(Accum, OnlyWarnsWithoutItsBufferUntilAClearBringsItBack) {
  Scene scene(1, 1);
  CC->Buffer->AccumBuffer.reset();
  // The missing buffer is noticed before the operation is checked, so even an invalid one gives a
  // warning and no error.
  EXPECT_EQ(debug_output_of([] { glAccum(0x1234, 1); }),
            "Velk warning: Calling glAccum() without an accumulation buffer\n");
  EXPECT_GL_ERROR(GL_NO_ERROR);
  glClearAccum(1, 1, 1, 1);
  glClear(GL_ACCUM_BUFFER_BIT);
  glAccum(GL_RETURN, 1);
  EXPECT_EQ(scene.pixel(0, 0), kWhite);
}
