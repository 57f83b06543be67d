/*
 * Tests the commands that set fragment state, apart from any drawing: which arguments they refuse,
 * when they may be called, how they clamp what they store, and when a call leaves the state valid.
 * The refusal tables pair an expected error and place name with a call, and expect_refused or
 * expect_refused_inside_begin_end runs them. What was stored is read through the queries, or from
 * CC where the exact internal value matters.
 */
#include "tests/fragment/fragments.h"
#include "velk/upcalls.h"

using testing::ElementsAre;

TEST(FragmentCommands, RefuseBadArgumentsAndChangeNothing) {
  Scene scene(2, 2);
  constexpr GLenum ENUM = GL_INVALID_ENUM, VALUE = GL_INVALID_VALUE;
  // Commands with several arguments have the bad one in different positions, so a check that
  // covers only the first would be caught. When both blend factors are bad, the source is the one
  // reported.
  expect_refused({
      {ENUM, "glAlphaFunc(func)", [] { glAlphaFunc(GL_ALWAYS + 1, 1); }},
      {ENUM, "glDepth.Func", [] { glDepthFunc(GL_NEVER - 1); }},
      {ENUM, "glStencilFunc", [] { glStencilFunc(GL_KEEP, 1, 1); }},
      {ENUM, "glStencilOp", [] { glStencilOp(GL_ONE, GL_INCR, GL_INCR); }},
      {ENUM, "glStencilOp", [] { glStencilOp(GL_INCR, GL_ONE, GL_INCR); }},
      {ENUM, "glStencilOp", [] { glStencilOp(GL_INCR, GL_INCR, GL_ONE); }},
      {ENUM, "glBlendFunc(sfactor)", [] { glBlendFunc(GL_SRC_COLOR, GL_ONE); }},
      {ENUM, "glBlendFunc(sfactor)", [] { glBlendFunc(0x1234, 0x1234); }},
      {ENUM, "glBlendFunc(dfactor)", [] { glBlendFunc(GL_SRC_ALPHA, GL_DST_COLOR); }},
      {ENUM, "glBlendFunc(dfactor)", [] { glBlendFunc(GL_ZERO, GL_SRC_ALPHA_SATURATE); }},
      {ENUM, "glBlendEquation", [] { glBlendEquationEXT(GL_ADD); }},
      {ENUM, "glLogicOp", [] { glLogicOp(GL_SET + 1); }},
      {VALUE, "glScissor", [] { glScissor(1, 1, 5, -1); }},
      {ENUM, "glAccum", [] { glAccum(GL_ADD + 1, 1); }},
      {ENUM, "glFog", [] { glFogf(GL_FOG_MODE, kNaN); }},
      {ENUM, "glFog", [] { glFogf(GL_FOG, 1); }},
      {VALUE, "glFog", [] { glFogf(GL_FOG_DENSITY, -1); }},
      {VALUE, "glFog", [] { glFogf(GL_FOG_DENSITY, kNaN); }},
  });
  // These are the initial values, and several refused calls had valid arguments next to the bad
  // one: glBlendFunc(GL_ZERO, ...) must not store its source factor before rejecting the other.
  // For the scissor box get_int sees only x, which stays 0 although 1 was given.
  const std::pair<GLenum, GLint> unchanged[] = {{GL_ALPHA_TEST_FUNC, GL_ALWAYS},
                                                {GL_DEPTH_FUNC, GL_LESS},
                                                {GL_STENCIL_REF, 0},
                                                {GL_STENCIL_FAIL, GL_KEEP},
                                                {GL_BLEND_SRC, GL_ONE},
                                                {GL_LOGIC_OP_MODE, GL_COPY},
                                                {GL_SCISSOR_BOX, 0},
                                                {GL_FOG_MODE, GL_EXP},
                                                {GL_FOG_DENSITY, 1}};
  for (const auto& [name, value] : unchanged) EXPECT_EQ(get_int(name), value) << name;
}

