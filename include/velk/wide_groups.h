// Loops that take their pixels in groups of N from first to last, with no plain form beside them:
// the one body is also the plain loop, with N = 1. The last group may reach beyond the last pixel,
// so such a loop suits work that is costly per pixel, where even a short span gains.
#pragma once

#include <algorithm>

#include "velk/numbers.h"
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

// ---- Memory ----

// For an array of 32-bit elements with nothing to spare: only `left` of them remain, at least one.
// The lanes beyond repeat the last.
template <class Vector>
VELK_LANES inline Vector load_group(const void* from, GLuint left) {
  constexpr GLuint N = LANES_OF<Vector>;
  if (left >= N) return load_lanes<Vector>(from);
  u32<N> words{};
  for (GLuint k = 0; k < N; ++k)
    words[k] = load<uint32_t>(static_cast<const GLubyte*>(from) + 4 * std::min(k, left - 1));
  return Vector(words);
}

// The reverse; the lanes beyond are dropped.
template <class Words>
VELK_LANES inline void store_group(void* to, GLuint left, Words words) {
  constexpr GLuint N = LANES_OF<Words>;
  if (left >= N) return store_lanes(to, words);
  for (GLuint k = N; k-- > 0;)
    store<uint32_t>(static_cast<GLubyte*>(to) + 4 * std::min(k, left - 1), words[k]);
}

// The four bytes at base + index * stride. The gather instruction is no faster than these loads,
// and on some processors much slower.
template <class Ints>
VELK_LANES inline auto gather_words(const GLubyte* base, Ints index, size_t stride) {
  u32<LANES_OF<Ints>> words{};
  for (int k = 0; k < LANES_OF<Ints>; ++k)
    words[k] = load<uint32_t>(base + uint32_t(index[k]) * stride);
  return words;
}

// ---- Numbers ----

// NaN gives `low`.
template <class Vector>
VELK_LANES inline Vector clamp_lanes(Vector v, auto low, auto high) {
  return min_lanes(max_lanes(v, low - Vector{}), high - Vector{});
}

template <class Ints>
VELK_LANES inline auto lanes_to_float(Ints v) {
  return __builtin_convertvector(v, f32<LANES_OF<Ints>>);
}

// This and floor_lanes are only for values that are known to fit.
template <class Floats>
VELK_LANES inline auto truncate_lanes(Floats v) {
  return __builtin_convertvector(v, i32<LANES_OF<Floats>>);
}

template <class Floats>
VELK_LANES inline auto floor_lanes(Floats v) {
  const auto truncated = truncate_lanes(v);
  return truncated + (lanes_to_float(truncated) > v);  // true is -1
}

// What to_int gives for each lane.
template <class Floats>
VELK_LANES inline auto lanes_to_int(Floats v) {
  using Ints = i32<LANES_OF<Floats>>;
  const Ints fits = v < 0x1p31f, too_large = v >= 0x1p31f;  // neither, for NaN
  return truncate_lanes(max_lanes(Floats(Ints(v) & fits), Floats{} - 0x1p31f)) |
         (too_large & INT32_MAX);
}

// ---- Colours, four bytes to a lane ----

constexpr int shift_of_byte(int byte) {
  return 8 * (std::endian::native == std::endian::little ? byte : 3 - byte);
}

// Bytes are counted as they lie in memory.
template <class Words>
VELK_LANES inline auto byte_of(Words words, int byte) {
  return i32<LANES_OF<Words>>(words >> shift_of_byte(byte) & 255);
}

// The reverse: value_of(byte) gives lanes from 0 to 255.
template <int N>
VELK_LANES inline u32<N> join_bytes(auto value_of) {
  return u32<N>(value_of(0)) << shift_of_byte(0) | u32<N>(value_of(1)) << shift_of_byte(1) |
         u32<N>(value_of(2)) << shift_of_byte(2) | u32<N>(value_of(3)) << shift_of_byte(3);
}
