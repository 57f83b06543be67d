// Where a batch of fragments lies: along a row, or scattered. Each operation is written once for
// both.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "velk/box.h"
#include "velk/framebuffer.h"
#include "velk/limits.h"
#include "velk/wide_loops.h"

// Fragment i lies at (x + i, y). The whole row is inside the window, masked off or not, so a loop
// over it needs no branch. Padded, or the compiler would pass it by way of the stack and stall on
// reading it back.
struct alignas(8) row_positions {
  static constexpr int CAPACITY = MAX_WIDTH;
  GLuint n;
  GLint x, y;
};

// Fragment i lies at (x[i], y[i]), which may be outside the window while it is masked off.
struct scattered_positions {
  static constexpr int CAPACITY = PB_SIZE;
  GLuint n;
  const GLint *x, *y;
};

// Calls action(first, count, offset) for fragments that are neighbours in a plane, from `offset`
// on. A run may hold masked-off fragments. A null mask means every fragment.
inline void for_each_plane_run(const gl_framebuffer& buffer, row_positions at, const GLubyte*,
                               auto action) {
  const std::ptrdiff_t offset = plane_offset(buffer, at.x, at.y);
  with_wide_registers(at.n, [=] { action(0, at.n, offset); });
}

inline void for_each_plane_run(const gl_framebuffer& buffer, scattered_positions at,
                               const GLubyte mask[], auto action) {
  for (GLuint i = 0; i < at.n; ++i) {
    if (!mask || mask[i]) action(i, 1, plane_offset(buffer, at.x[i], at.y[i]));
  }
}

// What clipping leaves of a span: `at` starts with the span's entry `skip`.
struct clipped_span {
  GLuint skip;
  row_positions at;
};

// In 64 bits, because the application chooses x. at.n is 0 when nothing is left.
inline clipped_span clip_span(const pixel_box& box, GLuint n, GLint x, GLint y) {
  const GLint first = std::max(x, box.Xmin);
  const int64_t last = std::min<int64_t>(int64_t{x} + n - 1, box.Xmax);
  if (y < box.Ymin || y > box.Ymax || first > last) return {};
  return {GLuint(int64_t{first} - x), {GLuint(last - first + 1), first, y}};
}

inline clipped_span window_clip_span(const gl_framebuffer& buffer, GLuint n, GLint x, GLint y) {
  return clip_span(window_box(buffer), n, x, y);
}