TEST(FragmentCommands, AreRefusedBetweenBeginAndEnd) {
  Scene scene(2, 2);
  constexpr GLenum REFUSED = GL_INVALID_OPERATION;
  // glScissor differs from the rest: a good box is refused under the name glBegin, and a negative
  // size gives GL_INVALID_VALUE, so its size check comes before the one for glBegin. glClearAccum
  // reports itself as glAccum.
  expect_refused_inside_begin_end({
      {REFUSED, "glAlphaFunc", [] { glAlphaFunc(GL_LESS, 1); }},
      {REFUSED, "glClearDepth", [] { glClearDepth(0); }},
      {REFUSED, "glDepthFunc", [] { glDepthFunc(GL_LESS); }},
      {REFUSED, "glDepthMask", [] { glDepthMask(GL_FALSE); }},
      {REFUSED, "glClearStencil", [] { glClearStencil(1); }},
      {REFUSED, "glStencilFunc", [] { glStencilFunc(GL_LESS, 1, 1); }},
      {REFUSED, "glStencilMask", [] { glStencilMask(1); }},
      {REFUSED, "glStencilOp", [] { glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO); }},
      {REFUSED, "glBlendFunc", [] { glBlendFunc(GL_ONE, GL_ONE); }},
      {REFUSED, "glBlendEquation", [] { glBlendEquationEXT(GL_MIN_EXT); }},
      {REFUSED, "glLogicOp", [] { glLogicOp(GL_XOR); }},
      {REFUSED, "glIndexMask", [] { glIndexMask(1); }},
      {REFUSED, "glColorMask", [] { glColorMask(0, 0, 0, 0); }},
      {REFUSED, "glBegin", [] { glScissor(0, 0, 1, 1); }},
      {GL_INVALID_VALUE, "glScissor", [] { glScissor(0, 0, -1, 1); }},
      {REFUSED, "glAccum", [] { glAccum(GL_ADD, 1); }},
      {REFUSED, "glAccum", [] { glClearAccum(1, 1, 1, 1); }},
  });
}

TEST(FragmentCommands, ClampWhatTheyStore) {
  Scene scene(1, 1);
  // The first pair is written out so that the element type of the list can be deduced; the bare
  // braces after it could not supply one.
  for (const auto& [given, stored] : {std::pair{-0.1f, 0}, {1.5f, 255}, {kNaN, 0}}) {
    glAlphaFunc(GL_LESS, given);
    // Read from CC because the reference is kept as a byte, where 1.5 is clamped to 255 and NaN
    // becomes 0.
    EXPECT_EQ(CC->Color.AlphaRef, stored) << given;
  }
  for (const auto& [given, stored] : {std::pair{300, 255}, {-5, 0}}) {
    glStencilFunc(GL_EQUAL, given, 0x10F);
    EXPECT_EQ(get_int(GL_STENCIL_REF), stored);
  }
  // The reference is clamped but the mask is cut to eight bits: 0x10F becomes 0x0F, where clamping
  // would have given 0xFF.
  EXPECT_EQ(get_int(GL_STENCIL_VALUE_MASK), 0x0F);
  glBlendColorEXT(-1, 0.5f, 2, kNaN);
  EXPECT_THAT(get_floats(GL_BLEND_COLOR_EXT), ElementsAre(0, 0.5f, 1, 0));
  glClearDepth(kNaN);
  EXPECT_THAT(get_floats(GL_DEPTH_CLEAR_VALUE), ElementsAre(0));
}

TEST(FragmentCommands, AnUnchangedScissorBoxNeedsNoValidation) {
  Scene scene(4, 4);
  glScissor(1, 1, 2, 2);
  // The first glScissor really changes the box, so its pending flags must be cleared here;
  // otherwise the check below would see them instead of the effect of the second call.
  gl_validate_state(CC);
  glScissor(1, 1, 2, 2);
  EXPECT_EQ(CC->NewState, 0u);
}
