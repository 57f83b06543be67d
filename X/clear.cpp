/*
 * Clears the colour buffer, either with a plain pixel or with a small dither pattern. The two
 * setters run ahead of the clear: they store the pixel or pattern in the context and load the same
 * value into the buffer's clear_gc. xvelk_clear then picks a path by draw target, filling a
 * drawable through that GC and an image from the context's copy. It works in X rows from the top,
 * and hands back the mask bits that remain for the core.
 */
#include "X/clear.h"

#include "X/image_rows.h"
#include "X/pixel_formats.h"
#include "velk/fill.h"

namespace {

constexpr int PATTERN_WIDTH = 16, PATTERN_HEIGHT = 2;

// In X coordinates.
struct area {
  GLint x, top, width, height;
};

void for_each_row(const area& box, auto visit) {
  for (GLint row = box.top; row < box.top + box.height; ++row) visit(row);
}

// Unit must be exactly as wide as one pixel of the image, because start_of steps by box.x units
// and the fill writes whole units. The box must not be empty, as its first pixel is written before
// any size is looked at.
template <class Unit>
void fill_units(XImage& image, const area& box, uint32_t pixel) {
  const auto start_of = [&](GLint row) {
    return reinterpret_cast<Unit*>(image.data + std::ptrdiff_t{row} * image.bytes_per_line) + box.x;
  };
  // Xlib stores the first pixel, so that it can be copied in the image's own byte order.
  XPutPixel(&image, box.x, box.top, pixel);
  const Unit unit = *start_of(box.top);
  const auto fill = [&](GLint row, std::size_t count) { fill_run(start_of(row), count, unit); };
  // The rows join up without a gap when the box spans the full stride, so one run covers them. At
  // 32 bits, a box 640 wide on a stride of 2560 bytes takes this path, while one 600 wide goes row
  // by row to spare the pixels beside it.
  if (box.width * sizeof unit == std::size_t(image.bytes_per_line)) {
    fill(box.top, std::size_t(box.width) * box.height);
  } else {
    for_each_row(box, [&](GLint row) { fill(row, box.width); });
  }
}

// The slow path, which works out a pixel for each position. It serves patterns and pixel sizes
// that have no matching integer unit.
template <int DirectBits>
void paint_area(XImage& image, const area& box, auto pixel_at) {
  with_row_type<DirectBits>(image, [&]<class Row>() {
    for_each_row(box, [&](GLint row) {
      const Row pixels(image, row);
      for (GLint x = box.x; x < box.x + box.width; ++x) pixels.put(x, pixel_at(x, row));
    });
  });
}

void clear_ximage(XImage& image, const area& box, uint32_t pixel) {
  switch (image.bits_per_pixel) {
    case 8: return fill_units<uint8_t>(image, box, pixel);
    case 16: return fill_units<uint16_t>(image, box, pixel);
    case 32: return fill_units<uint32_t>(image, box, pixel);
    default: return paint_area<0>(image, box, [&](GLint, GLint) { return pixel; });
  }
}

void clear_pixmap(const xvelk_buffer& buffer, const area& box) {
  XFillRectangle(buffer.display, buffer.draw_target, buffer.clear_gc, box.x, box.top, box.width,
                 box.height);
}

// The pattern's rows alternate by X row in a whole clear, and by GL row in a scissored one.
void clear_hpcr_ximage(const xvelk_context& context, const area& box, bool all) {
  const xvelk_buffer& buffer = *context.xv_buffer;
  paint_area<hpcr_format::DIRECT_BITS>(*buffer.back_image, box, [&](GLint x, GLint row) {
    // The remainders below serve as array indexes, so the box must lie inside the buffer, where
    // neither coordinate is negative.
    const GLint pattern_row = all ? row : x_row(buffer, row);
    return context.hpcr_clear_pattern[pattern_row % PATTERN_HEIGHT][x % PATTERN_WIDTH];
  });
}

// Black stays plain, though the dither would speckle it.
void make_hpcr_pattern(xvelk_context& context, xvelk_color color) {
  const hpcr_format format(context);
  const bool black = (color.r | color.g | color.b) == 0;
  for (int row = 0; row < PATTERN_HEIGHT; ++row) {
    for (int x = 0; x < PATTERN_WIDTH; ++x) {
      context.hpcr_clear_pattern[row][x] = black ? 0 : format.pixel(color, x, row);
    }
  }
}

void send_hpcr_pattern(const xvelk_context& context) {
  xvelk_buffer& buffer = *context.xv_buffer;
  // The pattern goes out one row at a time through the buffer's scratch row, overwriting its first
  // 16 pixels.
  XImage* image = buffer.row_image.get();
  if (!buffer.hpcr_clear_pixmap) {
    // Made on first use and kept with the buffer, so a later change of colour just redraws it.
    buffer.hpcr_clear_pixmap =
        XCreatePixmap(buffer.display, buffer.root, PATTERN_WIDTH, PATTERN_HEIGHT, image->depth);
  }
  for (int row = 0; row < PATTERN_HEIGHT; ++row) {
    for (int x = 0; x < PATTERN_WIDTH; ++x) {
      XPutPixel(image, x, 0, context.hpcr_clear_pattern[row][x]);
    }
    XPutImage(buffer.display, buffer.hpcr_clear_pixmap, buffer.copy_gc, image, 0, 0, 0, row,
              PATTERN_WIDTH, 1);
  }
  // Every time, because the server may have taken a copy.
  XSetTile(buffer.display, buffer.clear_gc, buffer.hpcr_clear_pixmap);
}

// Keeps the two copies of the clear value in step: clear_pixel for images, the GC's foreground for
// drawables.
void set_clear_pixel(xvelk_context& context, uint32_t pixel) {
  const xvelk_buffer& buffer = *context.xv_buffer;
  context.clear_pixel = pixel;
  XSetForeground(buffer.display, buffer.clear_gc, pixel);
  XSetFillStyle(buffer.display, buffer.clear_gc,
                context.xv_visual->hpcr_clear_enabled ? FillTiled : FillSolid);
}

}  // namespace

