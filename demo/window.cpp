/*
 * Shows the scene in an X11 window through GLX and turns it until Escape is pressed or the window
 * is closed. The display connection is opened first, then come visual, window and context; the
 * context must be current before the scene is built, since its constructor makes OpenGL objects.
 * The event loop feeds the window's size into the view that each frame draws with.
 */
#include <GL/glx.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "outputs.h"
#include "still_life.h"

namespace {

constexpr double kDegreesPerSecond = 12;
constexpr std::chrono::milliseconds kShortestFrame{16};

Atom close_request(Display* display) { return XInternAtom(display, "WM_DELETE_WINDOW", False); }

Window open_window(Display* display, const XVisualInfo& visual, const View& view) {
  const Window root = RootWindow(display, visual.screen);
  XSetWindowAttributes attributes{};
  // A window whose visual differs from its parent's needs its own colormap and border pixel, or X
  // refuses it with BadMatch.
  attributes.colormap = XCreateColormap(display, root, visual.visual, AllocNone);
  attributes.event_mask = StructureNotifyMask | KeyPressMask;
  const Window window =
      XCreateWindow(display, root, 0, 0, view.width, view.height, 0, visual.depth, InputOutput,
                    visual.visual, CWColormap | CWBorderPixel | CWEventMask, &attributes);
  // Asks the window manager to send a message on closing instead of cutting the connection;
  // handle_events() looks for it.
  Atom protocol = close_request(display);
  XSetWMProtocols(display, window, &protocol, 1);
  XStoreName(display, window, "Velk");
  XMapWindow(display, window);
  return window;
}

// Follows the window's size. False when the user has had enough.
bool handle_events(Display* display, View& view) {
  // XPending() does not wait, so an empty queue lets the animation go on.
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == KeyPress && XLookupKeysym(&event.xkey, 0) == XK_Escape) return false;
    if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == close_request(display)) {
      return false;
    }
    if (event.type == ConfigureNotify) {
      view.width = event.xconfigure.width;
      view.height = event.xconfigure.height;
    }
  }
  return true;
}

void animate(Display* display, Window window, View view) {
  const StillLife scene;
  const auto start = std::chrono::steady_clock::now();
  while (handle_events(display, view)) {
    const auto now = std::chrono::steady_clock::now();
    // Taken from the clock rather than from a count of frames, so the speed does not depend on the
    // frame rate: 30 s is one full turn.
    view.turn = kDegreesPerSecond * std::chrono::duration<double>(now - start).count();
    scene.draw(view);
    glXSwapBuffers(display, window);
    // Counts from the frame's start; a frame that took over 16 ms is not delayed further.
    std::this_thread::sleep_until(now + kShortestFrame);
  }
}

bool show_on(Display* display) {
  int wishes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 16, GLX_STENCIL_SIZE, 2, None};
  XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), wishes);
  if (!visual) return false;
  const View view{.width = 960, .height = 540};
  const Window window = open_window(display, *visual, view);
  GLXContext context = glXCreateContext(display, visual, nullptr, True);
  XFree(visual);
  if (!context) return false;

  const bool bound = glXMakeCurrent(display, window, context);
  if (bound) animate(display, window, view);
  XDestroyWindow(display, window);
  glXDestroyContext(display, context);
  return bound;
}

}  // namespace

bool show_in_window() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the display \"%s\"\n", XDisplayName(nullptr));
    return false;
  }
  const bool shown = show_on(display);
  if (!shown) std::fputs("no visual or context to draw with\n", stderr);
  XCloseDisplay(display);
  return shown;
}
