// The instructions behind wide_lanes.h and wide_doubles.h that vector operators cannot spell, for
// each register size. No other file needs them.
//
// The AVX2 ones cannot be forced inline into a body that is not yet compiled for AVX2, and wide
// vectors must not cross that border by value. So each works in place on its first argument.
#pragma once

#include <cstddef>
#include <cstdint>

#include "velk/memory.h"

// Gives each register size, in bytes, its own set of SSE2 or AVX2 instructions, so that a template
// on N reaches the right ones through registers<4 * N>. The functions keep no state: the helpers
// of wide_lanes.h copy a vector into a reg, let the function overwrite it, and convert the result
// back. Only the 32-byte set can shuffle bytes, so callers must test for eight lanes first.
// Elsewhere than on x86-64 the template stays undefined, and using it does not compile.
template <std::size_t Bytes>
struct registers;

#ifdef __x86_64__
#include <immintrin.h>

template <>
struct registers<16> {
  using reg = __m128i;

  // Fills only the low 16 bits, which is why all_lanes shifts its expected value by the register
  // size.
  static void top_bits(uint32_t& bits, const reg& a) { bits = _mm_movemask_epi8(a); }
  static void pack_shorts(reg& a, const reg& b) { a = _mm_packs_epi32(a, b); }
  static void pack_bytes(reg& a, const reg& b) { a = _mm_packus_epi16(a, b); }
  static void multiply_pairs(reg& a, const reg& b) { a = _mm_madd_epi16(a, b); }

  static void widen(__m128d to[2], const __m128& a) {
    to[0] = _mm_cvtps_pd(a);
    // The conversion reads only the two low floats, so the upper two are moved down first.
    to[1] = _mm_cvtps_pd(_mm_movehl_ps(a, a));
  }
  static void widen(__m128d to[2], const reg& a) {
    to[0] = _mm_cvtepi32_pd(a);
    to[1] = _mm_cvtepi32_pd(_mm_unpackhi_epi64(a, a));
  }
  static void narrow(__m128& a, const __m128d from[2]) {
    a = _mm_movelh_ps(_mm_cvtpd_ps(from[0]), _mm_cvtpd_ps(from[1]));
  }
  static void narrow(reg& a, const __m128d from[2]) {
    a = _mm_unpacklo_epi64(_mm_cvttpd_epi32(from[0]), _mm_cvttpd_epi32(from[1]));
  }

  static void load_shorts(reg& a, const void* from) {
    // Interleaving with zeros puts each short in the low half of its lane, which widens it without
    // sign. Just 8 bytes are read, so a row may end right after them.
    a = _mm_unpacklo_epi16(_mm_cvtsi64_si128(load<int64_t>(from)), reg{});
  }
  static void load_bytes(reg& a, const void* from) {
    a = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(load<int32_t>(from)), reg{}), reg{});
  }
  static void store_shorts(void* to, const reg& a) {
    // For example 65535 becomes -1, which packs to the bits 0xFFFF; unextended it would saturate
    // to 32767.
    const reg extended =
        _mm_srai_epi32(_mm_slli_epi32(a, 16), 16);  // SSE2 packs only signed values
    store(to, _mm_cvtsi128_si64(_mm_packs_epi32(extended, extended)));
  }
  static void store_bytes(void* to, const reg& a) {
    // Lanes from 0 to 255 pass the signed pack unchanged. Of the doubled result only the low four
    // bytes are stored.
    const reg shorts = _mm_packs_epi32(a, a);
    store(to, _mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts)));
  }
};

#define VELK_AVX2 __attribute__((target("avx2")))

template <>
struct registers<32> {
  using reg = __m256i;

  VELK_AVX2 static void top_bits(uint32_t& bits, const reg& a) { bits = _mm256_movemask_epi8(a); }
  VELK_AVX2 static void pack_shorts(reg& a, const reg& b) { a = _mm256_packs_epi32(a, b); }
  VELK_AVX2 static void pack_bytes(reg& a, const reg& b) { a = _mm256_packus_epi16(a, b); }
  VELK_AVX2 static void multiply_pairs(reg& a, const reg& b) { a = _mm256_madd_epi16(a, b); }

  VELK_AVX2 static void pick_bytes(reg& a, const reg& b) { a = _mm256_shuffle_epi8(a, b); }

  VELK_AVX2 static void widen(__m256d to[2], const __m256& a) {
    to[0] = _mm256_cvtps_pd(_mm256_castps256_ps128(a));
    to[1] = _mm256_cvtps_pd(_mm256_extractf128_ps(a, 1));
  }
  VELK_AVX2 static void widen(__m256d to[2], const reg& a) {
    to[0] = _mm256_cvtepi32_pd(_mm256_castsi256_si128(a));
    to[1] = _mm256_cvtepi32_pd(_mm256_extracti128_si256(a, 1));
  }
  VELK_AVX2 static void narrow(__m256& a, const __m256d from[2]) {
    // The intrinsic takes the upper half first, hence from[1] before from[0].
    a = _mm256_set_m128(_mm256_cvtpd_ps(from[1]), _mm256_cvtpd_ps(from[0]));
  }
  VELK_AVX2 static void narrow(reg& a, const __m256d from[2]) {
    a = _mm256_set_m128i(_mm256_cvttpd_epi32(from[1]), _mm256_cvttpd_epi32(from[0]));
  }

  VELK_AVX2 static void load_shorts(reg& a, const void* from) {
    a = _mm256_cvtepu16_epi32(_mm_loadu_si128(static_cast<const __m128i*>(from)));
  }
  VELK_AVX2 static void load_bytes(reg& a, const void* from) {
    a = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(load<int64_t>(from)));
  }
  VELK_AVX2 static void store_shorts(void* to, const reg& a) {
    // This pack saturates to the unsigned range, so 65535 needs no sign extension here. Packing
    // the two halves as separate 16-byte registers keeps the pixels in order.
    store(to, _mm_packus_epi32(_mm256_castsi256_si128(a), _mm256_extracti128_si256(a, 1)));
  }
  VELK_AVX2 static void store_bytes(void* to, const reg& a) {
    const __m128i shorts =
        _mm_packs_epi32(_mm256_castsi256_si128(a), _mm256_extracti128_si256(a, 1));
    store(to, _mm_cvtsi128_si64(_mm_packus_epi16(shorts, shorts)));
  }
};
#endif
