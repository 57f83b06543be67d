// The life of GLX contexts, and binding them to drawables.
#include "X/glx/emulation.h"
#include "X/glx/visual_table.h"
#include "core/attrib.h"

namespace {

// A drawable without a buffer is taken for a window, and gets one on the context's own connection.
xvelk_buffer* find_or_make_buffer(Display* display, GLXDrawable drawable, xvelk_visual* visual) {
  for (Display* connection : {display, visual->display}) {
    if (xvelk_buffer* buffer = XVelkFindBuffer(connection, drawable)) return buffer;
  }
  return XVelkCreateWindowBuffer(visual, drawable);
}

}  // namespace

// GLX has no call that ends a window's buffers, so those of vanished windows are collected whenever
// a context comes or goes.
GLXContext Fake_glXCreateContext(Display* display, XVisualInfo* info, GLXContext share,
                                 Bool direct) {
  XVelkGarbageCollect();
  xvelk_context* context = XVelkCreateContext(glx_visual_of(display, info), share);
  if (context) context->gl_ctx->DirectContext = direct != False;
  return context;
}

void Fake_glXDestroyContext(Display*, GLXContext context) {
  if (!context) return;
  XVelkDestroyContext(context);
  XVelkGarbageCollect();
}

void Fake_glXCopyContext(Display*, GLXContext source, GLXContext destination, unsigned long mask) {
  if (source && destination) gl_copy_context(source->gl_ctx, destination->gl_ctx, GLbitfield(mask));
}

Bool Fake_glXIsDirect(Display*, GLXContext context) {
  return context && context->gl_ctx->DirectContext;
}

Bool Fake_glXMakeCurrent(Display* display, GLXDrawable drawable, GLXContext context) {
  if (!context && drawable == None) return XVelkMakeCurrent(nullptr, nullptr);
  if (!context || drawable == None) return False;
  return XVelkMakeCurrent(context, find_or_make_buffer(display, drawable, context->xv_visual));
}

GLXContext Fake_glXGetCurrentContext() { return XVelkGetCurrentContext(); }

GLXDrawable Fake_glXGetCurrentDrawable() {
  const xvelk_buffer* buffer = XVelkGetCurrentBuffer();
  return buffer ? buffer->front_drawable : None;
}

// GL drawing and X drawing travel on one connection, so either wait is a round trip.
void Fake_glXWaitGL() { XVelkFlush(XVelkGetCurrentContext()); }

void Fake_glXWaitX() { Fake_glXWaitGL(); }
