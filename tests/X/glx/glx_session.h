// A connection for the GLX tests. The visual table forgets closed displays, so each starts afresh.
#pragma once

#include "tests/X/x_scene.h"

// After GoogleTest, like every X11 header.
#include <GL/glx.h>

using Attributes = std::vector<int>;

// Frees the visual lists and contexts that it made, the contexts after the connection has closed.
class GlxSession : public XConnection {
 public:
  using XConnection::XConnection;
  ~GlxSession();

  // The list needs no terminator.
  XVisualInfo* choose(Attributes attributes);
  GLXContext make_context(XVisualInfo* info, GLXContext share = nullptr);

  // kUntouched when the call stores nothing. It must succeed.
  int config(XVisualInfo* info, int attribute) const;
  static constexpr int kUntouched = -77;

  // Makes a window and a context, and binds them, with vertices in window coordinates.
  Window open_window(XVisualInfo* info, int width, int height);

  // For depth 24.
  Picture picture(Drawable drawable) const { return picture_of(pixels(drawable)); }

 private:
  std::vector<XVisualInfo*> lists_;
  std::vector<GLXContext> contexts_;
};
