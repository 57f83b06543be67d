// Real X servers for the tests, and connections to them. Include it before any X11 header.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// After GoogleTest, which uses the names of their macros None and Bool.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/process.h"

// An Xvfb without GLX on a free display number. It dies with the test process, however that ends.
// A server that does not start throws, which fails the test.
//
// Depth 8 offers all six visual classes; 15, 16, 24 and 30 offer TrueColor and DirectColor, and
// mostly a depth-32 visual too.
class XServer {
 public:
  explicit XServer(int depth, int width = 320, int height = 240);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // One per depth for the whole process. Atoms and root properties last as long as their server, so
  // a test that makes any starts its own.
  static XServer& shared(int depth);

  const char* name() const { return name_.c_str(); }

 private:
  pid_t pid_;
  std::string name_;
};

// X pixels, top row first.
using XPixels = std::vector<std::vector<unsigned long>>;

XPixels pixels_of(XImage& image);

// Closing a connection frees all that was made on it. While any connection lives, X errors are
// collected instead of ending the process; those that the test has not taken fail it.
class XConnection {
 public:
  explicit XConnection(const XServer& server);
  explicit XConnection(int depth) : XConnection(XServer::shared(depth)) {}
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  Display* display() const { return display_; }
  operator Display*() const { return display_; }
  Window root() const { return DefaultRootWindow(display_); }

  // Throws when the server has none. Depth 0 is the screen's.
  XVisualInfo visual(int visual_class, int depth = 0) const;

  Colormap make_colormap(const XVisualInfo& info) const;
  // Mapped in the top left corner above all others, with pixel 0 as its background. Gets a fresh
  // colormap unless one is given.
  Window make_window(const XVisualInfo& info, int width, int height,
                     Colormap colormap = None) const;
  // Filled with pixel 0.
  Pixmap make_pixmap(int depth, int width, int height) const;

  // A window must be all on the screen.
  XPixels pixels(Drawable drawable) const;

  // The codes of the errors so far, after a round trip.
  std::vector<int> take_errors() const;

  // Ahead of the destructor.
  void close();

 private:
  Display* display_;
};
