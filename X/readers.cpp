/*
 * Reads pixels back from the current buffer, either as raw X pixels or decoded to RGBA. Spans go
 * through find_span, which hides whether the row lies in the back image or was fetched from the
 * server in one request. Decoding runs in a loop instantiated for each pair of format policy and
 * row type, so the choice is made once per call and not per pixel.
 */
#include "X/readers.h"

#include "X/image_rows.h"
#include "X/pixel_formats.h"
#include "velk/wide_loops.h"

namespace {

// Where the pixels of a span can be read: in the back image, or in a copy from the server.
struct span_source {
  // Owns the server's copy, and is empty when `image` points at the back image, which belongs to
  // the buffer. Either way `image` must not outlive this struct or the buffer.
  owned_image fetched;
  XImage* image;  // null when the span is not all on the screen
  GLint x, row;
};

span_source find_span(const xvelk_buffer& buffer, GLuint n, GLint x, GLint y) {
  if (draws_into_image(buffer)) return {nullptr, buffer.back_image.get(), x, x_row(buffer, y)};
  // XGetImage raises BadMatch when part of the row lies outside the drawable, and Xlib's default
  // handler would end the program. The trap must therefore exist before the request; the copy is
  // then null.
  const x_error_trap trap(buffer.display);
  XImage* copy =
      XGetImage(buffer.display, buffer.draw_target, x, x_row(buffer, y), n, 1, AllPlanes, ZPixmap);
  // The copy holds the span alone, so its coordinates restart at 0: for a span from x 100, window
  // pixel 103 is at 3.
  return {owned_image(copy), copy, 0, 0};
}

void set_color(GLubyte (&rgba)[4], xvelk_color color) {
  // The inverse of to_color, and one store for the same reason.
  store(rgba, color.r << shift_of_byte(0) | color.g << shift_of_byte(1) |
                  color.b << shift_of_byte(2) | color.a << shift_of_byte(3));
}

// Bytes may alias anything, so without __restrict each store to rgba could change the pixels still
// to be read, which hinders vectorising.
template <class Format, class Row>
void decode_row(Format format, Row row, GLint x, GLint n, GLubyte (*__restrict rgba)[4]) {
  for (GLint i = 0; i < n; ++i) set_color(rgba[i], format.color(row.get(x + i)));
}

void read_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]) {
  if (n == 0) return;
  const span_source source = find_span(x_buffer(ctx), n, x, y);
  for (GLuint i = 0; i < n; ++i) {
    index[i] = source.image ? XGetPixel(source.image, source.x + i, source.row) : 0;
  }
}

void read_color_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]) {
  if (n == 0) return;
  const xvelk_context& context = x_context(ctx);
  const span_source source = find_span(*context.xv_buffer, n, x, y);
  if (!source.image) {
    std::memset(rgba, 0, n * sizeof *rgba);
    return;
  }
  const bool read = with_format(context.pixel_format, [&]<class Format>() {
    with_row_type<Format::DIRECT_BITS>(*source.image, [&]<class Row>() {
      with_wide_registers(n, [=, format = Format(context), row = Row(*source.image, source.row),
                              first = source.x] { decode_row(format, row, first, n, rgba); });
    });
  });
  if (!read) {
    // Reached for a format without an RGBA policy, such as PIXFMT_INDEX; rgba is then left
    // unwritten. The number tells a server copy (1) from the back image (2).
    gl_problem(nullptr, source.fetched ? "Problem in DD.read_color_span (1)"
                                       : "Problem in DD.read_color_span (2)");
  }
}

// 0 when it is not on the screen.
GLuint read_pixel(gl_context* ctx, GLint x, GLint y) {
  GLuint pixel;
  // With n of 1 the reader stores a value on both of its paths, so `pixel` needs no initial one.
  read_index_span(ctx, 1, x, y, &pixel);
  return pixel;
}

void read_index_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[], GLuint index[],
                       const GLubyte mask[]) {
  for (GLuint i = 0; i < n; ++i) {
    if (mask[i]) index[i] = read_pixel(ctx, x[i], y[i]);
  }
}

void read_color_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                       GLubyte rgba[][4], const GLubyte mask[]) {
  const xvelk_context& context = x_context(ctx);
  const xvelk_buffer& buffer = *context.xv_buffer;
  const bool read = with_format(context.pixel_format, [&]<class Format>() {
    const Format format(context);
    // pixel_at runs only where the mask is set, so masked-off positions may lie outside the image,
    // and their rgba entries keep their old values.
    const auto convert = [&](auto pixel_at) {
      for (GLuint i = 0; i < n; ++i) {
        if (mask[i]) set_color(rgba[i], format.color(pixel_at(x[i], y[i])));
      }
    };
    if (draws_into_image(buffer)) {
      XImage& image = *buffer.back_image;
      with_row_type<Format::DIRECT_BITS>(image, [&]<class Row>() {
        convert([&](GLint px, GLint py) { return Row(image, x_row(buffer, py)).get(px); });
      });
    } else {
      // Costs a round trip to the server for each unmasked pixel.
      convert([&](GLint px, GLint py) { return read_pixel(ctx, px, py); });
    }
  });
  if (!read) gl_problem(nullptr, "Problem in DD.read_color_pixels (1)");
}

}  // namespace

void install_readers(gl_driver_table& driver) {
  driver.ReadIndexSpan = read_index_span;
  driver.ReadRGBASpan = read_color_span;
  driver.ReadIndexPixels = read_index_pixels;
  driver.ReadRGBAPixels = read_color_pixels;
}