void xvelk_set_clear_index(gl_context* ctx, GLuint index) {
  set_clear_pixel(x_context(ctx), index);
}

void xvelk_set_clear_color(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
  xvelk_context& context = x_context(ctx);
  context.clear_color = {r, g, b, a};
  if (context.xv_visual->hpcr_clear_enabled) {
    make_hpcr_pattern(context, {r, g, b, a});
    // Must follow make_hpcr_pattern, since it sends what that has just stored in the context.
    send_hpcr_pattern(context);
  }
  set_clear_pixel(context, xvelk_color_to_pixel(&context, r, g, b, a));
}

GLbitfield xvelk_clear(gl_context* ctx, GLbitfield mask, GLboolean all, GLint x, GLint y,
                       GLint width, GLint height) {
  // A write mask that the hooks have declined is the core's to apply.
  if (!(mask & GL_COLOR_BUFFER_BIT) || ctx->Color.SWMaskingEnabled) return mask;
  const xvelk_context& context = x_context(ctx);
  const xvelk_buffer& buffer = *context.xv_buffer;
  // A GL box is placed by its bottom edge and an X box by its top. In a buffer 100 high, y = 10
  // and height = 20 give top = 70, covering X rows 70 to 89.
  const area box = all ? area{0, 0, buffer.width, buffer.height}
                       : area{x, buffer.height - y - height, width, height};

  if (box.width > 0 && box.height > 0) {
    if (!draws_into_image(buffer)) {
      clear_pixmap(buffer, box);
    } else if (context.xv_visual->hpcr_clear_enabled) {
      clear_hpcr_ximage(context, box, all);
    } else {
      clear_ximage(*buffer.back_image, box, context.clear_pixel);
    }
  }
  // Dropping the bit tells the core that colour is done. An empty box counts as done too, while
  // bits such as depth stay for the core to clear.
  return mask & ~GL_COLOR_BUFFER_BIT;
}
