/*
 * Follows fragments through clipping, scissoring, stippling, the stencil and depth tests,
 * blending, masking and the choice of colour buffer. The Pipeline tests repeat each scene for the
 * four routes of send, and the others call span functions or fill the pixel buffer themselves.
 * Stencil operations serve as counters: a fragment that reaches the stencil stage leaves a mark,
 * even where the picture can't show it. Code that bypasses send has to call gl_validate_state
 * before it draws.
 */
#include "fragment/span.h"

#include <climits>

#include "fragment/pixel_buffer.h"
#include "tests/fragment/fragments.h"
#include "tests/support/two_buffer_scene.h"
#include "velk/upcalls.h"

using testing::ElementsAre;

FOR_EVERY_ROUTE(Pipeline);

TEST_P(Pipeline, ClipsToTheWindowWhateverTheViewportSays) {
  Scene scene(6, 3);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  // The stencil counts a fragment whether it passes or fails, so the zeros below prove that
  // clipped fragments never reached the test.
  glStencilOp(GL_INCR, GL_INCR, GL_INCR);
  glEnable(GL_BLEND);
  send({.x = -3, .y = 0, .n = 5});
  send({.x = 4, .y = 1, .n = 5});
  send({.x = -700, .y = 2, .n = MAX_WIDTH});
  // The red rows lie wholly outside. At INT_MAX - 2 the fifth fragment's column no longer fits an
  // int.
  for (GLint x : {INT_MIN, -5, 6, INT_MAX - 2}) send({.x = x, .n = 5, .color = kRed});
  for (GLint y : {INT_MIN, -1, 3, INT_MAX}) send({.y = y, .n = 5, .color = kRed});
  send({.x = 3, .n = 0});
  EXPECT_EQ(scene.picture(), (Picture{"######", "....##", "##...."}));
  EXPECT_THAT(values_of(CC->Buffer->StencilBuffer, 12),
              ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1));
}

TEST_P(Pipeline, ScissorsBeforeTheStencilTest) {
  Scene scene(5, 3);
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_INCR, GL_INCR, GL_INCR);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, 3, 1);
  for (GLint y = 0; y < 3; ++y) send({.y = y, .n = 5});
  // A box of zero width must reject the whole row, though its left edge lies inside the window.
  glScissor(2, 0, 0, 3);
  send({.n = 5});
  EXPECT_EQ(scene.picture(), (Picture{".....", ".###.", "....."}));
  EXPECT_THAT(values_of(CC->Buffer->StencilBuffer, 10), ElementsAre(0, 0, 0, 0, 0, 0, 1, 1, 1, 0));
}

TEST_P(Pipeline, StipplesOnlyPolygonSpansFromTheWindowOrigin) {
  Scene scene(36, 34);
  glEnable(GL_POLYGON_STIPPLE);
  // The highest bit is the leftmost column, and the pattern repeats every 32 columns and rows. Row
  // 32 uses the first word and lights columns 0, 31 and 32; row 33 uses the second and lights 1,
  // 2, 33 and 34, of which column 1 comes before the span's start.
  CC->PolygonStipple = {0x80000001, 0x60000000};
  send({.x = -2, .y = 32, .n = 40});
  send({.x = 2, .y = 33, .n = 33});
  send({.y = 31, .n = 36, .primitive = GL_BITMAP});
  const Picture picture = scene.picture();
  const std::string full(36, '#');
  // Picture rows run from the top, so index 0 is row 33. Scattered pixels aren't stippled, even as
  // polygons.
  EXPECT_EQ(picture[0], scattered() ? "..#################################."
                                    : "..#..............................##.");
  EXPECT_EQ(picture[1], scattered() ? full : "#..............................##...");
  EXPECT_EQ(picture[2], full);
}

