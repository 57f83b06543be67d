// A point or a colour as four floats in one register. Each lane rounds exactly as a scalar would.
#pragma once

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "velk/memory.h"
#include "velk/numbers.h"

using vec4 = GLfloat __attribute__((vector_size(16)));
using vec4_mask = GLint __attribute__((vector_size(16)));  // what comparing two vec4 gives

inline vec4 load4(const GLfloat* from) { return load<vec4>(from); }
inline vec4 load3(const GLfloat* from) { return vec4{from[0], from[1], from[2], 0}; }
inline void store4(GLfloat* to, vec4 v) { store(to, v); }

inline void store3(GLfloat* to, vec4 v) {
  std::memcpy(to, &v, 2 * sizeof *to);
  to[2] = v[2];
}

inline vec4 splat(GLfloat x) { return vec4{x, x, x, x}; }

// One lane in all four. As integers, because that shuffle needs no copy of its operand.
template <int Lane>
vec4 splat(vec4 v) {
  return vec4(__builtin_shufflevector(vec4_mask(v), vec4_mask(v), Lane, Lane, Lane, Lane));
}

inline vec4 keep_where(vec4_mask mask, vec4 v) { return vec4(vec4_mask(v) & mask); }
inline vec4 magnitude(vec4 v) { return vec4(vec4_mask(v) & INT32_MAX); }
inline vec4 lerp(GLfloat t, vec4 from, vec4 to) { return from + t * (to - from); }

// A NaN lane gives the limit.
inline vec4 at_most(vec4 v, vec4 limit) {
#ifdef __SSE2__
  return _mm_min_ps(v, limit);
#else
  return v < limit ? v : limit;
#endif
}

inline vec4 at_least(vec4 v, vec4 limit) {
#ifdef __SSE2__
  return _mm_max_ps(v, limit);
#else
  return v > limit ? v : limit;
#endif
}

inline bool all_lanes(vec4_mask mask) {
#ifdef __SSE2__
  return _mm_movemask_ps(vec4(mask)) == 0xF;
#else
  return mask[0] && mask[1] && mask[2] && mask[3];
#endif
}

inline bool is_finite(vec4 v) { return all_lanes(magnitude(v) <= FLT_MAX); }

inline GLfloat dot3(vec4 a, vec4 b) {
  const vec4 p = a * b;
  return p[0] + p[1] + p[2];
}

inline GLfloat dot4(vec4 a, vec4 b) {
  const vec4 p = a * b;
  return p[0] + p[1] + p[2] + p[3];
}

inline GLfloat length3(vec4 v) { return std::sqrt(dot3(v, v)); }

// float_to_color_byte of each lane.
inline void store_color(GLubyte rgba[4], vec4 color) {
#ifdef __SSE2__
  const vec4 positive = keep_where(~(vec4_mask(color) >> 31), color);
  const __m128i levels = _mm_cvtps_epi32(at_most(positive * 256.0f, splat(255.0f)));
  const __m128i words = _mm_packs_epi32(levels, levels);
  store(rgba, _mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
  for (int c = 0; c < 4; c++) rgba[c] = float_to_color_byte(color[c]);
#endif
}

inline vec4 load_color(const GLubyte rgba[4]) {
  return vec4{color_byte_to_float(rgba[0]), color_byte_to_float(rgba[1]),
              color_byte_to_float(rgba[2]), color_byte_to_float(rgba[3])};
}
