// Contexts and drawables, as GLX programs use them.
#include <algorithm>
#include <climits>

#include "tests/X/glx/glx_session.h"
#include "tests/support/allocation.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// GLX_RGBA stands alone, while GLX_DEPTH_SIZE must be followed directly by its value. Neither list
// ends in None, because GlxSession::choose appends it.
const Attributes kSingle = {GLX_RGBA};
const Attributes kDouble = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 16};

void clear_to(Rgba color) {
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Asks GLX first and then GL itself: glGetString returns null without a current context, so a
// binding left over on either side shows up.
void expect_nothing_current() {
  EXPECT_EQ(glXGetCurrentContext(), nullptr);
  EXPECT_EQ(glXGetCurrentDrawable(), 0u);
  EXPECT_EQ(glGetString(GL_RENDERER), nullptr);
}

// What the colormap makes of the pixels, to the nearest primary.
Picture seen_through(const GlxSession& x, Colormap colormap, Drawable drawable) {
  // Pixel values at depths 8 and 16 are not 0xRRGGBB, so each is looked up in the colormap and
  // rewritten in that form for picture_of.
  XPixels rows = x.pixels(drawable);
  for (auto& row : rows) {
    for (unsigned long& pixel : row) {
      XColor color{};
      color.pixel = pixel;
      XQueryColor(x, colormap, &color);
      // XColor channels have 16 bits and the shift keeps the highest: 0xF800 gives 1 and becomes
      // 0xFF, 0x7FFF gives 0.
      pixel =
          (color.red >> 15) * 0xFF0000 | (color.green >> 15) * 0xFF00 | (color.blue >> 15) * 0xFF;
    }
  }
  return picture_of(rows);
}

// The parameters are the depth of the session and the value of VELK_BACK_BUFFER.
class GlxProgram : public testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(GlxProgram, DrawsSwapsResizesSharesAndUsesAPixmap) {
  // Declared before the session, so the variable is set until the session has been torn down.
  const ScopedEnv back_buffer("VELK_BACK_BUFFER", std::get<1>(GetParam()));
  GlxSession x(std::get<0>(GetParam()));
  XVisualInfo* info = x.choose(kDouble);
  ASSERT_NE(info, nullptr);
  const Colormap colormap = x.make_colormap(*info);
  const Window window = x.make_window(*info, 2, 2, colormap);
  const GLXContext first = x.make_context(info);
  ASSERT_TRUE(glXMakeCurrent(x, window, first));
  EXPECT_EQ(glXGetCurrentContext(), first);
  EXPECT_EQ(glXGetCurrentDrawable(), window);

  // The list leaves its result to the depth test. Both rectangles lie at depth 0 and the default
  // comparison is GL_LESS, so green, though drawn later and across the whole lower half, cannot
  // replace red on the left.
  glNewList(1, GL_COMPILE);
  clear_to(kBlue);
  glEnable(GL_DEPTH_TEST);
  set_color(kRed);
  glRectf(-1, -1, 0, 0);
  set_color(kGreen);
  glRectf(-1, -1, 1, 0);
  glEndList();
  glCallList(1);
  glXWaitGL();
  // The drawing went to the back buffer, and waiting for GL must not present it.
  EXPECT_THAT(x.pixels(window), Each(Each(0u)));
  glXSwapBuffers(x, window);
  // Pictures list the top row first, whereas y = -1 is the bottom in GL, so the rectangles appear
  // in the last row.
  EXPECT_EQ(seen_through(x, colormap, window), (Picture{"BB", "RG"}));

  XResizeWindow(x, window, 4, 2);
  // A resize does not alter the viewport of a bound context. Without this call the list would
  // still be drawn for 2 x 2 pixels.
  glViewport(0, 0, 4, 2);
  glCallList(1);
  glXSwapBuffers(x, window);
  EXPECT_EQ(seen_through(x, colormap, window), (Picture{"BBBB", "RRGG"}));
  clear_to(kWhite);
  // The rectangle is x, y, width, height with y counted from the bottom. Only columns 1 and 2 of
  // the lowest row turn white; the rest keeps the previous swap.
  glXCopySubBufferVELK(x, window, 1, 0, 2, 1);
  EXPECT_EQ(seen_through(x, colormap, window), (Picture{"BBBB", "R##G"}));

  XVisualInfo* single = x.choose({GLX_RGBA, GLX_DEPTH_SIZE, 1});
  const Pixmap pixmap = x.make_pixmap(single->depth, 2, 4);
  ASSERT_EQ(glXCreateGLXPixmapVELK(x, single, pixmap, colormap), pixmap);
  // Sharing with `first` is what makes list 1 callable here. The new context takes its viewport
  // from the 2 x 4 pixmap at this first binding, so the lower half is now two rows.
  ASSERT_TRUE(glXMakeCurrent(x, pixmap, x.make_context(single, first)));
  glCallList(1);
  glXDestroyGLXPixmap(x, pixmap);
  // Only the GLX side of the pixmap is gone; the X pixmap must still hold the finished drawing.
  EXPECT_EQ(seen_through(x, colormap, pixmap), (Picture{"BB", "BB", "RG", "RG"}));
}

// Each of the three depths runs with both values, six runs in all.
INSTANTIATE_TEST_SUITE_P(Depths, GlxProgram,
                         testing::Combine(testing::Values(8, 16, 24), testing::Values("X", "P")));

TEST(GlxWindow, TheRootCanBeDrawnOnWithAVisualFromXlib) {
  const XServer server(24, 16, 16);
  GlxSession x(server);
  // This visual comes from Xlib and has not passed through glXChooseVisual, which the library must
  // accept too.
  XVisualInfo info = x.visual(TrueColor);
  ASSERT_TRUE(glXMakeCurrent(x, x.root(), x.make_context(&info)));
  clear_to(kGreen);
  glXSwapBuffers(x, x.root());
  EXPECT_THAT(x.pixels(x.root()), Each(Each(0x00FF00u)));
}

TEST(GlxWindow, TakesColorIndexes) {
  GlxSession x(8);
  // An empty list lacks GLX_RGBA and therefore asks for a color index visual. The index given to
  // glIndexi must arrive as the pixel value itself, with no colormap in between.
  const Window window = x.open_window(x.choose({}), 2, 1);
  glIndexi(77);
  glRecti(1, 0, 2, 1);
  EXPECT_EQ(x.pixels(window), (XPixels{{0, 77}}));
}

// ---- Binding ----

TEST(GlxMakeCurrent, ARefusalChangesNothing) {
  GlxSession x(24);
  XVisualInfo* info = x.choose(kSingle);
  XVisualInfo deep = x.visual(TrueColor, 32);
  const GLXContext other_depth = x.make_context(&deep);
  const Window window = x.open_window(info, 1, 1);
  const GLXContext context = glXGetCurrentContext();

  // The refusals in turn: a context without a drawable, a drawable without a context, a context of
  // depth 32 for a window of depth 24, the reverse, and an X pixmap that was not made into a GLX
  // pixmap.
  EXPECT_FALSE(glXMakeCurrent(x, None, context));
  EXPECT_FALSE(glXMakeCurrent(x, window, nullptr));
  EXPECT_FALSE(glXMakeCurrent(x, window, other_depth));
  EXPECT_FALSE(glXMakeCurrent(x, x.make_window(deep, 1, 1), context));
  EXPECT_FALSE(glXMakeCurrent(x, x.make_pixmap(24, 1, 1), context));
  EXPECT_EQ(glXGetCurrentContext(), context);
  EXPECT_EQ(glXGetCurrentDrawable(), window);

  // None together with null is a valid request to unbind, unlike either of them alone.
  EXPECT_TRUE(glXMakeCurrent(x, None, nullptr));
  expect_nothing_current();
}

TEST(GlxMakeCurrent, AddsTheBuffersThatALaterContextNeeds) {
  GlxSession x(24);
  const Window window = x.open_window(x.choose(kSingle), 2, 1);
  // The window was first bound for a visual chosen without asking for depth, so its buffer may
  // have to gain one now.
  ASSERT_TRUE(glXMakeCurrent(x, window, x.make_context(x.choose({GLX_RGBA, GLX_DEPTH_SIZE, 1}))));
  clear_to(kBlue);
  glEnable(GL_DEPTH_TEST);
  // The left half is drawn in the initial color, white. The red fill that follows must fail the
  // depth test there; with no depth buffer the picture would be "RR".
  glRectf(-1, -1, 0, 1);
  fill_viewport(kRed);
  EXPECT_EQ(x.picture(window), Picture{"#R"});
}

TEST(GlxMakeCurrent, TellsEqualIdsOfTwoServersApart) {
  const XServer one(24), two(24);
  GlxSession a(one), b(two);
  const Window window = a.open_window(a.choose(kSingle), 1, 1);
  clear_to(kRed);
  // Guards the premise: the test proves nothing unless both servers hand out the same ID. If
  // buffers were found by ID alone, the green clear would land in the window of `a`.
  ASSERT_EQ(b.open_window(b.choose(kSingle), 1, 1), window);
  clear_to(kGreen);
  EXPECT_EQ(a.picture(window), Picture{"R"});
  EXPECT_EQ(b.picture(window), Picture{"G"});
}

TEST(GlxMakeCurrent, KeepsOneBufferWhenCalledThroughAnotherConnection) {
  GlxSession x(24), other(24);
  const Window window = x.open_window(x.choose(kDouble), 1, 1);
  const XVelkBuffer buffer = XVelkGetCurrentBuffer();
  // Same window and same context, but another Display pointer. A buffer looked up by that pointer
  // would be made a second time, and the handle would change.
  EXPECT_TRUE(glXMakeCurrent(other, window, glXGetCurrentContext()));
  EXPECT_EQ(XVelkGetCurrentBuffer(), buffer);
}

TEST(GlxPixmap, NeedsTheVisualsDepthAndForAColorCubeAColormap) {
  GlxSession x(24), shallow(8);
  XVisualInfo* info = x.choose(kDouble);
  EXPECT_EQ(glXCreateGLXPixmap(x, info, x.make_pixmap(1, 1, 1)), 0u);
  // At depth 8 this call has no parameter for the colormap that the colors need.
  // glXCreateGLXPixmapVELK takes one, which is how the 8-bit run of GlxProgram gets its pixmap.
  EXPECT_EQ(glXCreateGLXPixmap(shallow, shallow.choose(kSingle), shallow.make_pixmap(8, 1, 1)), 0u);

  const Pixmap pixmap = x.make_pixmap(24, 1, 1);
  EXPECT_EQ(glXCreateGLXPixmap(x, nullptr, pixmap), 0u);
  ASSERT_EQ(glXCreateGLXPixmap(x, info, pixmap), pixmap);
  ASSERT_TRUE(glXMakeCurrent(x, pixmap, x.make_context(info)));
  clear_to(kRed);
  // The visual is double-buffered, so a pixmap too stays black until the swap.
  EXPECT_EQ(x.picture(pixmap), Picture{"."});
  glXSwapBuffers(x, pixmap);
  EXPECT_EQ(x.picture(pixmap), Picture{"R"});
}

TEST(GlxDrawable, OneWithoutABufferIsReportedOnlyWhenDebugging) {
  const GlxSession x(24);
  // The root is a valid drawable for X, but nothing has bound it here, so it has no buffer.
  // Releasing buffers answers False and prints nothing even when debugging.
  const auto misuse = [&] {
    glXSwapBuffers(x, x.root());
    glXCopySubBufferVELK(x, x.root(), 0, 0, 1, 1);
    glXDestroyGLXPixmap(x, x.root());
    EXPECT_FALSE(glXReleaseBuffersVELK(x, x.root()));
  };
  EXPECT_EQ(stderr_of(misuse), "");
  EXPECT_EQ(debug_output_of(misuse),
            "Velk Warning: glXSwapBuffers: invalid drawable\n"
            "Velk Warning: glXCopySubBufferVELK: invalid drawable\n"
            "Velk: glXDestroyGLXPixmap: invalid pixmap\n");
}

// ---- Contexts ----

TEST(GlxContext, RemembersWhetherItIsDirectAndNullIsHarmless) {
  GlxSession x(24);
  XVisualInfo* info = x.choose(kSingle);
  // 256 is true but has a zero low byte, so it would read as False if the flag were stored in 8
  // bits. glXIsDirect must return exactly True for it.
  for (Bool direct : {False, True, 256}) {
    const GLXContext context = glXCreateContext(x, info, nullptr, direct);
    EXPECT_EQ(glXIsDirect(x, context), direct ? True : False);
    glXCopyContext(x, context, nullptr, GL_ALL_ATTRIB_BITS);
    glXCopyContext(x, nullptr, context, GL_ALL_ATTRIB_BITS);
    glXDestroyContext(x, context);
  }
  EXPECT_EQ(glXCreateContext(x, nullptr, nullptr, True), nullptr);
  EXPECT_FALSE(glXIsDirect(x, nullptr));
  glXDestroyContext(x, nullptr);
  glXWaitX();
}

TEST(GlxContext, CopiedStateReachesTheDriver) {
  // Copies once into a context that is idle and once into the one that is current, where the
  // driver is already set up with the old state.
  for (const bool current : {false, true}) {
    GlxSession x(24);
    XVisualInfo* info = x.choose(kDouble);
    const Window window = x.open_window(info, 1, 1);
    const GLXContext source = glXGetCurrentContext(), destination = x.make_context(info);
    glClearColor(0, 1, 0, 1);
    // Draw buffer and clear color both belong to GL_COLOR_BUFFER_BIT; the line width does not. A
    // green window without a swap therefore proves that both were copied, and a width of 1 that
    // nothing else was.
    glDrawBuffer(GL_FRONT);
    glLineWidth(3);

    if (current) glXMakeCurrent(x, window, destination);
    glXCopyContext(x, source, destination, GL_COLOR_BUFFER_BIT);
    glXMakeCurrent(x, window, destination);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(x.picture(window), Picture{"G"}) << current;
    EXPECT_EQ(get_int(GL_LINE_WIDTH), 1);
  }
}

// ---- Tearing down ----

TEST(GlxTeardown, LosingTheCurrentBufferLeavesNothingCurrent) {
  GlxSession x(24);
  XVisualInfo* info = x.choose(kDouble);
  const Window window = x.open_window(info, 1, 1);
  const GLXContext context = glXGetCurrentContext();
  EXPECT_TRUE(glXReleaseBuffersVELK(x, window));
  expect_nothing_current();

  // The context survives the loss of its buffer, and binding it again gives the window a new one.
  ASSERT_TRUE(glXMakeCurrent(x, window, context));
  clear_to(kRed);
  glXSwapBuffers(x, window);
  EXPECT_EQ(x.picture(window), Picture{"R"});
  // Xlib alone is told of this. Creating a context is the next GLX call, and after it the dead
  // window must no longer be current.
  XDestroyWindow(x, window);
  const GLXContext bystander = glXCreateContext(x, info, nullptr, True);
  expect_nothing_current();

  // The same again, with the destruction of a context that is not current as the next GLX call.
  XDestroyWindow(x, x.open_window(info, 1, 1));
  glXDestroyContext(x, bystander);
  expect_nothing_current();
}

TEST(GlxTeardown, WorksInEveryOrder) {
  enum Step { kUnbind, kDestroyContext, kDestroyWindow, kDestroyPixmap, kClose };
  // Must start in ascending order, or next_permutation would stop before it had produced all 120
  // orders.
  std::array order = {kUnbind, kDestroyContext, kDestroyWindow, kDestroyPixmap, kClose};
  do {
    // Reopening commonly repeats the address of the display and the IDs of the drawables.
    GlxSession x(24);
    XVisualInfo* info = x.choose(kDouble);
    const Window window = x.make_window(*info, 1, 1);
    const GLXPixmap pixmap = glXCreateGLXPixmap(x, info, x.make_pixmap(24, 1, 1));
    const GLXContext context = glXCreateContext(x, info, nullptr, True);
    ASSERT_TRUE(glXMakeCurrent(x, window, context));
    clear_to(kRed);
    glXSwapBuffers(x, window);
    ASSERT_EQ(x.picture(window), Picture{"R"});

    for (const Step step : order) {
      if (step == kUnbind) glXMakeCurrent(x, None, nullptr);
      if (step == kDestroyContext) glXDestroyContext(x, context);
      // Xlib cannot be called once the connection is closed. The GLX calls have no such guard and
      // must cope.
      if (step == kDestroyWindow && x.display()) XDestroyWindow(x, window);
      if (step == kDestroyPixmap) glXDestroyGLXPixmap(x, pixmap);
      if (step == kClose) x.close();
      // Drawing after every step must be harmless, whatever has been taken away so far.
      clear_to(kGreen);
      glXWaitGL();
    }
    expect_nothing_current();
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(GlxSetUp, SurvivesAFailureOfEachAllocation) {
  // Each round lets one more allocation succeed before the failure. The loop ends with the first
  // round in which none failed, and only that one has to draw correctly.
  for (long granted = 0;; ++granted) {
    GlxSession x(24);
    // Made before the watch starts, so that its allocations are not counted.
    const Window window = x.make_window(x.visual(TrueColor), 1, 1);
    const AllocationWatch watch(granted, 1);
    const bool bound = glXMakeCurrent(x, window, x.make_context(x.choose(kDouble)));
    clear_to(kRed);
    glXSwapBuffers(x, window);
    if (watch.failed()) continue;
    EXPECT_TRUE(bound);
    EXPECT_EQ(x.picture(window), Picture{"R"});
    break;
  }
}

// ---- Without a display ----

TEST(Glx, NamesItself) {
  // The base must come back as -5: the extension is reported as present, but nothing is stored.
  int major = 0, minor = 0, base = -5;
  EXPECT_TRUE(glXQueryVersion(nullptr, &major, nullptr));
  EXPECT_TRUE(glXQueryVersion(nullptr, nullptr, &minor));
  EXPECT_TRUE(glXQueryExtension(nullptr, &base, &base));
  EXPECT_THAT((std::array{major, minor, base}), ElementsAre(1, 1, -5));
  EXPECT_STREQ(glXGetClientString(nullptr, GLX_VENDOR), "Orvane");
  EXPECT_STREQ(glXQueryServerString(nullptr, 0, GLX_VERSION), "1.1 Velk 3.0");
  // GLX names its strings 1 to 3, so 4 is the first unknown one.
  EXPECT_EQ(glXQueryServerString(nullptr, 0, 4), nullptr);
  EXPECT_STREQ(glXQueryExtensionsString(nullptr, 0),
               "GLX_VELK_pixmap_colormap GLX_EXT_visual_info GLX_VELK_release_buffers "
               "GLX_VELK_copy_sub_buffer GLX_SGI_video_sync");
}

// The only user of the two counters, which start at 0 and are never reset.
TEST(VideoSync, CountsWithoutWaiting) {
  // A wait moves the count on to the next value with count % divisor == remainder, or leaves it if
  // it fits already: 1 stays for {4, 1}, then {4, 0} gives 4. Bad arguments leave it at 4. From
  // INT_MAX + 3 the next match for {INT_MAX, 2} would be 2^32, which wraps to 0, so the search
  // goes on to 2.
  const struct {
    int divisor, remainder, status;
    unsigned count;
  } waits[] = {
      {4, 1, Success, 1},         {4, 1, Success, 1},
      {4, 0, Success, 4},         {0, 0, GLX_BAD_VALUE, 4},
      {-4, -5, GLX_BAD_VALUE, 4}, {4, 4, GLX_BAD_VALUE, 4},
      {4, -1, GLX_BAD_VALUE, 4},  {INT_MAX, 3, Success, INT_MAX + 3u},
      {INT_MAX, 2, Success, 2},  // 2 x INT_MAX + 2 is past the wrap
  };
  unsigned count = 0, reads = 0, read;
  for (const auto& wait : waits) {
    EXPECT_EQ(glXWaitVideoSyncSGI(wait.divisor, wait.remainder, &count), wait.status);
    EXPECT_EQ(count, wait.count);
    EXPECT_EQ(glXGetVideoSyncSGI(&read), Success);
    // Reading has a counter of its own that rises by one per call, whatever the waits did.
    EXPECT_EQ(read, reads++);
  }
}

}  // namespace
