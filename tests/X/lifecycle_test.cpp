// Making, binding, resizing and destroying contexts and buffers.
#include "tests/X/x_scene.h"
#include "tests/support/allocation.h"

namespace {

using testing::ElementsAre;

// Follows XVelk contexts and buffers from creation to destruction and checks what is current,
// which planes exist and where drawing lands. A test typically sets up an XScene or XSession,
// changes the binding, the window or the display, then clears or draws and reads the front or back
// picture. A resized window is noticed at the next binding, glViewport or glResizeBuffersVELK, so
// tests make one of those calls before they draw. depth_buffer_shape starts from -1 so that
// unwritten numbers show, and checks that the call's result agrees with the pointer it gives.
std::array<GLint, 3> depth_buffer_shape(XVelkBuffer buffer) {
  std::array<GLint, 3> shape{-1, -1, -1};
  void* values;
  const bool present = XVelkGetDepthBuffer(buffer, &shape[0], &shape[1], &shape[2], &values);
  EXPECT_EQ(present, values != nullptr);
  return shape;
}

// Clears the depth, stencil and accumulation planes along with the color, so tests that look only
// at the color still touch whatever other planes the buffer has.
void clear_to(GLfloat red, GLfloat green, GLfloat blue) {
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT);
}

// The null string shows that the GL core has let go of its context too, not just the XVelk layer.
void expect_nothing_current() {
  EXPECT_EQ(XVelkGetCurrentContext(), nullptr);
  EXPECT_EQ(XVelkGetCurrentBuffer(), nullptr);
  EXPECT_EQ(glGetString(GL_RENDERER), nullptr);
}

TEST(Driver, NamesItself) {
  const XScene scene(1, 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "Velk X11");
  // The display is null, so these answers can't depend on a connection. A name that isn't known
  // gives null.
  EXPECT_STREQ(XVelkGetString(nullptr, XVELK_VERSION), "2.4");
  EXPECT_STREQ(XVelkGetString(nullptr, XVELK_EXTENSIONS), "");
  EXPECT_EQ(XVelkGetString(nullptr, 3), nullptr);
}

// ---- Binding ----

TEST(MakeCurrent, RefusesHalfAPairAndAnotherDepth) {
  const XScene scene(2, 2);
  // A session of its own at depth 16, so that `other` is a sound buffer whose depth differs from
  // that of the scene's context.
  XSession shallow(k5R6G5B);
  const XVelkBuffer other =
      XVelkCreateWindowBuffer(shallow.make_visual(), shallow.make_window(2, 2));
  EXPECT_FALSE(XVelkMakeCurrent(scene.context, nullptr));
  EXPECT_FALSE(XVelkMakeCurrent(nullptr, scene.buffer));
  EXPECT_FALSE(XVelkMakeCurrent(scene.context, other));
  // The three refused calls must leave the earlier pair bound. Only two nulls together, as below,
  // release it.
  EXPECT_EQ(XVelkGetCurrentContext(), scene.context);
  EXPECT_EQ(XVelkGetCurrentBuffer(), scene.buffer);
  EXPECT_TRUE(XVelkMakeCurrent(nullptr, nullptr));
  expect_nothing_current();
}

TEST(MakeCurrent, SetsTheViewportOnceAndSizesEveryBuffer) {
  XScene scene(2000, 1500, {}, {}, Surface::kWindow);
  clear_to(1, 0, 0);
  XVelkSwapBuffers(scene.buffer);
  const Window window = scene.make_window(2, 2);
  const XVelkBuffer second = XVelkCreateWindowBuffer(scene.visual, window);
  // A new buffer has no depth plane; it gets one of the window's size when it is first bound.
  EXPECT_THAT(depth_buffer_shape(second), ElementsAre(0, 0, 0));
  ASSERT_TRUE(XVelkMakeCurrent(scene.context, second));
  // The viewport and scissor still come from the first binding, and the second one doesn't reset
  // them to 2 x 2. The viewport was held to 1600 x 1200, while the scissor box took the full 2000
  // x 1500.
  EXPECT_THAT(get_ints(GL_VIEWPORT), ElementsAre(0, 0, 1600, 1200));
  EXPECT_THAT(get_ints(GL_SCISSOR_BOX), ElementsAre(0, 0, 2000, 1500));
  EXPECT_THAT(depth_buffer_shape(second), ElementsAre(2, 2, 2));
  glClear(GL_COLOR_BUFFER_BIT);
  // Reaches column 500, inside the old viewport but far past this 2 x 2 buffer. Drawing has to
  // stop at the buffer's own edge, so only the lower right pixel changes.
  glRecti(1, 0, 500, 1);
  XVelkSwapBuffers(second);
  EXPECT_EQ(picture_of(scene.x.pixels(window)), (Picture{"RR", "R#"}));
}

