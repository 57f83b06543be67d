// What GLX says of itself. The library is both client and server, whatever the display.
#include "X/glx/emulation.h"

Bool Fake_glXQueryExtension(Display*, int*, int*) { return True; }

// Either pointer may be null when the caller wants just the other number.
Bool Fake_glXQueryVersion(Display*, int* major, int* minor) {
  if (major) *major = 1;
  if (minor) *minor = 1;
  return True;
}

// The strings are literals, so the caller must not free or change them. An unknown name gives
// null.
const char* Fake_glXGetClientString(Display*, int name) {
  switch (name) {
    case GLX_VENDOR: return "Orvane";
    case GLX_VERSION: return "1.1 Velk 3.0";
    case GLX_EXTENSIONS:
      // The space that ends the first part keeps two extension names from running together.
      return "GLX_VELK_pixmap_colormap GLX_EXT_visual_info GLX_VELK_release_buffers "
             "GLX_VELK_copy_sub_buffer GLX_SGI_video_sync";
    default: return nullptr;
  }
}

const char* Fake_glXQueryServerString(Display* display, int, int name) {
  return Fake_glXGetClientString(display, name);
}

const char* Fake_glXQueryExtensionsString(Display* display, int) {
  return Fake_glXGetClientString(display, GLX_EXTENSIONS);
}
