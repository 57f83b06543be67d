// What the driver needs on top of Xlib: images, GCs, an error trap, and a watch on displays.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>

inline constexpr int NATIVE_BYTE_ORDER =
    std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

struct image_destroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

using owned_image = std::unique_ptr<XImage, image_destroyer>;

// An image in the server's layout for the visual, as yet without pixels. Null on failure.
owned_image describe_image(Display* display, const XVisualInfo& info, int width, int height,
                           int row_pad_bits);

// Gives the image its pixels, which it then owns. False when they cannot be had.
[[nodiscard]] bool allocate_pixels(XImage& image);

// For any drawable of that screen and depth. Null on failure.
GC make_gc(Display* display, Window root, int depth, unsigned long fields, XGCValues values);

// Absorbs the errors of the requests made while it lives. Those of earlier requests still reach the
// application's handler. A request without a reply needs an XSync within the trap. Traps do not
// nest.
class x_error_trap {
 public:
  explicit x_error_trap(Display* display);
  ~x_error_trap();
  x_error_trap(const x_error_trap&) = delete;
  x_error_trap& operator=(const x_error_trap&) = delete;

  bool caught() const { return caught_; }

 private:
  static int handle(Display* display, XErrorEvent* event);

  Display* display_;
  unsigned long first_request_;
  XErrorHandler previous_;
  bool caught_ = false;
};

struct display_watcher {
  // Called by XCloseDisplay while the connection still works.
  void (*on_close)(Display*);
  // Drawing into such a drawable after it has vanished raises no error. No trap could see to that:
  // another client can destroy it at any moment, and the error arrives long after the request.
  bool (*draws_into)(Display*, Drawable);
};

// Only a display's first call counts. False when memory runs out.
[[nodiscard]] bool watch_display(Display* display, display_watcher watcher);

// Printed under VELK_DEBUG.
[[gnu::cold]] void report_driver_error(const char* text);
