// Row loops several pixels at a time. A hot loop has a plain form and one vector body, written for
// any lane count; the two give the same bits, and the plain form finishes what the body leaves.
//
//   GLuint i = with_lanes([=]<int N>(lanes<N>) VELK_LANES {
//     GLuint done = 0;
//     for (; done + N <= n; done += N) store_lanes(to + done, load_lanes<u32<N>>(from + done) &
//     bits); return done;
//   });
//   for (; i < n; ++i) to[i] = from[i] & bits;
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <cstring>

#include "velk/wide_registers.h"

// 1 (the plain loops alone), 4 or 8. Tests set it to compare the three.
inline int gl_lane_count = 0;

// The widest form that the processor, and the build option VELK_MAX_LANES, allow.
inline int gl_widest_lanes() {
#ifdef __x86_64__
  __builtin_cpu_init();
  if (VELK_MAX_LANES >= 8 && __builtin_cpu_supports("avx2")) return 8;
  if (VELK_MAX_LANES >= 4) return 4;
#endif
  return 1;
}

// A vector body, and all that it calls with vectors, must be inlined into with_lanes: only there is
// it compiled for the wide registers.
#define VELK_LANES __attribute__((always_inline))

template <int N>
struct lanes {
  static constexpr GLuint COUNT = N;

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

// ---- Choosing the width ----

#ifdef __x86_64__
template <class Body>
VELK_AVX2 __attribute__((flatten)) GLuint with_eight_lanes(const Body& body) {
  return Body(body)(lanes<8>{});  // a copy, which no stored pixel can alias
}
#endif

// Calls body(lanes<N>{}) for the width in use, and returns its result: the number of leading pixels
// that it has dealt with. With the plain loops alone that is 0.
template <class Body>
GLuint with_lanes([[maybe_unused]] Body body) {
#ifdef __x86_64__
  if (gl_lane_count == 8) return with_eight_lanes(body);
  if (gl_lane_count == 4) return body(lanes<4>{});
#endif
  return 0;
}

// For a plain loop over n pixels that the compiler vectorises by itself: runs a copy of it that is
// compiled for the wide registers, if they are in use and the row is long enough to gain.
template <class Loop>
void with_wide_registers([[maybe_unused]] std::size_t n, Loop loop) {
#ifdef __x86_64__
  constexpr std::size_t SHORTEST_ROW = 32;
  if (n >= SHORTEST_ROW && gl_lane_count == 8) {
    with_eight_lanes([loop](auto) VELK_LANES { return loop(), 0; });
    return;
  }
#endif
  loop();
}

#ifdef __x86_64__
template <auto Function, class... Arguments>
VELK_AVX2 __attribute__((flatten)) void compiled_for_eight_lanes(Arguments... arguments) {
  Function(arguments...);
}
#endif

// For a slot of the driver table: the function or, if the wide registers are in use, a copy that is
// compiled for them. Code on four channels gains from their instructions too.
template <auto Function>
decltype(Function) widest_form() {
#ifdef __x86_64__
  if (gl_lane_count == 8) return compiled_for_eight_lanes<Function>;
#endif
  return Function;
}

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

template <class Result, auto Instruction, class Vector>
VELK_LANES inline Result apply_instruction(Vector a, Vector b) {
  using reg = typename registers<sizeof a>::reg;
  reg result = reg(a);
  Instruction(result, reg(b));
  return Result(result);
}

// (a * b) >> 16, in unsigned shorts.
template <class Shorts>
VELK_LANES inline Shorts multiply_high(Shorts a, Shorts b) {
  return apply_instruction<Shorts, registers<sizeof a>::multiply_high>(a, b);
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
