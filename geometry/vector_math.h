// Points, directions and colours as four floats in one register. Each lane rounds as a scalar
// would.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstring>

#include "velk/lanes.h"
#include "velk/memory.h"

inline float4 load_float3(const GLfloat* from) { return float4{from[0], from[1], from[2], 0}; }
inline void store_float4(GLfloat* to, float4 v) { store(to, v); }

inline void store_float3(GLfloat* to, float4 v) {
  std::memcpy(to, &v, 2 * sizeof *to);
  to[2] = v[2];
}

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

inline bool all_lanes(int4 mask) {
#ifdef __SSE2__
  return _mm_movemask_ps(float4(mask)) == 0xF;
#else
  return mask[0] && mask[1] && mask[2] && mask[3];
#endif
}

inline bool is_finite(float4 v) { return all_lanes(magnitude(v) <= FLT_MAX); }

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
