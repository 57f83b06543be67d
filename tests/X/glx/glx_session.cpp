/*
 * Records what choose and make_context return, for the destructor to free, and lets open_window
 * build on them.
 */
#include "tests/X/glx/glx_session.h"

GlxSession::~GlxSession() {
  close();
  // The connection is gone by now, hence the null display.
  for (GLXContext context : contexts_) glXDestroyContext(nullptr, context);
  for (XVisualInfo* list : lists_) XFree(list);
}

XVisualInfo* GlxSession::choose(Attributes attributes) {
  // glXChooseVisual reads up to None. The parameter is a copy, so the caller's list stays
  // unterminated.
  attributes.push_back(None);
  return lists_.emplace_back(glXChooseVisual(display(), 0, attributes.data()));
}

GLXContext GlxSession::make_context(XVisualInfo* info, GLXContext share) {
  return contexts_.emplace_back(glXCreateContext(display(), info, share, True));
}

int GlxSession::config(XVisualInfo* info, int attribute) const {
  int value = kUntouched;
  EXPECT_EQ(glXGetConfig(display(), info, attribute, &value), Success) << attribute;
  return value;
}

Window GlxSession::open_window(XVisualInfo* info, int width, int height) {
  if (!info) throw std::runtime_error("no visual was chosen");
  const Window window = make_window(*info, width, height);
  if (!glXMakeCurrent(display(), window, make_context(info))) {
    throw std::runtime_error("the window cannot be drawn on");
  }
  use_window_coordinates();
  return window;
}
