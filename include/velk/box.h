// Boxes of window pixels, and cutting them to each other and into spans.
#pragma once

#include <algorithm>

#include "velk/framebuffer.h"
#include "velk/limits.h"
#include "velk/numbers.h"

// Inclusive.
struct pixel_box {
  GLint Xmin, Xmax, Ymin, Ymax;

  bool empty() const { return Xmin > Xmax || Ymin > Ymax; }

  // Only of a box that lies in the window and is not empty.
  GLint width() const { return Xmax - Xmin + 1; }
  GLint height() const { return Ymax - Ymin + 1; }
};

// From a corner and a size that the application chose, so the far sides saturate.
inline pixel_box box_at(GLint x, GLint y, GLsizei width, GLsizei height) {
  return {x, saturate_to_int(int64_t{x} + width - 1), y, saturate_to_int(int64_t{y} + height - 1)};
}

inline pixel_box intersection(const pixel_box& a, const pixel_box& b) {
  return {std::max(a.Xmin, b.Xmin), std::min(a.Xmax, b.Xmax), std::max(a.Ymin, b.Ymin),
          std::min(a.Ymax, b.Ymax)};
}

inline pixel_box window_box(const gl_framebuffer& buffer) {
  return {0, buffer.Width - 1, 0, buffer.Height - 1};
}

// The window cut to the scissor box, as of the last validation.
inline pixel_box clip_box(const gl_framebuffer& buffer) {
  return {buffer.Xmin, buffer.Xmax, buffer.Ymin, buffer.Ymax};
}

// Work arrays hold MAX_WIDTH entries. Calls action(first, count) for pieces of a row that fit them.
void for_each_piece(GLint n, auto action) {
  for (GLint first = 0; first < n;) {
    const GLint count = std::min(n - first, MAX_WIDTH);
    action(first, count);
    first += count;
  }
}

// Calls action(n, x, y) for the rows of a box in the window, which may be wider than a span.
void for_each_span_in(const pixel_box& box, auto action) {
  if (box.empty()) return;
  for (GLint y = box.Ymin; y <= box.Ymax; ++y) {
    for_each_piece(box.width(), [&](GLint first, GLint n) { action(n, box.Xmin + first, y); });
  }
}
