// Allocating, clearing and reading the depth, stencil, accumulation and alpha planes.
#include <climits>

#include "fragment/alpha_buffer.h"
#include "fragment/depth.h"
#include "fragment/stencil.h"
#include "tests/fragment/fragments.h"
#include "tests/support/allocation.h"
#include "tests/support/two_buffer_scene.h"
#include "velk/upcalls.h"

using testing::Each;
using testing::ElementsAre;

namespace {

// Makes the next glResizeBuffersVELK find a new size.
void forget_size() { CC->Buffer->Width = 0; }

}  // namespace

// Rows are listed from the bottom. A clear to 0.5 stores 32767.5 cut to 32767, -0.5 is held to 0
// in the top row, and 2 is held to 65535 in column 1 of the upper two rows. The last clear runs
// with the depth mask off and must change nothing.
TEST(Planes, DepthClearTruncatesAndObeysMaskAndScissor) {
  Scene scene(2, 3);
  glClearDepth(0.5);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(-4, 2, 9, 9);
  glClearDepth(-0.5);
  glClear(GL_DEPTH_BUFFER_BIT);
  glScissor(1, 1, 9, 9);
  glClearDepth(2);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glClear(GL_DEPTH_BUFFER_BIT);
  EXPECT_THAT(values_of(CC->Buffer->DepthBuffer, 6),
              ElementsAre(32767, 32767, 32767, 65535, 0, 65535));
}

TEST(Planes, StencilClearKeepsTheBitsOutsideTheWriteMask) {
  Scene scene(2, 2);
  // The plane holds eight bits, so 0x112 is stored as 0x12.
  glClearStencil(0x112);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 0, 1, 2);
  glClearStencil(0xAB);
  // Within eight bits the mask is 0xF0: the low digit of 0x12 stays and the high digit of 0xAB
  // comes in, which makes 0xA2 in column 1.
  glStencilMask(0x1F0);
  glClear(GL_STENCIL_BUFFER_BIT);
  EXPECT_THAT(values_of(CC->Buffer->StencilBuffer, 4), ElementsAre(0x12, 0xA2, 0x12, 0xA2));
}

TEST(Planes, AnEmptyScissorBoxClearsNothing) {
  TwoBufferScene scene(2, 2, true);
  glClearDepth(0);
  glClearStencil(1);
  glClearColor(1, 1, 1, 1);
  glEnable(GL_SCISSOR_TEST);
  glScissor(12, 0, 5, 5);
  // The clear functions are called directly here rather than through glClear, so the new scissor
  // box has to be validated by hand first.
  gl_validate_state(CC);
  gl_clear_depth_buffer(CC);
  gl_clear_stencil_buffer(CC);
  gl_clear_alpha_buffers(CC);
  EXPECT_THAT(values_of(CC->Buffer->DepthBuffer, 4), Each(65535));
  EXPECT_THAT(values_of(CC->Buffer->StencilBuffer, 4), Each(0));
  EXPECT_THAT(values_of(CC->Buffer->BackAlphaBuffer, 4), Each(0));
}

