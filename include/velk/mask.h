// Walking a fragment mask: one byte per fragment, non-zero while it is still to be drawn.
#pragma once

#include <GL/gl.h>

#include "velk/memory.h"
#include "velk/numbers.h"
#include "velk/wide_loops.h"

// The first index from i on whose byte is set (or clear), else n. Skips eight bytes at a time.
template <bool Set>
GLuint find_in_mask(const GLubyte mask[], GLuint i, GLuint n) {
  constexpr uint64_t LOW_BITS = 0x0101010101010101, HIGH_BITS = LOW_BITS << 7;
  for (; i + 8 <= n; i += 8) {
    const auto bytes = load<uint64_t>(mask + i);
    if (Set ? bytes : (bytes - LOW_BITS) & ~bytes & HIGH_BITS) break;
  }
  while (i < n && (mask[i] != 0) != Set) ++i;
  return i;
}

// Calls visit(first, count) for each unbroken run of fragments to draw. A null mask is one run.
void for_each_run(GLuint n, const GLubyte mask[], auto visit) {
  for (GLuint end = 0; end < n;) {
    const GLuint first = mask ? find_in_mask<true>(mask, end, n) : 0;
    end = mask ? find_in_mask<false>(mask, first, n) : n;
    if (first < end) visit(first, end - first);
  }
}

// From the first fragment to draw up to the last. In a span these lie inside the window, so a loop
// may treat them all alike, and put back what it finds where the mask is clear.
struct mask_extent {
  GLuint first, count;
  bool has_gaps;
};

inline mask_extent extent_of(GLuint n, const GLubyte mask[]) {
  if (!mask) return {0, n, false};
  const GLuint first = find_in_mask<true>(mask, 0, n), gap = find_in_mask<false>(mask, first, n);
  if (find_in_mask<true>(mask, gap, n) == n) return {first, gap - first, false};
  while (!mask[n - 1]) --n;
  return {first, n - first, true};
}

// Stores the 32-bit word(i) in each pixel that the mask selects, at one speed however ragged it is.
void merge_words(GLuint n, const GLubyte mask[], GLubyte* pixels, auto word) {
  with_wide_registers(n, [=] {
    for (std::size_t i = 0; i < n; ++i) {
      GLubyte* pixel = pixels + i * sizeof(GLuint);
      store(pixel, merge_bits<GLuint>(-GLuint(mask[i] != 0), word(i), load<GLuint>(pixel)));
    }
  });
}
