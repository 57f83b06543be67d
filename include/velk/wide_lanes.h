// The vocabulary of a vector body: N pixels side by side, one to a lane, and what can be done to
// them. wide_loops.h says how such a body is run. N is 4 or 8; what wide_groups.h also runs with
// N = 1 must do without load_widened, store_narrowed, the tests of masks, the shuffles and the
// packs.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <cstring>

#include "velk/color.h"
#include "velk/wide_instructions.h"

// A vector body, and all that it calls with vectors, must be inlined into with_lanes: only there is
// it compiled for the wide registers.
#define VELK_LANES __attribute__((always_inline))

template <int N>
struct lanes {
  // One element per pixel.
  typedef int32_t i32 __attribute__((vector_size(4 * N)));
  typedef uint32_t u32 __attribute__((vector_size(4 * N)));
  typedef GLfloat f32 __attribute__((vector_size(4 * N)));

  // The same register, cut finer.
  typedef int16_t i16x2 __attribute__((vector_size(4 * N)));
  typedef uint16_t u16x2 __attribute__((vector_size(4 * N)));
  typedef uint8_t u8x4 __attribute__((vector_size(4 * N)));
};

template <int N>
using i32 = typename lanes<N>::i32;
template <int N>
using u32 = typename lanes<N>::u32;
template <int N>
using f32 = typename lanes<N>::f32;
template <int N>
using i16x2 = typename lanes<N>::i16x2;
template <int N>
using u16x2 = typename lanes<N>::u16x2;
template <int N>
using u8x4 = typename lanes<N>::u8x4;

template <class Vector>
inline constexpr int LANES_OF = sizeof(Vector) / 4;

// ---- Memory, at any alignment ----

template <class Vector>
VELK_LANES inline Vector load_lanes(const void* from) {
  Vector v;
  std::memcpy(&v, from, sizeof v);
  return v;
}

template <class Vector>
VELK_LANES inline void store_lanes(void* to, Vector v) {
  std::memcpy(to, &v, sizeof v);
}

// N unsigned bytes, shorts or words, one to a lane.
template <int N, class T>
VELK_LANES inline i32<N> load_widened(const T* from) {
  typename registers<4 * N>::reg v;
  if constexpr (sizeof(T) == 4) v = load_lanes<decltype(v)>(from);
  if constexpr (sizeof(T) == 1) registers<4 * N>::load_bytes(v, from);
  if constexpr (sizeof(T) == 2) registers<4 * N>::load_shorts(v, from);
  return i32<N>(v);
}

// The reverse. Each lane must fit a T.
template <class T, class Vector>
VELK_LANES inline void store_narrowed(T* to, Vector v) {
  using machine = registers<sizeof v>;
  if constexpr (sizeof(T) == 4) store_lanes(to, v);
  if constexpr (sizeof(T) == 1) machine::store_bytes(to, typename machine::reg(v));
  if constexpr (sizeof(T) == 2) machine::store_shorts(to, typename machine::reg(v));
}

// The four bytes at base + index * stride. The gather instruction is no faster than these loads,
// and on some processors much slower.
template <class Ints>
VELK_LANES inline auto gather_words(const GLubyte* base, Ints index, size_t stride) {
  u32<LANES_OF<Ints>> words{};
  for (int k = 0; k < LANES_OF<Ints>; ++k) {
    words[k] = load<uint32_t>(base + uint32_t(index[k]) * stride);
  }
  return words;
}

// ---- Making vectors ----

// 0, 1, 2, ...
template <int N>
VELK_LANES inline i32<N> lane_numbers() {
  if constexpr (N == 1) return i32<N>{0};
  if constexpr (N == 4) return i32<N>{0, 1, 2, 3};
  if constexpr (N == 8) return i32<N>{0, 1, 2, 3, 4, 5, 6, 7};
}

// Four 32-bit elements repeated to fill N lanes.
template <int N, class Quad>
VELK_LANES inline auto repeat_quad(Quad q) {
  if constexpr (N == 4) return q;
  if constexpr (N == 8) return __builtin_shufflevector(q, q, 0, 1, 2, 3, 0, 1, 2, 3);
}