TEST(Planes, AlphaClearAndReallocationFollowEveryNameOfTheDrawBuffer) {
  const struct {
    GLenum name;
    int front, back;
  } cases[] = {{GL_FRONT, 127, 0},     {GL_FRONT_LEFT, 127, 0},       {GL_BACK, 0, 127},
               {GL_BACK_LEFT, 0, 127}, {GL_FRONT_AND_BACK, 127, 127}, {GL_NONE, 0, 0}};
  for (const auto& [name, front, back] : cases) {
    TwoBufferScene scene(1, 1, true);
    glDrawBuffer(name);
    // The planes are reallocated after the draw buffer was chosen, so a pointer to the old alpha
    // plane would be stale when the clear and the span write through it.
    forget_size();
    glResizeBuffersVELK();
    glClearColor(0, 0, 0, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    // An alpha of 0.5 is 127.5 and is stored as 127; a side that the draw buffer doesn't name
    // keeps 0.
    EXPECT_EQ(scene.pixel(GL_FRONT, 0, 0).a, front) << name;
    EXPECT_EQ(scene.pixel(GL_BACK, 0, 0).a, back) << name;
    send(Route::Span, {});
    EXPECT_EQ(scene.pixel(GL_FRONT, 0, 0).a, front ? 255 : 0) << name;
    EXPECT_EQ(scene.pixel(GL_BACK, 0, 0).a, back ? 255 : 0) << name;
  }
}

TEST(Planes, RawRowsSkipWhatLiesOutsideTheWindow) {
  Scene scene(2, 2);
  const GLubyte values[] = {1, 2, 3, 4};
  // Entry 0 falls on column -1 and entry 3 on column 2, so the values 2 and 3 are stored.
  gl_write_stencil_span(CC, 4, -1, 0, values);
  // With four entries, -4 is the last start that ends just left of the window and 2 the first one
  // right of it; the extremes would overflow a careless x + n.
  for (const GLint outside : {INT_MIN, -4, 2, INT_MAX}) {
    gl_write_stencil_span(CC, 4, outside, 1, values);
    gl_write_stencil_span(CC, 4, 0, outside, values);
  }
  EXPECT_THAT(values_of(CC->Buffer->StencilBuffer, 4), ElementsAre(2, 3, 0, 0));

  GLubyte stencil[] = {9, 9, 9, 9};
  GLushort depth[] = {9, 9, 9};
  GLfloat fraction[] = {9, 9};
  gl_read_stencil_span(CC, 4, -1, 0, stencil);
  CC->Driver.ReadDepthSpanInt(CC, 3, 1, 1, depth);
  CC->Driver.ReadDepthSpanInt(CC, 3, 0, 2, depth);
  CC->Driver.ReadDepthSpanFloat(CC, 2, -1, 0, fraction);
  // Entries beside or above the window keep the 9 they had, while those inside are read; the
  // cleared depth 65535 reads as the fraction 1.
  EXPECT_THAT(stencil, ElementsAre(9, 2, 3, 9));
  EXPECT_THAT(depth, ElementsAre(65535, 9, 9));
  EXPECT_THAT(fraction, ElementsAre(9, 1));

  // Without a depth plane the reader fills the whole row with zeros, even the entry beyond the two
  // columns.
  CC->Buffer->DepthBuffer.reset();
  CC->Driver.ReadDepthSpanInt(CC, 3, 0, 0, depth);
  EXPECT_THAT(depth, Each(0));
}

TEST(Planes, DrawingGoesOnWithoutAPlaneThatCouldNotBeAllocated) {
  // The order is that in which the planes are allocated, because the loop index selects both the
  // message and the request that fails.
  const char* const messages[] = {"Couldn't allocate depth buffer", "gl_alloc_stencil_buffer",
                                  "glAccum", "Couldn't allocate front alpha buffer",
                                  "Couldn't allocate back alpha buffer"};
  for (int failing = 0; failing < 5; ++failing) {
    TwoBufferScene scene(4, 1, true);
    glDrawBuffer(GL_FRONT_AND_BACK);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_STENCIL_TEST}) glEnable(capability);
    forget_size();
    expect_refused({{GL_OUT_OF_MEMORY, messages[failing], [=] {
                       const AllocationWatch watch(failing, 1);
                       glResizeBuffersVELK();
                     }}});
    // Losing the depth or stencil plane turns its test off; losing another one leaves both tests
    // on.
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), failing != 0);
    EXPECT_EQ(glIsEnabled(GL_STENCIL_TEST), failing != 1);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The four routes take one column each, the last two with blending, so a route that needed the
    // lost plane would leave a gap in one of the pictures.
    send(Route::MonoSpan, {.x = 0});
    send(Route::MonoPixels, {.x = 1});
    glEnable(GL_BLEND);
    send(Route::Span, {.x = 2});
    send(Route::Pixels, {.x = 3});
    EXPECT_EQ(scene.picture(GL_FRONT), Picture{"####"});
    EXPECT_EQ(scene.picture(GL_BACK), Picture{"####"});
  }
}

TEST(Planes, SizesDoNotWrapAt32Bits) {
  TwoBufferScene scene(1, 1, true);
  CC->Driver.GetBufferSize = [](gl_context*, GLuint* width, GLuint* height) {
    *width = *height = 1 << 16;
  };
  const AllocationWatch watch(0, AllocationWatch::kAll);
  glResizeBuffersVELK();
  EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
  // The requests come to 13 bytes a pixel, or 52 GiB, and the watch makes them fail while still
  // adding up their sizes.
  EXPECT_EQ(watch.bytes(), (2 + 1 + 8 + 2UL) << 32);  // depth, stencil, accumulation, two alphas
}

TEST(Planes, RasterizersThatTestDepthThemselvesBearAMissingBuffer) {
  for (const GLenum shading : {GL_FLAT, GL_SMOOTH}) {
    Scene scene(4, 2);
    use_window_coordinates();
    // The plane is dropped behind the GL's back and the test enabled afterwards, so the
    // rasterizers meet an active depth test with nothing to test against.
    CC->Buffer->DepthBuffer.reset();
    glEnable(GL_DEPTH_TEST);
    glShadeModel(shading);
    glRectf(0, 0, 4, 1);
    draw(GL_LINES, {{0.5f, 1.5f, 0}, {3.5f, 1.5f, 0}});
    // The line leaves out its last pixel, hence the gap in the upper row.
    EXPECT_EQ(scene.picture(), (Picture{"###.", "####"}));
  }
}
