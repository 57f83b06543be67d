// The standard names of the emulated GLX functions.
#include "X/glx/emulation.h"

// Ownership of the result passes to the caller. Null means that the list could not be parsed or
// that no visual served it.
XVisualInfo* glXChooseVisual(Display* dpy, int screen, int* attributes) {
  return Fake_glXChooseVisual(dpy, screen, attributes);
}

// The return value is a status, Success or a GLX_BAD_ code. A known attribute can lack a value,
// and then *value keeps what the caller had in it.
int glXGetConfig(Display* dpy, XVisualInfo* visual, int attribute, int* value) {
  return Fake_glXGetConfig(dpy, visual, attribute, value);
}

GLXContext glXCreateContext(Display* dpy, XVisualInfo* visual, GLXContext share, Bool direct) {
  return Fake_glXCreateContext(dpy, visual, share, direct);
}

void glXDestroyContext(Display* dpy, GLXContext ctx) { Fake_glXDestroyContext(dpy, ctx); }

void glXCopyContext(Display* dpy, GLXContext src, GLXContext dst, unsigned long mask) {
  Fake_glXCopyContext(dpy, src, dst, mask);
}

Bool glXIsDirect(Display* dpy, GLXContext ctx) { return Fake_glXIsDirect(dpy, ctx); }

Bool glXMakeCurrent(Display* dpy, GLXDrawable drawable, GLXContext ctx) {
  return Fake_glXMakeCurrent(dpy, drawable, ctx);
}

GLXContext glXGetCurrentContext() { return Fake_glXGetCurrentContext(); }

GLXDrawable glXGetCurrentDrawable() { return Fake_glXGetCurrentDrawable(); }

void glXWaitGL() { Fake_glXWaitGL(); }

void glXWaitX() { Fake_glXWaitX(); }

GLXPixmap glXCreateGLXPixmap(Display* dpy, XVisualInfo* visual, Pixmap pixmap) {
  return Fake_glXCreateGLXPixmap(dpy, visual, pixmap);
}

// Differs from glXCreateGLXPixmap in that the caller names the colormap, which is handed on as it
// is.
GLXPixmap glXCreateGLXPixmapVELK(Display* dpy, XVisualInfo* visual, Pixmap pixmap,
                                 Colormap colormap) {
  return Fake_glXCreateGLXPixmapVELK(dpy, visual, pixmap, colormap);
}

void glXDestroyGLXPixmap(Display* dpy, GLXPixmap pixmap) { Fake_glXDestroyGLXPixmap(dpy, pixmap); }

Bool glXReleaseBuffersVELK(Display* dpy, GLXDrawable drawable) {
  return Fake_glXReleaseBuffersVELK(dpy, drawable);
}

void glXSwapBuffers(Display* dpy, GLXDrawable drawable) { Fake_glXSwapBuffers(dpy, drawable); }

void glXCopySubBufferVELK(Display* dpy, GLXDrawable drawable, int x, int y, int width, int height) {
  Fake_glXCopySubBufferVELK(dpy, drawable, x, y, width, height);
}

// The answer does not depend on the display, so a null one gets True as well.
Bool glXQueryExtension(Display* dpy, int* error_base, int* event_base) {
  return Fake_glXQueryExtension(dpy, error_base, event_base);
}

Bool glXQueryVersion(Display* dpy, int* major, int* minor) {
  return Fake_glXQueryVersion(dpy, major, minor);
}

// Gives the same string as glXGetClientString does for GLX_EXTENSIONS, whichever screen is named.
const char* glXQueryExtensionsString(Display* dpy, int screen) {
  return Fake_glXQueryExtensionsString(dpy, screen);
}

// Server and client strings are the same here, since one function supplies both.
const char* glXQueryServerString(Display* dpy, int screen, int name) {
  return Fake_glXQueryServerString(dpy, screen, name);
}

const char* glXGetClientString(Display* dpy, int name) {
  return Fake_glXGetClientString(dpy, name);
}

// There is no display parameter: the display comes from the current context, so without a current
// context the call does nothing.
void glXUseXFont(Font font, int first, int count, int list_base) {
  Fake_glXUseXFont(font, first, count, list_base);
}