TEST(MakeCurrent, BringsThePlanesThatTheContextNeedsAtThePresentSize) {
  XScene scene(2, 2, {}, {.ancillary = false}, Surface::kWindow);
  const XVelkContext rich = scene.make_context(scene.make_visual({.alpha = true}));
  for (const int size : {2, 64}) {
    // The context without planes is bound during the resize. In the second round the buffer may
    // still have planes from the 2 x 2 round, and binding `rich` must bring them to 64 x 64.
    ASSERT_TRUE(XVelkMakeCurrent(scene.context, scene.buffer));
    XResizeWindow(scene.x, scene.drawable, size, size);
    glResizeBuffersVELK();
    ASSERT_TRUE(XVelkMakeCurrent(rich, scene.buffer));
    EXPECT_THAT(depth_buffer_shape(scene.buffer), ElementsAre(size, size, 2));
    clear_to(0, 0, 0);
    glViewport(0, 0, size, size);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    // Both rectangles lie at the same depth, and the default test passes only nearer values, so
    // green is rejected if the depth plane works. The alpha of 7 comes back only if there is an
    // alpha plane.
    for (const Rgba color : {Rgba{255, 0, 0, 7}, kGreen}) {
      set_color(color);
      glRecti(-1, -1, 1, 1);
    }
    Rgba corner;
    // Reads the far corner, (63, 63) in the second round, which planes of the old size would not
    // cover.
    glReadPixels(size - 1, size - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &corner);
    EXPECT_EQ(corner, (Rgba{255, 0, 0, 7}));
  }
}

TEST(MakeCurrent, BringsTheColorsThatAnRgbaContextNeedsToAnIndexBuffer) {
  XScene scene(1, 1, kIndex8);
  // Without a colormap the buffer has nowhere to find colors, so the RGBA context below is
  // refused. The scene's own buffer has one and is accepted.
  const XVelkBuffer without_colormap =
      XVelkCreatePixmapBuffer(scene.visual, scene.x.make_pixmap(8, 1, 1), None);
  XSession rgba(kDither8);
  const XVelkContext context = rgba.make_context(rgba.make_visual());
  EXPECT_FALSE(XVelkMakeCurrent(context, without_colormap));
  ASSERT_TRUE(XVelkMakeCurrent(context, scene.buffer));
  clear_to(0, 1, 0);
  XColor shown{};
  // The pixel is a colormap index whose number isn't fixed, so the cell is looked up and its color
  // compared.
  shown.pixel = scene.back()[0][0];
  XQueryColor(scene.x, scene.colormap, &shown);
  EXPECT_THAT((std::array{shown.red, shown.green, shown.blue}), ElementsAre(0, 0xFFFF, 0));
}

TEST(MakeCurrent, BringsTheContextsDrawBufferClearValueAndMask) {
  for (const Target target : {Target::kBackPixmap, Target::kBackImage}) {
    XScene scene(1, 1, kIndex8, {target});
    glDrawBuffer(GL_FRONT);
    glClearIndex(0x55);
    glIndexMask(0x0F);
    // A new context starts with the back buffer as its target and a full index mask, so its clear
    // writes 0x99 whole to the back.
    ASSERT_TRUE(XVelkMakeCurrent(scene.make_context(scene.visual), scene.buffer));
    glClearIndex(0x99);
    glClear(GL_COLOR_BUFFER_BIT);
    // Binding the first context again has to bring back all three settings: 0x55 through the mask
    // 0x0F writes 0x05, and it goes to the front, leaving 0x99 in the back.
    ASSERT_TRUE(XVelkMakeCurrent(scene.context, scene.buffer));
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(scene.front(), XPixels{{0x05}}) << target;
    EXPECT_EQ(scene.back(), XPixels{{0x99}}) << target;
  }
}

TEST(MakeCurrent, TakesTurnsWithAnOffScreenContext) {
  const XScene scene(1, 1);
  Scene image(1, 1);
  ASSERT_TRUE(XVelkMakeCurrent(scene.context, scene.buffer));
  clear_to(1, 0, 0);
  EXPECT_EQ(picture_of(scene.back()), Picture{"R"});
  image.make_current();
  // The X buffer is destroyed while the off-screen context is current; that must not unbind the
  // context or disturb its drawing.
  XVelkDestroyBuffer(scene.buffer);
  clear_to(0, 1, 0);
  EXPECT_EQ(image.pixel(0, 0), kGreen);
}