// In each four lanes apart: a[0], b[0], a[1], b[1].
template <class Vector>
VELK_LANES inline Vector weave_low(Vector a, Vector b) {
  if constexpr (sizeof a == 16) return __builtin_shufflevector(a, b, 0, 4, 1, 5);
  if constexpr (sizeof a == 32) return __builtin_shufflevector(a, b, 0, 8, 1, 9, 4, 12, 5, 13);
}

// Likewise a[2], b[2], a[3], b[3].
template <class Vector>
VELK_LANES inline Vector weave_high(Vector a, Vector b) {
  if constexpr (sizeof a == 16) return __builtin_shufflevector(a, b, 2, 6, 3, 7);
  if constexpr (sizeof a == 32) return __builtin_shufflevector(a, b, 2, 10, 3, 11, 6, 14, 7, 15);
}

// ---- Masks: what comparing vectors gives, all ones or all zeros in each element ----

template <class Mask, class Vector>
VELK_LANES inline Vector select_lanes(Mask mask, Vector where_set, Vector elsewhere) {
  return Vector((mask & Mask(where_set)) | (~mask & Mask(elsewhere)));
}

// One bit for each byte.
template <class Mask>
VELK_LANES inline uint32_t mask_bits(Mask mask) {
  uint32_t bits;
  registers<sizeof mask>::top_bits(bits, typename registers<sizeof mask>::reg(mask));
  return bits;
}

template <class Mask>
VELK_LANES inline bool any_lane(Mask mask) {
  return mask_bits(mask) != 0;
}

template <class Mask>
VELK_LANES inline bool all_lanes(Mask mask) {
  return mask_bits(mask) == UINT32_MAX >> (32 - sizeof mask);
}

// ---- Arithmetic ----

template <class Vector>
VELK_LANES inline Vector min_lanes(Vector a, Vector b) {
  return a < b ? a : b;
}

template <class Vector>
VELK_LANES inline Vector max_lanes(Vector a, Vector b) {
  return a > b ? a : b;
}

// NaN gives `low`.
template <class Vector>
VELK_LANES inline Vector clamp_lanes(Vector v, auto low, auto high) {
  return min_lanes(max_lanes(v, low - Vector{}), high - Vector{});
}

template <class Result, auto Instruction, class Vector>
VELK_LANES inline Result apply_instruction(Vector a, Vector b) {
  using reg = typename registers<sizeof a>::reg;
  reg result = reg(a);
  Instruction(result, reg(b));
  return Result(result);
}

// a[2i] * b[2i] + a[2i + 1] * b[2i + 1], from signed shorts.
template <class Shorts>
VELK_LANES inline i32<LANES_OF<Shorts>> multiply_pairs(Shorts a, Shorts b) {
  if constexpr (LANES_OF<Shorts> == 1) {
    return i32<1>{a[0] * b[0] + a[1] * b[1]};
  } else {
    return apply_instruction<i32<LANES_OF<Shorts>>, registers<sizeof a>::multiply_pairs>(a, b);
  }
}

// The packs narrow signed elements with saturation. They work on each 16 bytes of a register
// apart: there, the elements of a come first and those of b after them.
template <class Ints>
VELK_LANES inline i16x2<LANES_OF<Ints>> pack_shorts(Ints a, Ints b) {
  return apply_instruction<i16x2<LANES_OF<Ints>>, registers<sizeof a>::pack_shorts>(a, b);
}

template <class Shorts>
VELK_LANES inline u8x4<LANES_OF<Shorts>> pack_bytes(Shorts a, Shorts b) {
  return apply_instruction<u8x4<LANES_OF<Shorts>>, registers<sizeof a>::pack_bytes>(a, b);
}

// Eight lanes only. Within each 16 bytes: v[picks[i]], or 0 where the pick has its top bit set.
template <class Bytes>
VELK_LANES inline Bytes pick_bytes(Bytes v, Bytes picks) {
  return apply_instruction<Bytes, registers<sizeof v>::pick_bytes>(v, picks);
}

// ---- Between floats and integers ----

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
