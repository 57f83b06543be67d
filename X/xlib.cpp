#include "X/xlib.h"

#include <climits>
#include <cstdio>

#include "X/record_list.h"
#include "velk/errors.h"
#include "velk/memory.h"

// Last, because it defines `min` and `max`. It alone declares XESetCloseDisplay.
#include <X11/Xlibint.h>

namespace {

x_error_trap* active_trap;

struct watched_display {
  Display* display;
  void (*on_close)(Display*);
  watched_display* next;
};

record_list<watched_display> watched_displays;

watched_display* find_watch(const Display* display) {
  return watched_displays.find([&](const auto& watch) { return watch.display == display; });
}

int display_closing(Display* display, XExtCodes*) {
  const owned<watched_display> watch(find_watch(display));
  watched_displays.remove(watch.get());
  watch->on_close(display);
  return 0;
}

}  // namespace

owned_image describe_image(Display* display, const XVisualInfo& info, int width, int height,
                           int row_pad_bits) {
  return owned_image(XCreateImage(display, info.visual, info.depth, ZPixmap, 0, nullptr, width,
                                  height, row_pad_bits, 0));
}

bool allocate_pixels(XImage& image) {
  // Xlib addresses pixels with an int.
  if (int64_t{image.bytes_per_line} * image.height > INT_MAX) return false;
  image.data = make_array<char>(image.bytes_per_line, image.height).release();
  return image.data != nullptr;
}

x_error_trap::x_error_trap(Display* display)
    : display_(display),
      first_request_(XNextRequest(display)),
      previous_(XSetErrorHandler(handle)) {
  active_trap = this;
}

x_error_trap::~x_error_trap() {
  XSetErrorHandler(previous_);
  active_trap = nullptr;
}

int x_error_trap::handle(Display* display, XErrorEvent* event) {
  x_error_trap& trap = *active_trap;
  const bool earlier = static_cast<long>(event->serial - trap.first_request_) < 0;
  if (display != trap.display_ || earlier)
    return trap.previous_ ? trap.previous_(display, event) : 0;
  trap.caught_ = true;
  return 0;
}

bool watch_display(Display* display, void (*on_close)(Display*)) {
  if (find_watch(display)) return true;
  auto watch = make_record<watched_display>();
  const XExtCodes* codes = watch ? XAddExtension(display) : nullptr;
  if (!codes) return false;
  XESetCloseDisplay(display, codes->extension, display_closing);
  watch->display = display;
  watch->on_close = on_close;
  watched_displays.add(watch.release());
  return true;
}

void report_driver_error(const char* text) {
  if (gl_debugging()) std::fprintf(stderr, "X/Velk error: %s\n", text);
}