TEST(SingleBuffer, HasNoBack) {
  const XScene scene(1, 1, {}, {Target::kSingle});
  // Starts as 1, so that None afterwards proves the call wrote it even though it returned false.
  Pixmap pixmap = 1;
  EXPECT_FALSE(XVelkGetBackBuffer(scene.buffer, &pixmap, nullptr));
  EXPECT_EQ(pixmap, Pixmap{None});
  glDrawBuffer(GL_BACK);
  EXPECT_GL_ERROR(GL_INVALID_OPERATION);
  // The failed glDrawBuffer leaves the target as it was, so the clear shows up in the front.
  clear_to(0, 0, 1);
  EXPECT_EQ(picture_of(scene.front()), Picture{"B"});
}

TEST(DrawBuffer, PutsTheDitherStateInForceOnEveryTarget) {
  for (const Target target : kTargets) {
    const XScene scene(1, 1, kTrueDither16, {target});
    // Dithering goes off before the target changes, so the switch to the front has to take the
    // present state into account.
    glDisable(GL_DITHER);
    glDrawBuffer(GL_FRONT);
    clear_to(0.02f, 0, 0);  // dithered, this red would take its lowest level
    // Undithered, 0.02 x 255 is about 5, less than the 8 that one step of five-bit red needs, so
    // the pixel is 0.
    EXPECT_EQ(scene.front(), XPixels{{0}}) << target;
  }
}

// ---- Resizing ----

TEST(Resize, IsFollowedAtTheNextViewport) {
  for (const Target target : kTargets) {
    const XScene scene(4, 1, {}, {target}, Surface::kWindow);
    glEnable(GL_DEPTH_TEST);
    // The window turns from 4 x 1 into 2 x 4, so a buffer that kept its old shape would have the
    // wrong row length and too few rows.
    XResizeWindow(scene.x, scene.drawable, 2, 4);
    glViewport(0, 0, 2, 4);
    use_window_coordinates();
    clear_to(0, 0, 1);
    glRecti(1, 0, 2, 2);
    // The same size again keeps the picture.
    glViewport(0, 0, 2, 4);
    XVelkSwapBuffers(scene.buffer);
    // The rectangle covers column 1 of the two bottom rows, and pictures are written from the top,
    // so it shows in the last two strings.
    EXPECT_EQ(picture_of(scene.front()), (Picture{"BB", "BB", "B#", "B#"})) << target;
  }
}

TEST(Resize, BeyondWhatABackBufferCanHoldDrawsToTheFrontUntilItShrinks) {
  for (const Target target : {Target::kBackPixmap, Target::kBackImage}) {
    // No ancillary planes, since one plane at 40000 x 40000 would need 1.6 billion values.
    const XScene scene(1, 1, {}, {.target = target, .ancillary = false}, Surface::kWindow);
    // A size of 40000 fits the protocol's unsigned 16 bits but lies beyond 32767, the largest
    // signed coordinate.
    XResizeWindow(scene.x, scene.drawable, 40000, 40000);
    glResizeBuffersVELK();
    Pixmap pixmap;
    XImage* image;
    // The buffer still counts as double buffered, so the call succeeds, but there is neither a
    // pixmap nor an image to hand out.
    EXPECT_TRUE(XVelkGetBackBuffer(scene.buffer, &pixmap, &image));
    EXPECT_TRUE(!pixmap && !image) << target;
    clear_to(1, 0, 0);
    XVelkSwapBuffers(scene.buffer);
    // Fetches a single pixel, because an image of the whole window would be enormous.
    XImage* corner = XGetImage(scene.x, scene.drawable, 0, 0, 1, 1, AllPlanes, ZPixmap);
    EXPECT_EQ(picture_of(pixels_of(*corner)), Picture{"R"}) << target;
    XDestroyImage(corner);

    XResizeWindow(scene.x, scene.drawable, 1, 1);
    glResizeBuffersVELK();
    clear_to(0, 1, 0);
    EXPECT_EQ(picture_of(scene.back()), Picture{"G"}) << target;
  }
}

// ---- Making and destroying buffers ----

