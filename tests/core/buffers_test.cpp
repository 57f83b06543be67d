/*
 * Checks clearing, draw and read buffer selection and the derived raster state by calling GL and
 * then reading pixels or context fields back. Each test builds its own scene, which supplies the
 * current context that the gl calls act on. The validation tests read RasterMask, which is
 * refreshed only when a command makes the context validate, so they issue an empty glClear before
 * looking.
 */
#include "tests/support/scene.h"
#include "tests/support/two_buffer_scene.h"

namespace {

// Takes 8-bit components, so 255 becomes exactly 1.0. The colour bit is added here; `more`
// supplies further buffer bits.
void clear_to(Rgba color, GLbitfield more = 0) {
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT | more);
}

// Pictures list the top row first, so a box at y = 0 marks the second string. In the second case 1
// + INT32_MAX does not fit in 32 bits, yet the box has to reach the right and top edges.
TEST(Clear, KeepsToTheScissorBoxHoweverLargeOrFarAway) {
  const struct {
    std::array<GLint, 4> box;
    Picture expected;
  } cases[] = {
      {{1, 0, 2, 1}, {"....", ".##."}},
      {{1, 1, INT32_MAX, INT32_MAX}, {".###", "...."}},
      {{14, 0, 5, 5}, {"....", "...."}},
      {{INT32_MIN, INT32_MIN, 0, 0}, {"....", "...."}},
  };
  for (const auto& [box, expected] : cases) {
    Scene scene(4, 2);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    // Sets each bit of the mask, known or not, and still expects no error.
    clear_to(kWhite, ~0u);
    EXPECT_EQ(scene.picture(), expected);
    EXPECT_GL_ERROR(GL_NO_ERROR);
  }
}

TEST(Clear, ObeysTheWriteMasks) {
  Scene indexed(1, 1, GL_COLOR_INDEX);
  glClearIndex(0xAB);
  glIndexMask(0x0F);
  glClear(GL_COLOR_BUFFER_BIT);
  // 0xAB & 0x0F is 0x0B; the high four bits keep the zeros they had.
  EXPECT_EQ(indexed.index(0, 0), 0x0B);

  // Wider than one span, with an alpha plane on each side.
  TwoBufferScene scene(1700, 1, true);
  clear_to(kBlue);
  glDrawBuffer(GL_FRONT_AND_BACK);
  // Only red may change from here on. The back side keeps the blue and alpha of the first clear,
  // while the front keeps zeros.
  glColorMask(1, 0, 0, 0);
  clear_to(kWhite);
  EXPECT_EQ(scene.pixel(GL_FRONT, 1699, 0), (Rgba{255, 0, 0, 0}));
  EXPECT_EQ(scene.pixel(GL_BACK, 1699, 0), (Rgba{255, 0, 255, 255}));
  // Clearing both sides makes the driver switch between them, and it must end on the front one.
  EXPECT_EQ(scene.selected_side(), GLenum(GL_FRONT));
}

TEST(Clear, LeavesColourAloneWithoutADrawBufferAndEverythingWhileSelecting) {
  Scene scene(1, 1);
  glDrawBuffer(GL_NONE);
  glClearDepth(0);
  // Without a draw buffer the colour bit has no effect, but the depth bit in the same call still
  // works.
  clear_to(kWhite, GL_DEPTH_BUFFER_BIT);
  EXPECT_EQ(scene.depth(0, 0), 0);
  glDrawBuffer(GL_FRONT);
  GLuint hits[4];
  glSelectBuffer(4, hits);
  glRenderMode(GL_SELECT);
  // In selection mode a clear writes nothing, so the pixel is untouched by both white clears.
  clear_to(kWhite);
  EXPECT_EQ(scene.pixel(0, 0), kClear);
}

// Drawing and reading always name opposite sides here, so a mix-up of the two settings would swap
// the expected colours.
TEST(Buffers, EveryNameLeadsToItsOwnColourAndAlpha) {
  TwoBufferScene scene(1, 1, true);
  glDrawBuffer(GL_FRONT_LEFT);
  glReadBuffer(GL_BACK_LEFT);
  glColor4ub(1, 2, 3, 4);
  glRectf(-1, -1, 1, 1);
  glDrawBuffer(GL_BACK_LEFT);
  glReadBuffer(GL_FRONT_LEFT);
  glColor4ub(5, 6, 7, 8);
  glRectf(-1, -1, 1, 1);
  EXPECT_EQ(scene.pixel(GL_FRONT, 0, 0), (Rgba{1, 2, 3, 4}));
  EXPECT_EQ(scene.pixel(GL_BACK, 0, 0), (Rgba{5, 6, 7, 8}));

  // Pixel reads follow the read buffer, still the front, whatever the draw buffer is.
  for (const GLenum draw_buffer : {GL_BACK, GL_NONE}) {
    Rgba read;
    glDrawBuffer(draw_buffer);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &read);
    EXPECT_EQ(read, (Rgba{1, 2, 3, 4}));
  }
  EXPECT_EQ(get_int(GL_READ_BUFFER), GL_FRONT_LEFT);
}

