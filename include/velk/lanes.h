// Four numbers worked on at once, such as the channels of a colour. Each lane gives exactly what
// the function of the same name in numbers.h gives.
#pragma once

#include <array>

#include "velk/memory.h"
#include "velk/numbers.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using float4 = GLfloat __attribute__((vector_size(16)));
using int4 = int32_t __attribute__((vector_size(16)));
using uint4 = uint32_t __attribute__((vector_size(16)));

using color_bytes = std::array<GLubyte, 4>;

// The sum is formed unsigned because signed overflow is undefined; INT32_MAX + 1 gives INT32_MIN.
inline int4 wrapping_add(int4 a, int4 b) { return int4(uint4(a) + uint4(b)); }
inline int4 wrapping_sub(int4 a, int4 b) { return int4(uint4(a) - uint4(b)); }
inline int4 wrapping_add(int4 a, int32_t b) { return int4(uint4(a) + uint32_t(b)); }
inline int4 wrapping_mul(int4 a, int32_t b) { return int4(uint4(a) * uint32_t(b)); }

inline float4 to_float(int4 v) { return __builtin_convertvector(v, float4); }

inline float4 load_float4(const GLfloat values[4]) { return load<float4>(values); }

// Looks at the sign bits alone. A true lane of a comparison is -1, so this also tells whether a
// mask has any lane set.
inline bool any_negative(int4 v) {
#ifdef __SSE2__
  return _mm_movemask_ps(__m128(v)) != 0;
#else
  return (v[0] | v[1] | v[2] | v[3]) < 0;
#endif
}

inline int4 to_int(float4 v) {
#ifdef __SSE2__
  // The instruction answers INT32_MIN for all that does not fit.
  const int4 truncated = int4(_mm_cvttps_epi32(v));
  // From 2^31 up the comparison is all ones and flips INT32_MIN to INT32_MAX, so 3e9 saturates.
  // Values too far below keep INT32_MIN, and the ordered test clears NaN lanes to 0.
  return (truncated ^ (v >= 0x1p31f)) & int4(_mm_cmpord_ps(v, v));
#else
  return int4{to_int(v[0]), to_int(v[1]), to_int(v[2]), to_int(v[3])};
#endif
}

inline int4 float_to_fixed(float4 v) { return to_int(v * GLfloat(FIXED_ONE)); }
// 2049 becomes 4096, while 2048 stays. A value above INT32_MAX - 2047 wraps to INT32_MIN.
inline int4 fixed_ceil(int4 v) { return wrapping_add(v, FIXED_FRAC_MASK) & FIXED_INT_MASK; }

inline int4 widen_bytes(const GLubyte bytes[4]) {
#ifdef __SSE2__
  const auto word = load<int32_t>(bytes);
  const __m128i zero = _mm_setzero_si128();
  // Interleaving with zeros widens without sign, so 255 stays 255.
  return int4(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero));
#else
  return int4{bytes[0], bytes[1], bytes[2], bytes[3]};
#endif
}

// Each lane limited to 0..255.
inline color_bytes saturate_to_bytes(int4 v) {
#ifdef __SSE2__
  // Both packs saturate, so nothing wraps on the way: 70000 becomes 32767, then 255, and -5
  // becomes 0.
  const __m128i shorts = _mm_packs_epi32(__m128i(v), __m128i(v));
  return std::bit_cast<color_bytes>(_mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts)));
#else
  const auto byte = [](int32_t lane) { return GLubyte(clamp_to(lane, 0, 255)); };
  return {byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3])};
#endif
}

// Goes through memcpy, so the pixel needs no alignment.
inline void store_color(GLubyte to[4], color_bytes color) { store(to, color); }