TEST_P(Pipeline, WritesDepthAndStencilButNoColourWithoutADrawBuffer) {
  Scene scene(1, 1);
  glDrawBuffer(GL_NONE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  // The count goes up only where the depth test passes too, so the 1 shows that both stages ran
  // without a colour buffer.
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  send({.z = 77});
  EXPECT_EQ(scene.pixel(0, 0), kClear);
  EXPECT_EQ(scene.depth(0, 0), 77);
  EXPECT_EQ(scene.stencil(0, 0), 1);
}

TEST_P(Pipeline, CombinesFrontAndBackEachWithItsOwnColourAndAlpha) {
  TwoBufferScene scene(2, 1, true);
  glDrawBuffer(GL_BACK);
  send({.n = 2, .color = {100, 0, 0, 50}});
  glDrawBuffer(GL_FRONT);
  send({.n = 2, .color = {0, 100, 0, 20}});

  glDrawBuffer(GL_FRONT_AND_BACK);
  glEnable(GL_DEPTH_TEST);  // a repeated test would fail for the back buffer
  send({.x = 1, .color = {5, 6, 7, 8}});
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  // Column 1 already holds depth 0, so a second fragment at 0 fails there and its colour stays.
  // Column 0 was drawn before the depth test was on, so it passes and adds to a different colour
  // in each buffer.
  send({.n = 2, .color = {1, 2, 3, 4}});
  EXPECT_EQ(scene.pixel(GL_FRONT, 0, 0), (Rgba{1, 102, 3, 24}));
  EXPECT_EQ(scene.pixel(GL_BACK, 0, 0), (Rgba{101, 2, 3, 54}));
  EXPECT_EQ(scene.pixel(GL_FRONT, 1, 0), (Rgba{5, 6, 7, 8}));
  EXPECT_EQ(scene.pixel(GL_BACK, 1, 0), (Rgba{5, 6, 7, 8}));
  // Drawing to both sides switches the driver's buffer and the alpha plane in between, and both
  // must be back at the front afterwards.
  EXPECT_EQ(scene.selected_side(), GLenum(GL_FRONT));
  EXPECT_EQ(CC->Buffer->AlphaBuffer, CC->Buffer->FrontAlphaBuffer.get());
}

TEST_P(Pipeline, DrawsFrontAndBackOnceWhenThereIsNoBackBuffer) {
  Scene scene(1, 1);
  glDrawBuffer(GL_FRONT_AND_BACK);
  glEnable(GL_COLOR_LOGIC_OP);
  // A second XOR with the same white would undo the first, so drawing twice would leave the pixel
  // clear.
  glLogicOp(GL_XOR);
  send({});
  EXPECT_EQ(scene.pixel(0, 0), kWhite);
}

TEST_P(Pipeline, MasksTheBackBufferWhenTheDriverTakesTheMaskOnlyForTheFront) {
  // The driver hooks are plain function pointers and their lambdas can't capture, so the scene and
  // the original hook are kept in statics.
  static TwoBufferScene* drawable;
  static decltype(gl_driver_table::SetBuffer) select;
  TwoBufferScene scene(1, 1);
  drawable = &scene;
  select = CC->Driver.SetBuffer;
  CC->Driver.ColorMask = [](gl_context*, auto...) -> GLboolean {
    return drawable->selected_side() == GL_FRONT;
  };
  CC->Driver.SetBuffer = [](gl_context* ctx, GLenum side) -> GLboolean {
    select(ctx, side);
    // Marking the raster operations as changed makes the mask go to the driver again for the new
    // side. It is refused for the back, so masking there must be done in software.
    ctx->NewState |= NEW_RASTEROPS;
    gl_update_state(ctx);
    return GL_TRUE;
  };
  glDrawBuffer(GL_FRONT_AND_BACK);
  glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
  send({});
  EXPECT_EQ(scene.pixel(GL_BACK, 0, 0), kRed);
}

TEST(Span, GivesTheDriverAMaskOnlyWhenFragmentsWereRemoved) {
  static bool had_mask;
  TwoBufferScene scene(3, 1);
  CC->Driver.WriteRGBASpan = [](gl_context*, GLuint, GLint, GLint, auto, const GLubyte* mask) {
    had_mask = mask != nullptr;
  };
  glEnable(GL_DEPTH_TEST);
  // Starting from true proves that the replaced hook was called at all, as it has to set false.
  had_mask = true;
  send(Route::Span, {.n = 2});
  EXPECT_FALSE(had_mask);
  // The first two fragments now fail against the depth 0 they stored, and the third passes, so the
  // driver needs a mask.
  send(Route::Span, {.n = 3});
  EXPECT_TRUE(had_mask);
}

TEST(Span, KeepsColoursAndDepthsInStepWhenClippedAndLeavesABitmapRowAlone) {
  Scene scene(3, 1);
  paint(scene, {9, 9, 9, 9});
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  gl_validate_state(CC);
  const std::vector<Rgba> row = {{10}, {20}, {30}, {40}};
  const GLushort z[] = {1, 2, 3, 4};
  std::vector<Rgba> colors = row;
  gl_write_rgba_span(CC, 4, -2, 0, z, as_bytes(colors), GL_BITMAP);
  EXPECT_EQ(colors, row);
  // Entries 2 and 3 land on columns 0 and 1: 30 + 9 = 39 at depth 3, and 40 + 9 = 49 at depth 4.
  EXPECT_EQ(scene.pixel(0, 0), (Rgba{39, 9, 9, 9}));
  EXPECT_EQ(scene.pixel(1, 0), (Rgba{49, 9, 9, 9}));
  EXPECT_THAT(values_of(CC->Buffer->DepthBuffer, 3), ElementsAre(3, 4, 65535));
}

TEST(Span, IsCutToItsScratchArraysInAWideWindow) {
  TwoBufferScene scene(MAX_WIDTH + 100, 1);
  send(Route::MonoSpan, {.n = MAX_WIDTH + 100});
  // A span longer than MAX_WIDTH loses its tail, so the last column drawn is MAX_WIDTH - 1.
  EXPECT_EQ(scene.pixel(GL_BACK, MAX_WIDTH - 1, 0), kWhite);
  EXPECT_EQ(scene.pixel(GL_BACK, MAX_WIDTH, 0), kClear);
}

TEST(Span, ReadersZeroARowOffTheWindowButSkipEntriesBesideIt) {
  Scene scene(2, 1, GL_COLOR_INDEX);
  scene.bytes()[0] = 1;
  scene.bytes()[1] = 2;
  const struct {
    GLint x, y;
    std::vector<GLuint> expected;
  } cases[] = {{-1, 0, {9, 1, 2, 9}},      {1, 0, {2, 9, 9, 9}},      {-4, 0, {9, 9, 9, 9}},
               {INT_MIN, 0, {9, 9, 9, 9}}, {2, 0, {0, 0, 0, 0}},      {0, -1, {0, 0, 0, 0}},
               {0, 1, {0, 0, 0, 0}},       {INT_MAX, 0, {0, 0, 0, 0}}};
  for (const auto& [x, y, expected] : cases) {
    std::vector<GLuint> row(4, 9);
    gl_read_index_span(CC, 4, x, y, row.data());
    EXPECT_EQ(row, expected) << x << ", " << y;
  }
}

TEST(PixelBuffer, FlushesAFullBatchThroughEveryOperation) {
  Scene scene(80, 60);
  static_assert(80 * 60 == PB_SIZE);
  glEnable(GL_FOG);
  // A density of 0 gives the factor exp(0) = 1, so fog runs without changing the colours.
  glFogf(GL_FOG_DENSITY, 0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_ZERO, GL_ZERO, GL_INCR);
  glEnable(GL_BLEND);
  glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
  glDrawBuffer(GL_FRONT_AND_BACK);
  gl_validate_state(CC);
  pixel_buffer& pb = *CC->PB;
  for (int i = 0; i < PB_SIZE; ++i) {
    // The batch runs up the columns, so its neighbours differ in y, and each pixel of the window
    // occurs once.
    pb.X[i] = i / 60;
    pb.Y[i] = i % 60;
    pb.Z[i] = 1000;
    store(pb.Rgba[i], kWhite);
  }
  pb.Count = PB_SIZE;
  gl_flush_pb(CC);
  EXPECT_EQ(scene.picture(), Picture(60, std::string(80, 'R')));
  EXPECT_THAT(values_of(CC->Buffer->StencilBuffer, PB_SIZE), testing::Each(1));
}

TEST(Span, StaysInsideTheBuffersForWildVerticesAndViewports) {
  Scene scene(8, 8);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_INCR, GL_INCR, GL_INCR);
  // The right edge of this viewport, INT_MAX - 8 + 64, doesn't fit an int.
  glViewport(INT_MAX - 8, 0, 64, 64);
  glRectf(-1, -1, 1, 1);
  EXPECT_EQ(scene.picture(), Picture(8, "........"));

  glViewport(0, 0, 8, 8);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 8, 4);
  draw(GL_TRIANGLES, {{-1, -1, 0}, {kNaN, 0, 0}, {1, 1, 0}, {-1, 1, 0}, {0, kNaN, 0}, {1, 0, 0}});
  // What the NaN vertices draw below row 4 is left open; the rows above the scissor box must stay
  // clear.
  for (int y = 4; y < 8; ++y) EXPECT_EQ(scene.picture()[7 - y], "........");
}
