// Whole frames through GLX, one workload for each screen of $DISPLAY.
#include <GL/glx.h>

#include <cstdio>
#include <cstdlib>

#include "scenes.h"
#include "workload.h"

namespace {

// Shallower screens pay for dithering, which their yardstick does not do.
constexpr int kLimitedDepth = 24;
// Applies only on screens of depth kLimitedDepth; the others get 0 instead.
constexpr double kLimit = 1.3;

// A mapped window of the frame's size, in the screen's default visual.
class FrameWindow {
 public:
  explicit FrameWindow(Screen* screen)
      : display(DisplayOfScreen(screen)),
        id(XCreateSimpleWindow(display, RootWindowOfScreen(screen), 0, 0, kWidth, kHeight, 0, 0,
                               0)) {
    XMapRaised(display, id);
    // Waits until the server has handled both requests, so that they do not fall into the first
    // frame.
    XSync(display, False);
  }
  ~FrameWindow() { XDestroyWindow(display, id); }
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  // Must stay ahead of id, whose initializer uses it.
  Display* const display;
  const Window id;
};

// Like Frame, but in a window. A visual that was never chosen has the buffers of an off-screen one.
class GlxFrame {
 public:
  explicit GlxFrame(Screen* screen) : window_(screen) {
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(DefaultVisualOfScreen(screen));
    int count;
    XVisualInfo* visual = XGetVisualInfo(window_.display, VisualIDMask, &wanted, &count);
    context_ = glXCreateContext(window_.display, visual, nullptr, True);
    XFree(visual);
    // Without a current context there is nothing to measure, and the whole program ends. The
    // projection below also needs the context to be current.
    if (!glXMakeCurrent(window_.display, window_.id, context_)) {
      std::fprintf(stderr, "cannot draw at depth %d\n", DefaultDepthOfScreen(screen));
      std::exit(EXIT_FAILURE);
    }
    use_perspective();
  }
  // Runs before window_ is destroyed, so the buffers are released while their window still exists.
  ~GlxFrame() {
    glXReleaseBuffersVELK(window_.display, window_.id);
    glXDestroyContext(window_.display, context_);
  }

 private:
  FrameWindow window_;
  GLXContext context_;
};

void draw_frame() {
  glEnable(GL_DEPTH_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw_quad();
}

Action draw_and_swap(Display* display) {
  return [display] {
    draw_frame();
    // Asks for the drawable at each frame, so the action needs only the display but relies on a
    // GlxFrame being current.
    glXSwapBuffers(display, glXGetCurrentDrawable());
  };
}

Action draw_offscreen_and_put(Screen* screen) {
  // Freed with XFree, not XDestroyImage, because the data belongs to the vector of pixels and must
  // not be freed with the image.
  const std::shared_ptr<XImage> image(
      XCreateImage(DisplayOfScreen(screen), DefaultVisualOfScreen(screen),
                   DefaultDepthOfScreen(screen), ZPixmap, 0, nullptr, kWidth, kHeight, 32, 0),
      XFree);
  // The drawing goes into the memory of the Frame, while the put sends noise of the same size.
  return [=, frame = std::make_shared<Frame>(), window = std::make_shared<FrameWindow>(screen),
          pixels = noise(kPixels)]() mutable {
    draw_frame();
    // Set at each call because a copy of this closure has its own vector at another address.
    image->data = reinterpret_cast<char*>(pixels.data());
    XPutImage(window->display, window->id, DefaultGCOfScreen(screen), image.get(), 0, 0, 0, 0,
              kWidth, kHeight);
    // Makes the frame last until the server has carried out the put.
    XSync(window->display, False);
  };
}

}  // namespace

std::vector<Workload> glx_workloads() {
  // Opened once and kept open, since the workloads returned hold screens that belong to it.
  static Display* const display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("no X display: the GLX workloads are left out\n", stderr);
    return {};
  }
  std::vector<Workload> workloads;
  for (int number = 0; number < ScreenCount(display); ++number) {
    Screen* screen = ScreenOfDisplay(display, number);
    const int depth = DefaultDepthOfScreen(screen);
    workloads.push_back({
        .name = "GLX at depth " + std::to_string(depth) + ", back image: clear, smooth quad, swap",
        .yardstick = {"off-screen, XPutImage, XSync",
                      [=] { return draw_offscreen_and_put(screen); }},
        .limit = depth == kLimitedDepth ? kLimit : 0,
        .start = [] { return draw_and_swap(display); },
        .frame = [=] { return std::make_shared<GlxFrame>(screen); },
    });
  }
  return workloads;
}
