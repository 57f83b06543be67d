// GLX pixmaps, swapping, and giving up a drawable's buffers.
#include <cstdio>

#include "X/glx/emulation.h"
#include "X/glx/visual_table.h"
#include "velk/errors.h"

namespace {

// The XVelk functions ignore the null that this returns for a drawable without a buffer.
xvelk_buffer* find_buffer_or_warn(Display* display, GLXDrawable drawable, const char* warning) {
  // A match needs the same Display pointer as well as the same ID, because IDs mean something only
  // on their own server.
  xvelk_buffer* buffer = XVelkFindBuffer(display, drawable);
  if (!buffer && gl_debugging()) std::fputs(warning, stderr);
  return buffer;
}

}  // namespace

GLXPixmap Fake_glXCreateGLXPixmap(Display* display, XVisualInfo* info, Pixmap pixmap) {
  // None stands for a pixmap whose colormap the caller didn't name.
  return Fake_glXCreateGLXPixmapVELK(display, info, pixmap, None);
}

GLXPixmap Fake_glXCreateGLXPixmapVELK(Display* display, XVisualInfo* info, Pixmap pixmap,
                                      Colormap colormap) {
  // The pixmap's own ID serves as the GLX name, so later calls find the buffer by its front
  // drawable. None reports a failure.
  return XVelkCreatePixmapBuffer(glx_visual_of(display, info), pixmap, colormap) ? pixmap : None;
}

void Fake_glXDestroyGLXPixmap(Display* display, GLXPixmap pixmap) {
  XVelkDestroyBuffer(
      find_buffer_or_warn(display, pixmap, "Velk: glXDestroyGLXPixmap: invalid pixmap\n"));
}

// Gives up the buffer but leaves the drawable alone. A window gets a new buffer when it is next
// made current.
Bool Fake_glXReleaseBuffersVELK(Display* display, GLXDrawable drawable) {
  xvelk_buffer* buffer = XVelkFindBuffer(display, drawable);
  if (!buffer) return False;
  XVelkDestroyBuffer(buffer);
  return True;
}

void Fake_glXSwapBuffers(Display* display, GLXDrawable drawable) {
  XVelkSwapBuffers(
      find_buffer_or_warn(display, drawable, "Velk Warning: glXSwapBuffers: invalid drawable\n"));
}

void Fake_glXCopySubBufferVELK(Display* display, GLXDrawable drawable, int x, int y, int width,
                               int height) {
  xvelk_buffer* buffer = find_buffer_or_warn(
      display, drawable, "Velk Warning: glXCopySubBufferVELK: invalid drawable\n");
  // y counts from the bottom edge, as in GL, and parts outside the drawable are clipped away.
  XVelkCopySubBuffer(buffer, x, y, width, height);
}