TEST(Buffer, NeedsALiveDrawableOfTheVisualsDepth) {
  XSession s;
  const XVelkVisual visual = s.make_visual();
  const Window deeper = s.x.make_window(s.x.visual(TrueColor, 32), 2, 2);
  EXPECT_EQ(debug_output_of([&] { EXPECT_FALSE(XVelkCreateWindowBuffer(visual, deeper)); }),
            "XVelkCreateWindowBuffer: depth mismatch between visual and window!\n");
  // The refused window must not stay behind in the list of buffers.
  EXPECT_FALSE(XVelkFindBuffer(s.x, deeper));
  EXPECT_FALSE(XVelkCreatePixmapBuffer(visual, s.x.make_pixmap(8, 2, 2), None));
  // The id now names nothing, and both ways of making a buffer have to notice that and refuse.
  XDestroyWindow(s.x, deeper);
  EXPECT_FALSE(XVelkCreateWindowBuffer(visual, deeper));
  EXPECT_FALSE(XVelkCreatePixmapBuffer(visual, deeper, None));
}

TEST(Buffer, IsFoundByDisplayAndDrawable) {
  const XScene scene(1, 1, {}, {}, Surface::kWindow);
  XSession other;
  EXPECT_EQ(XVelkFindBuffer(other.x, scene.drawable), nullptr);
  // One window may have a buffer on each of two connections, so a search by drawable alone would
  // confuse them.
  const XVelkBuffer twin = XVelkCreateWindowBuffer(other.make_visual(), scene.drawable);
  EXPECT_EQ(XVelkFindBuffer(other.x, scene.drawable), twin);
  EXPECT_EQ(XVelkFindBuffer(scene.x, scene.drawable), scene.buffer);
}

TEST(Destroying, TheCurrentContextOrBufferLeavesNothingCurrent) {
  const XScene scene(1, 1);
  // Shares with the scene's context, which has to stay usable after this one is destroyed while
  // current.
  const XVelkContext context = XVelkCreateContext(scene.visual, scene.context);
  ASSERT_TRUE(XVelkMakeCurrent(context, scene.buffer));
  XVelkDestroyContext(context);
  expect_nothing_current();

  ASSERT_TRUE(XVelkMakeCurrent(scene.context, scene.buffer));
  XVelkDestroyBuffer(scene.buffer);
  expect_nothing_current();
  // The handle is already gone; a second destruction finds no such buffer and only reports it.
  EXPECT_THAT(debug_output_of([&] { XVelkDestroyBuffer(scene.buffer); }),
              testing::HasSubstr("free_xvelk_buffer() - buffer not found\n"));

  // The new buffer may well have the old one's address.
  ASSERT_TRUE(
      XVelkMakeCurrent(scene.context, XVelkCreatePixmapBuffer(scene.visual, scene.drawable, None)));
  clear_to(1, 1, 0);
  XVelkSwapBuffers(XVelkGetCurrentBuffer());
  EXPECT_EQ(picture_of(scene.front()), Picture{"Y"});
}

TEST(VanishedWindow, KeepsItsSizeRaisesNoErrorAndIsCollected) {
  for (const Target target : {Target::kBackPixmap, Target::kBackImage}) {
    XScene scene(3, 2, {}, {target}, Surface::kWindow);
    const Window lasting = scene.make_window(1, 1);
    const Pixmap pixmap = scene.x.make_pixmap(24, 1, 1);
    XVelkCreateWindowBuffer(scene.visual, lasting);
    XVelkCreatePixmapBuffer(scene.visual, pixmap, None);
    // Destroyed through another connection, as when a different client closes the window, so this
    // display learns of it only by asking.
    XDestroyWindow(XConnection(24), scene.drawable);

    glViewport(0, 0, 3, 2);
    // The size can no longer be read from the window, so the last known 3 x 2 stays in force.
    EXPECT_THAT(depth_buffer_shape(scene.buffer), ElementsAre(3, 2, 2));
    clear_to(1, 0, 0);
    XVelkSwapBuffers(scene.buffer);
    // Collects the buffer of the dead window even though it is current, and must keep those of the
    // living window and the pixmap.
    XVelkGarbageCollect();
    expect_nothing_current();
    EXPECT_FALSE(XVelkFindBuffer(scene.x, scene.drawable));
    EXPECT_TRUE(XVelkFindBuffer(scene.x, lasting));
    EXPECT_TRUE(XVelkFindBuffer(scene.x, pixmap));
  }
}

