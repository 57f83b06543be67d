/*
 * Makes, frees and shows the back side of a buffer, which is an XImage in client memory or a
 * Pixmap on the server, never both. Allocation ends in select_side, which settles where drawing
 * goes. Showing the back clips a GL rectangle to the buffer, flips it into X rows and copies it to
 * the same place on the front. A buffer without a back side has nothing to copy, since its drawing
 * already goes to the front.
 */
#include "X/back_buffer.h"

#include "velk/numbers.h"

namespace {

owned_image make_back_image(const xvelk_buffer& buffer) {
  owned_image image =
      describe_image(buffer.display, buffer.xv_visual->visinfo, buffer.width, buffer.height, 8);
  if (!image) {
    report_driver_error("alloc_back_buffer: XCreateImage failed.");
  } else if (!allocate_pixels(*image)) {
    report_driver_error("alloc_back_buffer: malloc failed.");
    image.reset();
  }
  return image;
}

Pixmap make_back_pixmap(const xvelk_buffer& buffer) {
  // The server, too, can run out of memory.
  const x_error_trap trap(buffer.display);
  const Pixmap pixmap = XCreatePixmap(buffer.display, buffer.root, buffer.width, buffer.height,
                                      buffer.xv_visual->visinfo.depth);
  // XCreatePixmap returns an ID at once, even if the server later refuses the request. The round
  // trip brings such an error in while the trap is still set.
  XSync(buffer.display, False);
  return trap.caught() ? None : pixmap;
}

// In X coordinates, inside the buffer.
void copy_to_front(const xvelk_buffer& buffer, GLint x, GLint top, GLint width, GLint height) {
  if (buffer.back_image) {
    XPutImage(buffer.display, buffer.front_drawable, buffer.copy_gc, buffer.back_image.get(), x,
              top, x, top, width, height);
  } else if (buffer.back_pixmap) {
    XCopyArea(buffer.display, buffer.back_pixmap, buffer.front_drawable, buffer.copy_gc, x, top,
              width, height, x, top);
  }
}

}  // namespace

void xvelk_alloc_back_buffer(xvelk_buffer* buffer) {
  free_back_buffer(*buffer);
  if (buffer->back_kind == BACK_CLIENT_IMAGE) buffer->back_image = make_back_image(*buffer);
  if (buffer->back_kind == BACK_SERVER_PIXMAP) buffer->back_pixmap = make_back_pixmap(*buffer);
  // draw_target may still hold the ID of the pixmap just freed, so it is set again even though the
  // chosen side is unchanged.
  select_side(*buffer, buffer->back_selected);
}

void free_back_buffer(xvelk_buffer& buffer) {
  buffer.back_image.reset();
  if (buffer.back_pixmap) XFreePixmap(buffer.display, buffer.back_pixmap);
  buffer.back_pixmap = None;
}

void select_side(xvelk_buffer& buffer, bool back) {
  buffer.back_selected = back;
  if (back && buffer.back_image) {
    // An image lives in client memory, so there is no drawable for X requests to name.
    buffer.draw_target = None;
  } else if (back && buffer.back_pixmap) {
    buffer.draw_target = buffer.back_pixmap;
  } else {
    buffer.draw_target = buffer.front_drawable;
  }
}

void XVelkSwapBuffers(XVelkBuffer buffer) {
  if (buffer) XVelkCopySubBuffer(buffer, 0, 0, buffer->width, buffer->height);
}

void XVelkCopySubBuffer(XVelkBuffer buffer, GLint x, GLint y, GLint width, GLint height) {
  if (!buffer) return;
  // The far edges are summed in 64 bits, because x + width could overflow a GLint before the
  // clamp.
  const auto cut = [](int64_t edge, GLint size) { return GLint(clamp_to(edge, 0, size)); };
  const GLint left = cut(x, buffer->width), right = cut(int64_t{x} + width, buffer->width);
  const GLint low = cut(y, buffer->height), high = cut(int64_t{y} + height, buffer->height);

  if (left < right && low < high) {
    // GL counts rows from the bottom and X from the top. In a buffer 100 high, y = 10 and height =
    // 20 give low = 10 and high = 30, so the copy starts at X row 70.
    copy_to_front(*buffer, left, buffer->height - high, right - left, high - low);
  }
  XSync(buffer->display, False);
}

GLboolean XVelkGetBackBuffer(XVelkBuffer buffer, Pixmap* pixmap, XImage** image) {
  if (pixmap) *pixmap = buffer ? buffer->back_pixmap : None;
  if (image) *image = buffer ? buffer->back_image.get() : nullptr;
  return buffer && buffer->back_kind != BACK_NONE;
}
