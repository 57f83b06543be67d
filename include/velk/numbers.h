// Fixed point, clamps, and the conversions between one float and one integer. All are total: NaN
// and values out of range have a defined result.
#pragma once

#include <GL/gl.h>

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#ifdef __SSE2__
#include <xmmintrin.h>
#endif

// NaN gives `low`.
template <class T>
constexpr T clamp_to(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value > low ? (value < high ? value : high) : low;
}

template <std::floating_point F>
constexpr F clamp01(F value) {
  return clamp_to(value, F(0), F(1));
}

// Rounds toward zero and saturates at the limits of Int. NaN gives 0.
template <std::integral Int, std::floating_point F>
constexpr Int truncate_to(F value) {
  using limits = std::numeric_limits<Int>;
  constexpr F beyond = F(limits::max() / 2 + 1) * 2;  // a power of two, so exact
  if (value > F(limits::min()) && value < beyond) [[likely]] {
    return static_cast<Int>(value);
  }
  return value > 0 ? limits::max() : value < 0 ? limits::min() : 0;
}

constexpr GLint to_int(GLdouble value) { return truncate_to<GLint>(value); }

constexpr GLint to_int(GLfloat value) {
#ifdef __SSE2__
  // The instruction answers INT32_MIN for all that does not fit, which spares two comparisons.
  if (!std::is_constant_evaluated()) {
    if (const GLint truncated = _mm_cvttss_si32(_mm_set_ss(value)); truncated != INT32_MIN)
        [[likely]] {
      return truncated;
    }
  }
#endif
  return truncate_to<GLint>(value);
}

constexpr GLint floor_to_int(GLfloat value) {
  const GLint truncated = to_int(value);
  return truncated - (GLfloat(truncated) > value && truncated != INT32_MIN);
}

// For colour indexes and names: a negative value wraps, so -2.9 gives the bits of -2.
constexpr GLuint to_index(std::floating_point auto value) {
  return static_cast<GLuint>(truncate_to<int64_t>(value));
}

// For an enumerant that came through a float parameter.
constexpr GLenum to_enum(GLfloat value) { return static_cast<GLenum>(to_int(value)); }

constexpr GLint saturate_to_int(int64_t value) {
  return static_cast<GLint>(clamp_to(value, INT32_MIN, INT32_MAX));
}

// A write mask at work: the bits of `fresh` where `bits` is set, those of `old` elsewhere.
template <std::unsigned_integral T>
constexpr T merge_bits(T bits, T fresh, T old) {
  return static_cast<T>((fresh & bits) | (old & ~bits));
}

// ---- Colours ----

// Vertex colours: x * 256 rounded to nearest, so 0.5 gives 128. Adding 2^15 leaves just that in
// the low byte of the sum.
constexpr GLubyte float_to_color_byte(GLfloat x) {
  const auto bits = std::bit_cast<uint32_t>(x);
  if (bits < 0x3F7F0000) return static_cast<GLubyte>(std::bit_cast<uint32_t>(x + 32768.0f));
  return bits >> 31 ? 0 : 255;
}

// Clear colours and pixel rectangles: x * 255 truncated, so 0.5 gives 127.
constexpr GLubyte truncate_color(GLfloat x) { return static_cast<GLubyte>(clamp01(x) * 255.0f); }

// For a value that is on the scale of a byte already. Truncates.
constexpr GLubyte clamp_to_byte(std::floating_point auto x) {
  return static_cast<GLubyte>(clamp_to(x, 0, 255));
}

constexpr GLfloat color_byte_to_float(GLubyte c) { return c * (1.0f / 255.0f); }

// The integer form of a queried colour or normal: 1.0 gives the largest integer.
constexpr GLint color_to_int(GLfloat x) { return to_int(x * 2147483647.0); }

// A colour or normal component as a float: c / (2^n - 1) when unsigned, (2c + 1) / (2^n - 1) when
// signed. The divisor is a single-precision multiplier, and the product is rounded only once.
template <class T>
constexpr GLfloat normalized(T c) {
  if constexpr (std::floating_point<T>) {
    return static_cast<GLfloat>(c);
  } else {
    constexpr GLfloat scale = 1.0f / GLfloat(std::numeric_limits<std::make_unsigned_t<T>>::max());
    using exact = std::conditional_t<(sizeof(T) < 4), GLfloat, GLdouble>;
    const exact value = std::is_signed_v<T> ? 2 * exact(c) + 1 : exact(c);
    return static_cast<GLfloat>(value * scale);
  }
}

// A colour or depth in [0, 1] as a client's component. The product is formed in double precision,
// where rounding never carries it across an integer.
template <class T>
constexpr T unit_to(GLfloat x) {
  if constexpr (std::floating_point<T>) {
    return x;
  } else if constexpr (std::is_signed_v<T> && sizeof(T) < 4) {
    return static_cast<T>((unit_to<std::make_unsigned_t<T>>(x) - 1) / 2);
  } else {
    return static_cast<T>(GLdouble(clamp01(x)) * std::numeric_limits<T>::max());
  }
}

// ---- Fixed point ----

using GLfixed = int32_t;

inline constexpr int FIXED_SHIFT = 11;
inline constexpr GLfixed FIXED_ONE = 1 << FIXED_SHIFT;
inline constexpr GLfixed FIXED_HALF = FIXED_ONE / 2;
inline constexpr GLfixed FIXED_FRAC_MASK = FIXED_ONE - 1;
inline constexpr GLfixed FIXED_INT_MASK = ~FIXED_FRAC_MASK;

constexpr int32_t wrapping_add(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
constexpr int32_t wrapping_sub(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
constexpr int32_t wrapping_mul(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }

constexpr GLfixed float_to_fixed(std::floating_point auto x) { return to_int(x * FIXED_ONE); }
constexpr GLfixed int_to_fixed(GLint i) { return wrapping_mul(i, FIXED_ONE); }
constexpr GLint fixed_to_int(GLfixed x) { return x >> FIXED_SHIFT; }
