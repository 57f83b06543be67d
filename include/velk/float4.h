// One point, direction or colour in one register: x, y, z and w, or its four channels. For work per
// vertex, per triangle and per row. Each lane gives exactly what scalar code would, so this needs
// no choice of processor and no plain twin. For several pixels at a time, see wide_loops.h.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstring>

#include "velk/color.h"
#include "velk/memory.h"
#include "velk/numbers.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using float4 = GLfloat __attribute__((vector_size(16)));
using int4 = int32_t __attribute__((vector_size(16)));
using uint4 = uint32_t __attribute__((vector_size(16)));

// ---- Memory, at any alignment ----

inline float4 load_float4(const GLfloat values[4]) { return load<float4>(values); }
inline float4 load_float3(const GLfloat* from) { return float4{from[0], from[1], from[2], 0}; }
inline void store_float4(GLfloat* to, float4 v) { store(to, v); }

inline void store_float3(GLfloat* to, float4 v) {
  std::memcpy(to, &v, 2 * sizeof *to);
  to[2] = v[2];
}

// ---- Lane by lane ----

inline float4 splat(GLfloat x) { return float4{x, x, x, x}; }

// One lane in all four. As integers, because that shuffle needs no copy of its operand.
template <int Lane>
float4 splat(float4 v) {
  return float4(__builtin_shufflevector(int4(v), int4(v), Lane, Lane, Lane, Lane));
}

inline float4 keep_where(int4 mask, float4 v) { return float4(int4(v) & mask); }
inline float4 magnitude(float4 v) { return float4(int4(v) & INT32_MAX); }
inline float4 lerp(GLfloat t, float4 from, float4 to) { return from + t * (to - from); }

// A NaN lane gives the limit.
inline float4 at_most(float4 v, float4 limit) {
#ifdef __SSE2__
  return _mm_min_ps(v, limit);
#else
  return v < limit ? v : limit;
#endif
}

inline float4 at_least(float4 v, float4 limit) {
#ifdef __SSE2__
  return _mm_max_ps(v, limit);
#else
  return v > limit ? v : limit;
#endif
}

// ---- Tests of all lanes. A mask is what a comparison gives. ----

inline bool any_negative(int4 v) {
#ifdef __SSE2__
  return _mm_movemask_ps(__m128(v)) != 0;
#else
  return (v[0] | v[1] | v[2] | v[3]) < 0;
#endif
}

inline bool all_four(int4 mask) {
#ifdef __SSE2__
  return _mm_movemask_ps(float4(mask)) == 0xF;
#else
  return mask[0] && mask[1] && mask[2] && mask[3];
#endif
}

inline bool is_finite(float4 v) { return all_four(magnitude(v) <= FLT_MAX); }

// ---- Directions ----

inline GLfloat dot3(float4 a, float4 b) {
  const float4 p = a * b;
  return p[0] + p[1] + p[2];
}

inline GLfloat dot4(float4 a, float4 b) {
  const float4 p = a * b;
  return p[0] + p[1] + p[2] + p[3];
}

inline GLfloat length3(float4 v) { return std::sqrt(dot3(v, v)); }

// Slower, but rounded only once, and right even where the squares would not fit a float.
inline GLfloat exact_length3(float4 v) {
  const double x = v[0], y = v[1], z = v[2];
  return GLfloat(std::sqrt(x * x + y * y + z * z));
}

// ---- Integers and fixed point, as in numbers.h ----

inline int4 wrapping_add(int4 a, int4 b) { return int4(uint4(a) + uint4(b)); }
inline int4 wrapping_sub(int4 a, int4 b) { return int4(uint4(a) - uint4(b)); }
inline int4 wrapping_add(int4 a, int32_t b) { return int4(uint4(a) + uint32_t(b)); }
inline int4 wrapping_mul(int4 a, int32_t b) { return int4(uint4(a) * uint32_t(b)); }

inline float4 to_float(int4 v) { return __builtin_convertvector(v, float4); }

// Toward zero, for numbers that are known to fit.
inline int4 truncated(float4 v) { return __builtin_convertvector(v, int4); }

inline int4 to_int(float4 v) {
#ifdef __SSE2__
  // The instruction answers INT32_MIN for all that does not fit.
  const int4 truncated = int4(_mm_cvttps_epi32(v));
  return (truncated ^ (v >= 0x1p31f)) & int4(_mm_cmpord_ps(v, v));
#else
  return int4{to_int(v[0]), to_int(v[1]), to_int(v[2]), to_int(v[3])};
#endif
}

inline int4 float_to_fixed(float4 v) { return to_int(v * GLfloat(FIXED_ONE)); }
inline int4 fixed_ceil(int4 v) { return wrapping_add(v, FIXED_FRAC_MASK) & FIXED_INT_MASK; }

// ---- Colours ----

inline int4 widen_bytes(const GLubyte bytes[4]) {
#ifdef __SSE2__
  const auto word = load<int32_t>(bytes);
  const __m128i zero = _mm_setzero_si128();
  return int4(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero));
#else
  return int4{bytes[0], bytes[1], bytes[2], bytes[3]};
#endif
}

// Each lane limited to 0..255.
inline color_bytes saturate_to_bytes(int4 v) {
#ifdef __SSE2__
  const __m128i shorts = _mm_packs_epi32(__m128i(v), __m128i(v));
  return std::bit_cast<color_bytes>(_mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts)));
#else
  const auto byte = [](int32_t lane) { return GLubyte(clamp_to(lane, 0, 255)); };
  return {byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3])};
#endif
}

// float_to_color_byte of each lane.
inline color_bytes vertex_color_bytes(float4 color) {
#ifdef __SSE2__
  const float4 positive = keep_where(~(int4(color) >> 31), color);
  return saturate_to_bytes(int4(_mm_cvtps_epi32(at_most(positive * 256.0f, splat(255.0f)))));
#else
  return {float_to_color_byte(color[0]), float_to_color_byte(color[1]),
          float_to_color_byte(color[2]), float_to_color_byte(color[3])};
#endif
}

inline float4 color_as_floats(const GLubyte rgba[4]) {
  return to_float(widen_bytes(rgba)) * color_byte_to_float(1);
}
