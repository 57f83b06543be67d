// The two places where finished pixels go: the server, and the back image. Both take GL window
// coordinates, and ask `pixel(i)` for the X pixel of fragment i. A span may also bring a source of
// the same pixels for a vector body (raster/wide_ramps.h).
#pragma once

#include <algorithm>

#include "X/image_rows.h"
#include "X/records.h"
#include "raster/ramps.h"
#include "velk/mask.h"

class server_target {
 public:
  explicit server_target(const xvelk_buffer& buffer) : buffer_(buffer) {}

  // One request for each run, or each MAX_WIDTH pixels of it.
  void span(GLint n, GLint x, GLint y, const GLubyte mask[], auto pixel) const {
    for_each_run(n, mask, [&](GLint first, GLint length) {
      const GLint end = first + length;
      for (GLint start = first; start < end; start += MAX_WIDTH) {
        uint32_t pixels[MAX_WIDTH];
        const GLint count = std::min(end - start, MAX_WIDTH);
        for (GLint i = 0; i < count; ++i) pixels[i] = pixel(start + i);
        put_row(count, x + start, y, pixels);
      }
    });
  }

  void span(GLint n, GLint x, GLint y, const GLubyte mask[], auto pixel, auto) const {
    span(n, x, y, mask, pixel);
  }

  void pixels(GLint n, const GLint x[], const GLint y[], const GLubyte mask[], auto pixel) const {
    for (GLint i = 0; i < n; ++i) {
      if (!mask[i]) continue;
      XSetForeground(buffer_.display, buffer_.pixel_gc, pixel(i));
      XDrawPoint(buffer_.display, buffer_.draw_target, buffer_.pixel_gc, x[i],
                 x_row(buffer_, y[i]));
    }
  }

 private:
  void put_row(GLint n, GLint x, GLint y, const uint32_t values[]) const {
    XImage& image = *buffer_.row_image;
    with_row_type<ALL_DIRECT_BITS>(image, [&]<class Row>() {
      const Row row(image, 0);
      for (GLint i = 0; i < n; ++i) row.put(i, values[i]);
    });
    XPutImage(buffer_.display, buffer_.draw_target, buffer_.pixel_gc, &image, 0, 0, x,
              x_row(buffer_, y), n, 1);
  }

  const xvelk_buffer& buffer_;
};

// A span leaves the bits of SpanKeeps as they were.
template <class Row, uint32_t SpanKeeps = 0>
class image_target {
 public:
  explicit image_target(const xvelk_buffer& buffer)
      : image_(*buffer.back_image), bottom_(x_row(buffer, 0)) {}

  Row row(GLint y) const { return Row(image_, bottom_ - y); }

  void span(GLint n, GLint x, GLint y, const GLubyte mask[], auto pixel) const {
    for_each_run(n, mask, [=, this](GLint first, GLint count) {
      const Row units = row(y);
      for (GLint i = first; i < first + count; ++i) {
        const uint32_t kept = SpanKeeps ? units.get(x + i) & SpanKeeps : 0;
        units.put(x + i, kept | pixel(i));
      }
    });
  }

  void span(GLint n, GLint x, GLint y, const GLubyte mask[], auto pixel, auto source) const {
    GLint done = 0;
    if constexpr (IS_IN_MEMORY<Row>) {
      // The vector form rewrites masked-off pixels, and those may lie outside the image.
      if (n >= LONG_ROW && x >= 0 && x + n <= image_.width) {
        done = wide_span(n, row(y).address(x), mask, source);
      }
    }
    span(n - done, x + done, y, mask ? mask + done : nullptr,
         [=](GLint i) { return pixel(done + i); });
  }

  void pixels(GLint n, const GLint x[], const GLint y[], const GLubyte mask[], auto pixel) const {
    for (GLint i = 0; i < n; ++i) {
      if (mask[i]) row(y[i]).put(x[i], pixel(i));
    }
  }

 private:
  template <class Unit>
  static GLint wide_span(GLint n, Unit units[], const GLubyte mask[], auto source) {
    return with_lanes([=]<int N>(lanes<N> width) VELK_LANES {
      auto values = source(width);
      GLint i = 0;
      for (; i + N <= n; i += N) {
        u32<N> pixels = values.next(), kept = u32<N>{} + SpanKeeps;
        if (mask) kept |= u32<N>(load_widened<N>(mask + i) == 0);
        if (mask || SpanKeeps) {
          pixels = select_lanes(kept, u32<N>(load_widened<N>(units + i)), pixels);
        }
        store_narrowed(units + i, pixels & std::numeric_limits<Unit>::max());
      }
      return i;
    });
  }

  XImage& image_;
  GLint bottom_;
};