TEST(Buffers, TheAlphaPlaneFollowsAResizeUnderEveryName) {
  for (const GLenum name : {GL_FRONT_LEFT, GL_FRONT_AND_BACK}) {
    Scene scene(2, 1, GL_RGB);
    glDrawBuffer(name);
    // Goes from 2x1 to 1x2, so the same bytes serve both shapes. Pixel (0, 1) exists only in the
    // new one, which an alpha plane of the old shape would miss.
    ASSERT_TRUE(OSVelkMakeCurrent(scene.context(), scene.bytes().data(), GL_UNSIGNED_BYTE, 1, 2));
    clear_to(kRed);
    Rgba read;
    glReadPixels(0, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &read);
    EXPECT_EQ(read, kRed) << name;
  }
}

TEST(Buffers, MakingCurrentSelectsTheDrawBuffer) {
  TwoBufferScene scene(1, 1);
  // Moves the driver to the front behind the core's back; making the context current has to select
  // the back again.
  scene.context()->Driver.SetBuffer(scene.context(), GL_FRONT);
  scene.make_current();
  EXPECT_EQ(scene.selected_side(), GLenum(GL_BACK));
}

// XOR with white undoes itself when applied twice, so a second pass over the single buffer would
// bring back the old pixel.
TEST(Buffers, FrontAndBackDrawsOnceWhereThereIsNoBack) {
  Scene scene(1, 1);
  glDrawBuffer(GL_FRONT_AND_BACK);
  glEnable(GL_COLOR_LOGIC_OP);
  glLogicOp(GL_XOR);
  glRectf(-1, -1, 1, 1);
  EXPECT_EQ(scene.pixel(0, 0), kWhite);
}

TEST(Validation, OffersMasksAndLogicOpsToTheDriverButGuardsTheAlphaPlane) {
  TwoBufferScene scene(1, 1, true);
  gl_context* ctx = scene.context();
  ctx->Driver.ColorMask = [](gl_context*, auto...) -> GLboolean { return GL_TRUE; };
  ctx->Driver.LogicOp = [](gl_context*, GLenum op) -> GLboolean { return op == GL_XOR; };
  const auto in_software = [&] {
    // Clears no buffer; it is called for the validation that brings RasterMask up to date.
    glClear(0);
    return ctx->RasterMask & (RASTER_MASKING | RASTER_LOGIC_OP);
  };
  glColorMask(0, 1, 1, 1);
  glEnable(GL_COLOR_LOGIC_OP);
  glLogicOp(GL_XOR);
  EXPECT_EQ(in_software(), 0u);
  // The driver accepts each mask, but the alpha plane is kept in software, so masking alpha off
  // still needs the software path. GL_AND is the operation that the driver declines.
  glColorMask(1, 1, 1, 0);
  glLogicOp(GL_AND);
  EXPECT_EQ(in_software(), RASTER_MASKING | RASTER_LOGIC_OP);
}

TEST(Validation, KeepsNormalsForASphereMapThatOnlyFeedbackReads) {
  Scene scene(4, 4);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glEnable(GL_TEXTURE_GEN_S);
  glRotatef(90, 0, 0, 1);
  glNormal3f(0, -0.6f, 0.8f);  // (0.6, 0, 0.8) in eye space
  // The unit vector to the point is (0, 0, -1), reflected to (0.96, 0, 0.28). Then s = 0.96 / (2 *
  // sqrt(0.96² + 1.28²)) + 0.5 = 0.8. A vertex is one token, three coordinates, four colour values
  // and four texture coordinates, so s is at index 8.
  const std::vector<GLfloat> point = feedback_of(GL_3D_COLOR_TEXTURE, [] {
    draw(GL_POINTS, {{0, 0, -0.5f}});
  });
  ASSERT_EQ(point.size(), 12u);
  EXPECT_NEAR(point[8], 0.8f, 1e-5f);
}

TEST(Validation, SeesAViewportWhoseFarEdgeOverflows) {
  Scene scene(4, 4);
  // INT32_MAX - 1 + 100 exceeds 32 bits; a wrapped sum would be negative and look as if it lay
  // inside the window.
  glViewport(INT32_MAX - 1, 0, 100, 100);
  glClear(0);
  EXPECT_TRUE(CC->RasterMask & RASTER_WINDOW_CLIP);
  glViewport(0, 0, 4, 4);
  glClear(0);
  EXPECT_FALSE(CC->RasterMask & RASTER_WINDOW_CLIP);
}

}  // namespace
