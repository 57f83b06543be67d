/*
 * Checks what a context reports about itself: its state in four number types, its strings, its
 * on/off capabilities, and the refusals of bad or badly timed calls. The tests build a scene,
 * whose context then receives the plain GL calls, and read back through glGet*, glIsEnabled or CC.
 * Errors and state persist within a context, so a loop that probes names must fetch the error
 * after each probe, and a test that alters the environment or CC has to put it back.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "tests/support/scene.h"
#include "tests/support/two_buffer_scene.h"

namespace {

using Ints = std::vector<GLint>;

// Use this only with names that glGetString accepts: on an error it returns null, from which no
// std::string can be built.
std::string text_of(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

// Sweeps the 16-bit names and lets the float query decide which ones exist; the other three forms
// must then agree with it in value count and value.
TEST(Queries, AllFourFormsAcceptTheSame262Names) {
  Scene scene(1, 1);
  int accepted = 0;
  for (GLenum name = 0; name <= 0xFFFF; ++name) {
    const Floats floats = get_floats(name);
    // Reading the error also clears it, so a refused name cannot spoil the check of the next one.
    ASSERT_EQ(glGetError(), GLenum(floats.empty() ? GL_INVALID_ENUM : GL_NO_ERROR)) << name;
    if (floats.empty()) continue;
    ++accepted;
    // The float answer sets the size of these buffers, so a form that wrote more values than that
    // would overrun them.
    std::vector<GLboolean> booleans(floats.size());
    std::vector<GLdouble> doubles(floats.size());
    glGetBooleanv(name, booleans.data());
    glGetDoublev(name, doubles.data());
    EXPECT_EQ(get_ints(name).size(), floats.size()) << name;
    for (size_t i = 0; i < floats.size(); ++i) {
      EXPECT_EQ(booleans[i], floats[i] != 0) << name;
      EXPECT_EQ(GLfloat(doubles[i]), floats[i]) << name;
    }
  }
  // A name added to or dropped from the query tables changes this total and has to be matched
  // here.
  EXPECT_EQ(accepted, 262);
}

TEST(Queries, ANewContextHasTheInitialState) {
  Scene scene(20, 10);
  const std::pair<GLenum, Floats> initial[] = {
      {GL_CURRENT_COLOR, {1, 1, 1, 1}},
      {GL_CURRENT_NORMAL, {0, 0, 1}},
      {GL_CURRENT_INDEX, {1}},
      {GL_CURRENT_RASTER_POSITION, {0, 0, 0, 1}},
      {GL_CURRENT_RASTER_POSITION_VALID, {1}},
      {GL_LIGHT_MODEL_AMBIENT, {0.2f, 0.2f, 0.2f, 1}},
      {GL_SHADE_MODEL, {GL_SMOOTH}},
      {GL_FOG_MODE, {GL_EXP}},
      {GL_DEPTH_FUNC, {GL_LESS}},
      {GL_DEPTH_RANGE, {0, 1}},
      {GL_STENCIL_WRITEMASK, {255}},
      {GL_UNPACK_ALIGNMENT, {4}},
      {GL_POINT_SIZE_MAX_EXT, {10}},
      {GL_LINE_STIPPLE_PATTERN, {0xFFFF}},
      {GL_POLYGON_MODE, {GL_FILL, GL_FILL}},
      {GL_DITHER, {1}},
      {GL_VIEWPORT, {0, 0, 20, 10}},
      {GL_SCISSOR_BOX, {0, 0, 20, 10}},
      {GL_DRAW_BUFFER, {GL_FRONT}},
      {GL_MODELVIEW_STACK_DEPTH, {1}},
      {GL_MAP2_GRID_DOMAIN, {0, 1, 0, 1}},
      {GL_LIST_MODE, {0}},
      {GL_MAX_VIEWPORT_DIMS, {1600, 1200}},
      {GL_MAX_TEXTURE_SIZE, {1024}},
      {GL_MAX_TEXTURES_SGIS, {2}},
      {GL_SUBPIXEL_BITS, {0}},
      {GL_POINT_SIZE_GRANULARITY, {0.1f}},
      {0xF0E8, {480}},
  };
  // The comparison is exact, in length as well as value, so an answer with an extra component
  // fails too.
  for (const auto& [name, value] : initial) EXPECT_EQ(get_floats(name), value) << std::hex << name;
}

TEST(Queries, IntegersTruncateAndColoursFillTheRange) {
  Scene scene(1, 1);
  glColor4ub(255, 0, 128, 255);
  // Colours map 0..1 onto 0..INT32_MAX. As a float, 128/255 is slightly above the true fraction,
  // so the product is 1077952639.498 and truncates to 1077952639; exact arithmetic would give
  // 1077952575.
  EXPECT_EQ(get_ints(GL_CURRENT_COLOR), Ints({INT32_MAX, 0, 1077952639, INT32_MAX}));
  glNormal3f(-1, 2, -2);
  // Normals use the same scale but may leave -1..1, and then saturate: -2 * 2147483647 does not
  // fit and becomes INT32_MIN, one below the answer for -1.
  EXPECT_EQ(get_ints(GL_CURRENT_NORMAL), Ints({-INT32_MAX, INT32_MAX, INT32_MIN}));
  glClearColor(-1, 0.5, 2, NAN);
  // Clear colours are clamped to 0..1 when stored, and NaN becomes 0.
  EXPECT_EQ(get_floats(GL_COLOR_CLEAR_VALUE), Floats({0, 0.5, 1, 0}));
  glAlphaFunc(GL_LESS, 1);
  EXPECT_EQ(get_int(GL_ALPHA_TEST_REF), INT32_MAX);
  glPointSize(2.9f);
  EXPECT_EQ(get_int(GL_POINT_SIZE), 2);
  glFogf(GL_FOG_END, 1e20f);
  // Unscaled state truncates, as 2.9 became 2 above, and saturates when it is too large for an
  // int.
  EXPECT_EQ(get_int(GL_FOG_END), INT32_MAX);
  glClearIndex(NAN);
  EXPECT_EQ(get_int(GL_INDEX_CLEAR_VALUE), 0);
  glClearIndex(-1);
  EXPECT_EQ(get_int(GL_INDEX_CLEAR_VALUE), -1);
  // The index is held unsigned: -1 comes back as -1 through the integer form, but as 2^32 here,
  // the nearest float to 4294967295.
  EXPECT_EQ(get_floats(GL_INDEX_CLEAR_VALUE), Floats({4294967295.0f}));
  glDepthMask(7);
  EXPECT_EQ(get_int(GL_DEPTH_WRITEMASK), 1);
}

// Unit 1 is selected for transforms while unit 0 stays selected for texturing, so the binding must
// come from unit 0 and the current coordinates from unit 1.
TEST(Queries, EachTextureSelectorGovernsItsOwnAnswers) {
  Scene scene(1, 1);
  glBindTexture(GL_TEXTURE_2D, 5);
  glMultiTexCoord2fEXT(GL_TEXTURE1_EXT, 3, 4);
  glSelectTextureTransformEXT(GL_TEXTURE1_EXT);
  EXPECT_EQ(get_int(GL_TEXTURE_BINDING_2D), 5);
  // Coordinates convert without the colour scaling, and the two that were not given read as 0 and
  // 1.
  EXPECT_EQ(get_ints(GL_CURRENT_TEXTURE_COORDS), Ints({3, 4, 0, 1}));
  EXPECT_EQ(get_int(GL_SELECTED_TEXTURE_TRANSFORM_EXT), 1);
  EXPECT_EQ(get_int(GL_SELECTED_TEXTURE_EXT), 0);

  GLfloat normals[3];
  void* pointer = nullptr;
  glNormalPointerEXT(GL_FLOAT, 24, 1, normals);
  glGetPointervEXT(GL_NORMAL_ARRAY_POINTER, &pointer);
  EXPECT_EQ(pointer, normals);
  EXPECT_EQ(get_int(GL_NORMAL_ARRAY_STRIDE), 24);
}

TEST(Queries, StringsNameTheLibraryAndItsDriver) {
  Scene scene(1, 1);
  EXPECT_EQ(text_of(GL_VENDOR), "Orvane");
  EXPECT_EQ(text_of(GL_VERSION), "1.2 Velk 3.0");
  EXPECT_EQ(text_of(GL_RENDERER), "Velk OffScreen");
  const std::string extensions = text_of(GL_EXTENSIONS);
  // Counts separators rather than comparing the text, so adding or removing an extension changes
  // this number.
  EXPECT_EQ(std::count(extensions.begin(), extensions.end(), ' '), 17);

  TwoBufferScene nameless(1, 1);
  // A driver's own extension string replaces the library's list entirely instead of being appended
  // to it.
  nameless.context()->Driver.ExtensionString = [](gl_context*) { return "its own"; };
  EXPECT_EQ(text_of(GL_RENDERER), "Velk");
  EXPECT_EQ(text_of(GL_EXTENSIONS), "its own");
}

TEST(Capabilities, EachSwitchesItselfAndNoOther) {
  Scene scene(1, 1);
  // Dithering is the one capability that starts enabled; left on, it would break the check that
  // nothing but cap is on.
  glDisable(GL_DITHER);
  std::vector<GLenum> capabilities;
  for (GLenum name = 0; name <= 0xFFFF; ++name) {
    glIsEnabled(name);
    if (glGetError() == GL_NO_ERROR) capabilities.push_back(name);
  }
  EXPECT_EQ(capabilities.size(), 69u);
  for (const GLenum cap : capabilities) {
    glEnable(cap);
    // Checks every pair, which catches two names that share one flag as well as a switch that does
    // nothing.
    for (const GLenum other : capabilities) EXPECT_EQ(glIsEnabled(other), other == cap) << cap;
    glDisable(cap);
  }
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST(Capabilities, BlendingOverwritesTheColourLogicOp) {
  Scene scene(1, 1);
  glEnable(GL_COLOR_LOGIC_OP);
  // Enabling blending sets the logic op flag from the current equation, so it clears a flag that
  // was raised explicitly; with GL_LOGIC_OP as the equation it raises it instead.
  glEnable(GL_BLEND);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
  glDisable(GL_BLEND);
  glBlendEquationEXT(GL_LOGIC_OP);
  glEnable(GL_BLEND);
  EXPECT_TRUE(glIsEnabled(GL_COLOR_LOGIC_OP));
}

TEST(Capabilities, WhatTheContextCannotDoStaysOffWithoutAnError) {
  setenv("VELK_NO_DITHER", "", 1);
  // The optional delays construction until the output is being captured, because the notice
  // appears while the context is created, after the variable has been set.
  std::optional<Scene> scene;
  EXPECT_EQ(debug_output_of([&] { scene.emplace(1, 1, GL_COLOR_INDEX); }),
            "VELK_NO_DITHER set - dithering disabled\n");
  unsetenv("VELK_NO_DITHER");
  const gl_visual bare{};
  // An all-zero visual offers neither depth nor stencil bits. The context holds only a pointer to
  // this local, so the real visual has to go back before the test ends.
  const gl_visual* full = std::exchange(CC->Visual, &bare);
  EXPECT_EQ(debug_output_of([] {
              for (const GLenum cap : {GL_DITHER, GL_TEXTURE_2D, GL_DEPTH_TEST, GL_STENCIL_TEST}) {
                glEnable(cap);
                EXPECT_FALSE(glIsEnabled(cap)) << cap;
              }
            }),
            "Velk warning: glEnable(GL_DEPTH_TEST) but no depth buffer\n"
            "Velk warning: glEnable(GL_STENCIL_TEST) but no stencil buffer\n");
  CC->Visual = full;
}

TEST(CoreCommands, RefuseBadArguments) {
  Scene scene(1, 1);
  // Each row gives the expected error, the place it must name, and the call. The null destinations
  // work because the name is refused before anything is stored.
  expect_refused({
      {GL_INVALID_ENUM, "glDisable", [] { glDisable(GL_LIGHT7 + 1); }},
      {GL_INVALID_ENUM, "glIsEnabled", [] { glIsEnabled(GL_FOG_MODE); }},
      {GL_INVALID_ENUM, "glEnable/DisableClientState", [] { glEnableClientState(GL_LIGHTING); }},
      {GL_INVALID_ENUM, "glGetIntegerv", [] { glGetIntegerv(GL_VERTEX_ARRAY, nullptr); }},
      {GL_INVALID_ENUM, "glGetFloatv", [] { glGetFloatv(GL_POLYGON_OFFSET_FILL, nullptr); }},
      {GL_INVALID_ENUM, "glGetPointerv", [] { glGetPointerv(GL_FOG, nullptr); }},
      {GL_INVALID_ENUM, "glGetString", [] { glGetString(GL_FOG); }},
      {GL_INVALID_ENUM, "glHint(mode)", [] { glHint(GL_FOG_HINT, 7); }},
      {GL_INVALID_ENUM, "glHint(target)", [] { glHint(GL_FOG, GL_NICEST); }},
      {GL_INVALID_OPERATION, "glDrawBuffer", [] { glDrawBuffer(GL_BACK); }},
      {GL_INVALID_OPERATION, "glDrawBuffer", [] { glDrawBuffer(GL_LEFT); }},
      {GL_INVALID_ENUM, "glDrawBuffer", [] { glDrawBuffer(GL_FOG); }},
      {GL_INVALID_OPERATION, "glReadBuffer", [] { glReadBuffer(GL_AUX0); }},
      {GL_INVALID_ENUM, "glReadBuffer", [] { glReadBuffer(GL_FRONT_AND_BACK); }},
  });
  // These arguments are acceptable elsewhere, so the refusal can come only from being between
  // glBegin and glEnd.
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glEnable", [] { glEnable(GL_FOG); }},
      {GL_INVALID_OPERATION, "glGetBooleanv", [] { glGetBooleanv(GL_FOG, nullptr); }},
      {GL_INVALID_OPERATION, "glGetString", [] { glGetString(GL_VENDOR); }},
      {GL_INVALID_OPERATION, "glClear", [] { glClear(GL_COLOR_BUFFER_BIT); }},
      {GL_INVALID_OPERATION, "glClearColor", [] { glClearColor(1, 1, 1, 1); }},
      {GL_INVALID_OPERATION, "glFinish", glFinish},
      {GL_INVALID_OPERATION, "glDrawBuffer", [] { glDrawBuffer(GL_NONE); }},
      {GL_INVALID_OPERATION, "glResizeBuffersVELK", glResizeBuffersVELK},
  });
  // The refused calls must leave no trace: fog stays off although glEnable(GL_FOG) was tried, and
  // GL_NONE did not become the draw buffer.
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  EXPECT_EQ(get_int(GL_DRAW_BUFFER), GL_FRONT);
  EXPECT_EQ(get_int(GL_FOG_HINT), GL_DONT_CARE);
}

}  // namespace
