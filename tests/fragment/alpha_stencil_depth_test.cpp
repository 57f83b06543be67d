/*
 * Tests the per-fragment alpha, stencil and depth tests by sending fragments over prepared buffers
 * and comparing picture, depth and stencil afterwards. Every test here is repeated for the routes
 * a fragment can take, so the routes must agree exactly. Most comparisons place three pixels side
 * by side, with the incoming value below, equal to and above the other one, and match them against
 * one pattern per function. Filling the buffers directly through CC keeps the starting values
 * independent of the code being tested.
 */
#include "tests/fragment/fragments.h"

using testing::ElementsAre;

FOR_EVERY_ROUTE(FragmentTests);

namespace {

// Whether an incoming value below, equal to and above the other one passes.
const std::pair<GLenum, const char*> kComparisons[] = {
    {GL_NEVER, "..."},   {GL_LESS, "#.."},     {GL_EQUAL, ".#."},  {GL_LEQUAL, "##."},
    {GL_GREATER, "..#"}, {GL_NOTEQUAL, "#.#"}, {GL_GEQUAL, ".##"}, {GL_ALWAYS, "###"}};

}  // namespace

TEST_P(FragmentTests, AlphaComparesWithTheRoundedReferenceBeforeDepthIsWritten) {
  for (const auto& [func, passing] : kComparisons) {
    Scene scene(3, 1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_ALPHA_TEST);
    // The reference 0.5 is 127.5 in bytes and rounds to 128, so the alphas 127, 128 and 129 sent
    // below fall on either side of it and on it.
    glAlphaFunc(func, 0.5f);
    for (int x = 0; x < 3; ++x) {
      send({.x = x, .color = {255, 0, 0, GLubyte(127 + x)}});
      EXPECT_EQ(scene.pixel(x, 0).r, passing[x] == '#' ? 255 : 0) << func << " at " << x;
      // A fragment that fails the alpha test must leave the cleared depth of 65535 in place; one
      // that passes writes its own 0.
      EXPECT_EQ(scene.depth(x, 0), passing[x] == '#' ? 0 : 65535) << func << " at " << x;
    }
  }
}

TEST_P(FragmentTests, DepthComparesUnsignedAndWritesOnlyUnderItsMask) {
  for (const auto& [func, passing] : kComparisons) {
    for (const bool writes : {true, false}) {
      Scene scene(3, 1);
      // The values surround 32768, the sign bit of a 16-bit number. A signed comparison would put
      // the incoming 32768 below 32767 and get the third pixel wrong.
      const GLushort stored[] = {32769, 32768, 32767};
      std::copy_n(stored, 3, CC->Buffer->DepthBuffer.get());
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(func);
      glDepthMask(writes);
      send({.n = 3, .z = 32768});
      EXPECT_EQ(scene.picture(), Picture{passing}) << func;
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(scene.depth(x, 0), writes && passing[x] == '#' ? 32768 : stored[x]) << func;
      }
    }
  }
}

TEST_P(FragmentTests, StencilComparesTheMaskedReferenceWithTheMaskedValue) {
  for (const auto& [func, passing] : kComparisons) {
    Scene scene(3, 1);
    const GLubyte stored[] = {0x06, 0x25, 0x34};
    std::copy_n(stored, 3, CC->Buffer->StencilBuffer.get());
    glEnable(GL_STENCIL_TEST);
    // Under the mask the reference is 5 and the stored values are 6, 5 and 4. The mask affects
    // only the comparison: GL_REPLACE below writes the full 0x15.
    glStencilFunc(func, 0x15, 0x0F);
    glStencilOp(GL_ZERO, GL_KEEP, GL_REPLACE);
    send({.n = 3});
    EXPECT_EQ(scene.picture(), Picture{passing}) << func;
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(scene.stencil(x, 0), passing[x] == '#' ? 0x15 : 0) << func;
    }
  }
}

// Counting stops at 0 and 255 of the whole byte, and the write mask applies afterwards: 0x1F + 1
// is 0x20, whose low half is merged back to give 0x10.
TEST_P(FragmentTests, StencilOperationsSaturateAndHonourTheWriteMask) {
  const struct {
    GLenum op;
    GLubyte write_mask, before, after;
  } cases[] = {
      {GL_KEEP, 0xFF, 7, 7},     {GL_ZERO, 0x0F, 0x35, 0x30}, {GL_REPLACE, 0xF0, 0x12, 0xA2},
      {GL_INCR, 0xFF, 254, 255}, {GL_INCR, 0xFF, 255, 255},   {GL_INCR, 0x0F, 0x1F, 0x10},
      {GL_DECR, 0xFF, 1, 0},     {GL_DECR, 0xFF, 0, 0},       {GL_INVERT, 0x0F, 0x35, 0x3A}};
  Scene scene(1, 1);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0xAB, 0xFF);
  for (const auto& [op, write_mask, before, after] : cases) {
    CC->Buffer->StencilBuffer[0] = before;
    // With the depth test off, a fragment that passes the stencil test takes the third operation.
    glStencilOp(GL_KEEP, GL_KEEP, op);
    glStencilMask(write_mask);
    send({});
    EXPECT_EQ(scene.stencil(0, 0), after) << op << " on " << +before;
  }
}

TEST_P(FragmentTests, EachOutcomeGetsItsOwnStencilOperation) {
  Scene scene(3, 1, GL_COLOR_INDEX);
  const GLubyte stored[] = {9, 5, 5};
  std::copy_n(stored, 3, CC->Buffer->StencilBuffer.get());
  // The three pixels now meet three outcomes: 9 fails the stencil test and is inverted to 246, the
  // second passes it but fails depth with 20 against 10, and the third passes both. Only the last
  // may change depth and colour.
  CC->Buffer->DepthBuffer[1] = 10;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 5, 0xFF);
  glStencilOp(GL_INVERT, GL_DECR, GL_INCR);
  send({.n = 3, .color = {7}, .z = 20});
  EXPECT_THAT(values_of(CC->Buffer->StencilBuffer, 3), ElementsAre(246, 4, 6));
  EXPECT_THAT(values_of(CC->Buffer->DepthBuffer, 3), ElementsAre(65535, 10, 20));
  EXPECT_THAT(scene.bytes(), ElementsAre(0, 0, 7));
}

TEST_P(FragmentTests, PassEverythingWhenTheirBufferIsMissing) {
  Scene scene(2, 1);
  CC->Buffer->DepthBuffer.reset();
  CC->Buffer->StencilBuffer.reset();
  glEnable(GL_DEPTH_TEST);
  send({});
  // GL_NEVER would reject the second fragment if there were a depth buffer to compare with; the
  // same holds for the stencil function below.
  glDepthFunc(GL_NEVER);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NEVER, 0, 0xFF);
  glStencilOp(GL_INCR, GL_INCR, GL_INCR);
  send({.x = 1});
  EXPECT_EQ(scene.picture(), Picture{"##"});
}
