/*
 * Wraps the Xlib calls for images and GCs, and steps into Xlib's error handling in two ways. A
 * trap replaces the error handler while it lives and is found through a global, because Xlib hands
 * the handler no data of its own. A watched display has a record in a list, which a filter
 * consults for BadDrawable errors and which the close hook removes.
 */
#include "X/xlib.h"

#include <climits>
#include <cstdio>

#include "X/record_list.h"
#include "velk/errors.h"
#include "velk/memory.h"

// Last, because it defines `min` and `max`. It alone declares the XESet functions.
#include <X11/Xlibint.h>

namespace {

x_error_trap* active_trap;

struct watched_display {
  Display* display;
  display_watcher watcher;
  Bool (*previous_filter)(Display*, XErrorEvent*, xError*);
  watched_display* next;
};

record_list<watched_display> watched_displays;

watched_display* find_watch(const Display* display) {
  return watched_displays.find([&](const auto& watch) { return watch.display == display; });
}

int display_closing(Display* display, XExtCodes*) {
  // Owning the record here frees it on return, after on_close has run and the list has let go of
  // it.
  const owned<watched_display> watch(find_watch(display));
  watch->watcher.on_close(display);
  watched_displays.remove(watch.get());
  return 0;
}

// Only those that the driver sends, so that the application's own queries still fail.
bool is_drawing_request(int code) {
  return code == X_PolyPoint || code == X_PolySegment || code == X_FillPoly ||
         code == X_PolyFillRectangle || code == X_PutImage || code == X_CopyArea;
}

// Xlib asks this before it calls the error handler, which therefore stays the application's.
Bool reports_bad_drawable(Display* display, XErrorEvent* event, xError* wire) {
  const watched_display* watch = find_watch(display);
  if (!watch) return True;
  if (is_drawing_request(event->request_code) &&
      watch->watcher.draws_into(display, event->resourceid)) {
    return False;
  }
  // A filter installed earlier still has its say; without one the error is reported.
  return !watch->previous_filter || watch->previous_filter(display, event, wire);
}

}  // namespace

// With 0 for the bytes per line, Xlib derives them from width and padding: 5 pixels of 8 bits
// padded to 32 bits take 8 bytes.
owned_image describe_image(Display* display, const XVisualInfo& info, int width, int height,
                           int row_pad_bits) {
  return owned_image(XCreateImage(display, info.visual, info.depth, ZPixmap, 0, nullptr, width,
                                  height, row_pad_bits, 0));
}

bool allocate_pixels(XImage& image) {
  // Xlib addresses pixels with an int.
  if (int64_t{image.bytes_per_line} * image.height > INT_MAX) return false;
  // Released because XDestroyImage frees the data along with the image.
  image.data = make_array<char>(image.bytes_per_line, image.height).release();
  return image.data != nullptr;
}

GC make_gc(Display* display, Window root, int depth, unsigned long fields, XGCValues values) {
  // X takes the depth from a drawable.
  const Pixmap sample = XCreatePixmap(display, root, 1, 1, depth);
  const GC gc = XCreateGC(display, sample, fields, &values);
  // The GC keeps only the depth and screen of the pixmap, which can therefore go at once.
  XFreePixmap(display, sample);
  return gc;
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
  // The signed difference survives a wrap of the serial numbers. With a first request of 100,
  // serial 98 gives -2 and counts as earlier.
  const bool earlier = static_cast<long>(event->serial - trap.first_request_) < 0;
  if (display != trap.display_ || earlier) {
    return trap.previous_ ? trap.previous_(display, event) : 0;
  }
  trap.caught_ = true;
  return 0;
}

bool watch_display(Display* display, display_watcher watcher) {
  // Hooking a display twice would save this file's own filter as the previous one, which would
  // then call itself without end.
  if (find_watch(display)) return true;
  auto watch = make_record<watched_display>();
  const XExtCodes* codes = watch ? XAddExtension(display) : nullptr;
  if (!codes) return false;
  // The hooks are set only when nothing can fail any more, so a failure leaves the display as it
  // was.
  XESetCloseDisplay(display, codes->extension, display_closing);
  watch->display = display;
  watch->watcher = watcher;
  watch->previous_filter = XESetWireToError(display, BadDrawable, reports_bad_drawable);
  watched_displays.add(watch.release());
  return true;
}

void report_driver_error(const char* text) {
  if (gl_debugging()) std::fprintf(stderr, "X/Velk error: %s\n", text);
}
