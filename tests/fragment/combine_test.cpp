// Blending, logic operations and write masks.
#include "tests/fragment/fragments.h"
#include "tests/support/two_buffer_scene.h"

// Repeats each TEST_P below for every route; GetParam() hands the current one to expect_blends.
FOR_EVERY_ROUTE(Combining);

namespace {

// One row of a blend table: source is drawn over dest with these factors, and expected is what the
// pixel must then hold.
struct BlendCase {
  GLenum equation, source_factor, dest_factor;
  Rgba source, dest, expected;
};

constexpr GLenum ADD = GL_FUNC_ADD_EXT, SUBTRACT = GL_FUNC_SUBTRACT_EXT,
                 REVERSE = GL_FUNC_REVERSE_SUBTRACT_EXT;

// On a row long enough for every loop's body and tail, with a software alpha plane.
void expect_blends(Route route, const std::vector<BlendCase>& cases) {
  constexpr GLuint kWidth = 131;
  TwoBufferScene scene(kWidth, 1, true);
  // The constant factors in the tables rely on this colour: 200, 100, 50, 128 times
  // GL_CONSTANT_COLOR_EXT gives 100, 25, 50, 96.
  glBlendColorEXT(0.5f, 0.25f, 1, 0.75f);
  for (size_t row = 0; row < cases.size(); ++row) {
    const BlendCase& c = cases[row];
    glDisable(GL_BLEND);
    // The destination is laid down with blending off and by the span route whatever route is
    // tested, so that every row starts from exact values.
    send(Route::Span, {.n = kWidth, .color = c.dest});
    glEnable(GL_BLEND);
    glBlendEquationEXT(c.equation);
    glBlendFunc(c.source_factor, c.dest_factor);
    send(route, {.n = kWidth, .color = c.source});
    for (int x : {0, 64, 130}) EXPECT_EQ(scene.pixel(GL_BACK, x, 0), c.expected) << "row " << row;
  }
  // A factor or equation refused by mistake would leave the previous row's setting in force; the
  // error reveals it.
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

constexpr Rgba kSource{200, 100, 50, 128}, kDest{10, 20, 230, 40};

}  // namespace

// Products are divided by 256 and truncated: (200 * 128 + 10 * 127) / 256 is 104.96, stored as
// 104. White times white therefore gives 254. Source alphas of 0 and 255 must still return the
// destination or the source exactly, which the division alone would not do. Minimum and maximum
// ignore the factors, here GL_ZERO.
TEST_P(Combining, IntegerBlendsDivideBy256) {
  const GLenum a = GL_SRC_ALPHA, rest = GL_ONE_MINUS_SRC_ALPHA;
  const Rgba nearly_white{254, 254, 254, 254};
  expect_blends(GetParam(), {{ADD, a, rest, {255, 255, 255, 128}, kClear, {127, 127, 127, 64}},
                             {ADD, a, rest, kSource, kDest, {104, 59, 139, 83}},
                             {ADD, a, rest, {1, 2, 3, 0}, kDest, kDest},
                             {ADD, a, rest, kRed, kDest, kRed},
                             {ADD, GL_ONE, GL_ONE, kSource, kDest, {210, 120, 255, 168}},
                             {ADD, GL_ZERO, GL_SRC_COLOR, kSource, kDest, {7, 7, 44, 20}},
                             {REVERSE, GL_ZERO, GL_SRC_COLOR, kWhite, kWhite, nearly_white},
                             {ADD, GL_DST_COLOR, GL_ZERO, kWhite, kWhite, nearly_white},
                             {SUBTRACT, GL_DST_COLOR, GL_ZERO, kWhite, kWhite, nearly_white},
                             {GL_MIN_EXT, GL_ZERO, GL_ZERO, kSource, kDest, {10, 20, 50, 40}},
                             {GL_MAX_EXT, GL_ZERO, GL_ZERO, kSource, kDest, {200, 100, 230, 128}}});
}

// Here the divisor is 255 and the result is truncated: for GL_ONE_MINUS_DST_COLOR, 200 * 245 / 255
// gives 192, where 256 would give 191. Truncation happens once, after both products are added:
// 7.84 + 7.84 gives 15, not 14.
TEST(Blend, GeneralRoutineKnowsEveryFactorAndEquation) {
  // With the other factor at GL_ZERO, the expected colour is a single product, so a failing row
  // points to one factor.
  const auto source = [](GLenum factor, Rgba expected) {
    return BlendCase{ADD, factor, GL_ZERO, kSource, kDest, expected};
  };
  const auto dest = [](GLenum factor, Rgba expected) {
    return BlendCase{ADD, GL_ZERO, factor, kSource, kDest, expected};
  };
  expect_blends(Route::Span,
                {source(GL_ONE, kSource),
                 source(GL_SRC_ALPHA, {100, 50, 25, 64}),
                 source(GL_ONE_MINUS_SRC_ALPHA, {99, 49, 24, 63}),
                 source(GL_DST_ALPHA, {31, 15, 7, 20}),
                 source(GL_ONE_MINUS_DST_ALPHA, {168, 84, 42, 107}),
                 source(GL_ONE_MINUS_DST_COLOR, {192, 92, 4, 107}),
                 source(GL_SRC_ALPHA_SATURATE, {100, 50, 25, 128}),
                 source(GL_CONSTANT_COLOR_EXT, {100, 25, 50, 96}),
                 source(GL_ONE_MINUS_CONSTANT_COLOR_EXT, {100, 75, 0, 32}),
                 dest(GL_CONSTANT_ALPHA_EXT, {7, 15, 172, 30}),
                 dest(GL_ONE_MINUS_CONSTANT_ALPHA_EXT, {2, 5, 57, 10}),
                 dest(GL_ONE_MINUS_SRC_COLOR, {2, 12, 184, 19}),
                 {ADD, GL_SRC_ALPHA_SATURATE, GL_ZERO, kSource, {0, 0, 0, 215}, {31, 15, 7, 128}},
                 {ADD, GL_DST_COLOR, GL_SRC_COLOR, kSource, kDest, {15, 15, 90, 40}},
                 {ADD, GL_SRC_ALPHA, GL_ONE, kSource, kDest, {110, 70, 255, 104}},
                 {ADD, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, {1, 2, 3, 255}, kWhite, {1, 2, 3, 255}},
                 {SUBTRACT, GL_ONE, GL_ONE, kSource, kDest, {190, 80, 0, 88}},
                 {REVERSE, GL_ONE, GL_ONE, kSource, kDest, {0, 0, 180, 0}}});
}

// Without a software alpha plane, a span reads back the stored alpha of 0 and multiplies the
// source away. Scattered pixels take the destination alpha as full, so white survives.
TEST_P(Combining, OnlySpansSeeTheAlphaThatTheDriverStores) {
  TwoBufferScene scene(1, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_ALPHA, GL_ZERO);
  send({});
  EXPECT_EQ(scene.pixel(GL_BACK, 0, 0), scattered() ? kWhite : kClear);
}

TEST_P(Combining, LogicOperationsReplaceBlendingAndCoverAllChannels) {
  // 0xCC over 0xAA, from GL_CLEAR to GL_SET.
  const GLubyte results[] = {0x00, 0x88, 0x44, 0xCC, 0x22, 0xAA, 0x66, 0xEE,
                             0x11, 0x99, 0x55, 0xDD, 0x33, 0xBB, 0x77, 0xFF};
  for (const GLenum format : {GL_RGBA, GL_COLOR_INDEX}) {
    Scene scene(2, 1, format);
    glEnable(format == GL_RGBA ? GL_COLOR_LOGIC_OP : GL_INDEX_LOGIC_OP);
    glBlendFunc(GL_ZERO, GL_ZERO);
    // Set directly because glEnable(GL_BLEND) would clear the colour logic op flag. If blending
    // ran despite the logic op, the GL_ZERO factors would show up as wrong results.
    CC->Color.BlendEnabled = true;
    for (int op = 0; op < 16; ++op) {
      std::fill(scene.bytes().begin(), scene.bytes().end(), 0xAA);
      // The sixteen operations have consecutive enum values, in the same order as the results
      // table.
      glLogicOp(GL_CLEAR + op);
      // The run covers x from -3 to 4, so it must also be clipped on both sides of the two-pixel
      // window.
      send({.x = -3, .n = 8, .color = {0xCC, 0xCC, 0xCC, 0xCC}});
      EXPECT_THAT(scene.bytes(), testing::Each(results[op])) << "operation " << op;
    }
  }
}

TEST(Blend, LogicOpEquationCombinesOnlyWhileItsFlagIsSet) {
  Scene scene(1, 1);
  paint(scene, kRed);
  glLogicOp(GL_XOR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_ZERO);
  // Choosing this equation while blending is on raises the logic op flag by itself, and white XOR
  // red leaves 0, 255, 255, 0.
  glBlendEquationEXT(GL_LOGIC_OP);
  send(Route::Span, {});
  EXPECT_EQ(scene.pixel(0, 0), (Rgba{0, 255, 255, 0}));
  // With the flag off, the equation has no operation to apply: the source is stored as it is, and
  // the GL_ZERO factors are not used either.
  glDisable(GL_COLOR_LOGIC_OP);
  send(Route::Span, {.color = kSource});
  EXPECT_EQ(scene.pixel(0, 0), kSource);

  glEnable(GL_COLOR_LOGIC_OP);
  glBlendEquationEXT(ADD);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
}

TEST_P(Combining, ColorMaskFollowsBlendingAndKeepsTheSoftwareAlpha) {
  TwoBufferScene scene(1, 1, true);
  send({.color = kDest});
  // Differs from both alphas that are sent, so any write to the masked plane would be seen.
  CC->Buffer->BackAlphaBuffer[0] = 99;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  // Any nonzero argument enables a channel, so red is written as 200 + 10. Green keeps 20, not the
  // blended 120.
  glColorMask(2, GL_FALSE, GL_TRUE, GL_FALSE);
  send({.color = kSource});
  EXPECT_EQ(scene.pixel(GL_BACK, 0, 0), (Rgba{210, 20, 255, 99}));
}

TEST_P(Combining, IndexMaskKeepsTheOtherBits) {
  Scene scene(1, 1, GL_COLOR_INDEX);
  send({.color = {0x12}});
  glIndexMask(0xF0);
  send({.color = {0xAB}});
  // The high half comes from 0xAB and the low half from 0x12.
  EXPECT_EQ(scene.index(0, 0), 0xA2);
}