TEST(VanishedWindow, CanBeDrawnIntoAndGivenUpWithoutAnError) {
  const ScopedEnv tiled_clears("VELK_HPCR_CLEAR", "");
  for (const Target target : kTargets) {
    XSession scene(kHpcr);
    const Window window = scene.make_window(2, 2);
    const XVelkVisual visual = scene.make_visual({target});
    const XVelkBuffer buffer = XVelkCreateWindowBuffer(visual, window);
    // Destroyed after the buffer is made but before the first binding, so even the first setup for
    // drawing meets a dead window.
    XDestroyWindow(scene.x, window);

    ASSERT_TRUE(XVelkMakeCurrent(scene.make_context(visual), buffer));
    glDrawBuffer(GL_FRONT);
    clear_to(1, 0, 0);
    XVelkSwapBuffers(buffer);
    glEnable(GL_POLYGON_STIPPLE);
    // Two shadings with points, lines and filled polygons, all stippled and sent to the front,
    // reach different drawing routines, and none may leave an X error behind.
    for (const GLenum shading : {GL_FLAT, GL_SMOOTH}) {
      glShadeModel(shading);
      for (const GLenum mode : {GL_POINT, GL_LINE, GL_FILL}) {
        glPolygonMode(GL_FRONT_AND_BACK, mode);
        glRectf(-0.9f, -0.9f, 0.9f, 0.9f);
      }
    }
    XVelkDestroyBuffer(buffer);
    EXPECT_THAT(scene.x.take_errors(), testing::IsEmpty()) << target;
  }
}

TEST(VanishedWindow, LeavesTheApplicationItsOtherErrors) {
  const XScene scene(1, 1, {}, {}, Surface::kWindow);
  const Window plain = scene.make_window(1, 1);
  XDestroyWindow(scene.x, scene.drawable);
  XDestroyWindow(scene.x, plain);
  XDrawPoint(scene.x, plain, DefaultGC(scene.x.display(), 0), 0, 0);
  // Names the buffer's dead window, but the request is the application's own, so its error must
  // get through. Of the three requests on dead windows, only the swap's error is held back.
  XCreatePixmap(scene.x, scene.drawable, 1, 1, 1);
  XVelkSwapBuffers(scene.buffer);
  EXPECT_THAT(scene.x.take_errors(), ElementsAre(BadDrawable, BadDrawable));
}

TEST(ClosedDisplay, TakesItsBuffersAlongAndNoOthers) {
  const XScene lasting(1, 1);
  XScene scene(1, 1, k8R8G8B, {}, Surface::kWindow);
  // Keeps the pointer, because the scene's connection is closed on the next line.
  Display* const closed = scene.x;
  scene.x.close();
  expect_nothing_current();
  EXPECT_FALSE(XVelkFindBuffer(closed, scene.drawable));
  // These calls meet objects of a display that is gone, and must return without using its
  // connection.
  XVelkGarbageCollect();
  XVelkFlush(scene.context);
  EXPECT_FALSE(XVelkCreateWindowBuffer(scene.visual, scene.drawable));
  EXPECT_FALSE(XVelkMakeCurrent(scene.context, lasting.buffer));
  EXPECT_TRUE(XVelkMakeCurrent(lasting.context, lasting.buffer));
}

TEST(OutOfMemory, AtAnyAllocationGivesNullOrABufferThatStillDraws) {
  // Each round lets one more allocation succeed than the last, so the failure moves through every
  // step of the setup until a round passes without one.
  for (long granted = 0;; ++granted) {
    XSession s(kDither8);
    const Window window = s.make_window(2, 2);
    // Begins after the session and window exist, so only the allocations made from here on are
    // counted.
    const AllocationWatch watch(granted, 1);
    const XVelkVisual visual = s.make_visual();
    const XVelkBuffer buffer = XVelkCreateWindowBuffer(visual, window);
    const XVelkContext context = s.make_context(visual);
    // A failed allocation may still leave a usable buffer, and then the white rectangle has to
    // reach the window. A refusal counts as correct only if an allocation really failed.
    if (context && XVelkMakeCurrent(context, buffer)) {
      clear_to(0, 0, 0);
      glEnable(GL_DEPTH_TEST);
      glRecti(-1, -1, 1, 1);
      XVelkSwapBuffers(buffer);
      EXPECT_EQ(s.x.pixels(window)[0][0], XVelkDitherColor(context, 0, 0, 1, 1, 1, 1)) << granted;
    } else {
      EXPECT_TRUE(watch.failed()) << granted;
    }
    if (!watch.failed()) break;
  }
}

}  // namespace
