// Making a row loop take several pixels at a time. Start here; the choices, simplest first:
//
//   with_wide_registers  The compiler vectorises the plain loop by itself. This adds an AVX2 copy.
//   widest_form          Likewise for a whole rasterizer.
//   with_lanes           A body written by hand (wide_lanes.h, wide_doubles.h) for any lane count
//                        takes the leading pixels, and the plain loop finishes the row.
//   wide_groups.h        Such a body takes all pixels, and with one lane is its own plain loop.
//
// Every width gives the same bits. For the channels of one colour or point, see float4.h; for rows
// that are only filled or reordered, fill.h and reorder_bytes.h have the loops ready.
//
//   GLuint i = with_lanes([=]<int N>(lanes<N>) VELK_LANES {
//     GLuint k = 0;
//     for (; k + N <= n; k += N) store_lanes(to + k, load_lanes<u32<N>>(from + k) & bits);
//     return k;
//   });
//   for (; i < n; ++i) to[i] = from[i] & bits;
#pragma once

#include <GL/gl.h>

#include <cstddef>

#include "velk/wide_lanes.h"

// 1 (the plain loops alone), 4 or 8, from the first context on. Tests set it to compare the three.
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
    with_eight_lanes([loop](auto) VELK_LANES {
      loop();
      return 0;
    });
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
