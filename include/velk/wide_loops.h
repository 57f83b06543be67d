// Row loops several pixels at a time. A hot loop has a plain form and one vector body, written for
// any lane count; the two give the same bits, and the plain form finishes what the body leaves.
#pragma once

#include <GL/gl.h>

#include <cstdint>

// 1 (the plain loops alone), 4 or 8. Tests set it to compare the three.
inline int gl_lane_count = 0;

// The widest form that the processor, and the build option VELK_MAX_LANES, allow.
inline int gl_widest_lanes() {
#ifdef __x86_64__
  __builtin_cpu_init();
  if (VELK_MAX_LANES >= 8 && __builtin_cpu_supports("avx2")) return 8;
#endif
  return VELK_MAX_LANES >= 4 ? 4 : 1;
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

#ifdef __x86_64__
template <class Body>
__attribute__((target("avx2"), flatten)) GLuint with_eight_lanes(Body body) {
  return body(lanes<8>{});
}
#endif

// Calls body(lanes<N>{}) for the width in use, and returns its result: the number of leading pixels
// that it has dealt with. With the plain loops alone that is 0.
template <class Body>
GLuint with_lanes(Body body) {
#ifdef __x86_64__
  if (gl_lane_count == 8) return with_eight_lanes(body);
#endif
  return gl_lane_count == 4 ? body(lanes<4>{}) : 0;
}
