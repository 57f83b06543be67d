// Walking a fragment mask: one byte per fragment, non-zero while it is still to be drawn.
#pragma once

#include <GL/gl.h>

#include "velk/memory.h"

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
