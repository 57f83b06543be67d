// Vector loops without a remainder, for work so costly per pixel (texturing) that even a short span
// gains. They take all pixels in groups of N, of which the last may reach beyond the row. No plain
// form stands beside them: the one body is also the plain loop, with N = 1. See wide_loops.h first.
#pragma once

#include <algorithm>

#include "velk/wide_loops.h"

// An array that takes whole groups needs a size that this divides, or this much to spare.
inline constexpr GLuint LARGEST_GROUP = 8;

// Calls body(lanes<N>{}) for the width in use, which may be 1. Four pixels or fewer are done sooner
// on four lanes than on eight.
template <class Body>
void with_any_lanes(GLuint n, const Body& body) {
  const GLuint done = with_lanes([n, &body]<int N>(lanes<N> width) VELK_LANES {
    if (N > 4 && n <= 4) {
      body(lanes<4>{});
    } else {
      body(width);
    }
    return n;
  });
  if (done < n) body(lanes<1>{});
}

// Calls body(lanes<N>{}, first pixel) for each group.
template <class Body>
void for_each_group(GLuint n, const Body& body) {
  with_any_lanes(n, [n, &body]<int N>(lanes<N> width) VELK_LANES {
    const Body copy = body;  // which no stored pixel can alias
    for (GLuint i = 0, end = n; i < end; i += N) copy(width, i);
  });
}

// For an array of 32-bit elements with nothing to spare: only `left` of them remain, at least one.
// The lanes beyond repeat the last.
template <class Vector>
VELK_LANES inline Vector load_group(const void* from, GLuint left) {
  constexpr GLuint N = LANES_OF<Vector>;
  if (left >= N) return load_lanes<Vector>(from);
  u32<N> words{};
  for (GLuint k = 0; k < N; ++k) {
    words[k] = load<uint32_t>(static_cast<const GLubyte*>(from) + 4 * std::min(k, left - 1));
  }
  return Vector(words);
}

// The reverse; the lanes beyond are dropped.
template <class Words>
VELK_LANES inline void store_group(void* to, GLuint left, Words words) {
  constexpr GLuint N = LANES_OF<Words>;
  if (left >= N) return store_lanes(to, words);
  for (GLuint k = N; k-- > 0;) {
    store<uint32_t>(static_cast<GLubyte*>(to) + 4 * std::min(k, left - 1), words[k]);
  }
}
