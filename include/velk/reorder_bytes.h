// The vector body of every loop that only moves the bytes of pixels into another order or size.
#pragma once

#include <algorithm>
#include <array>

#include "velk/wide_loops.h"

// What to do to four pixels at once. A pixel has at most four bytes.
struct byte_shuffle {
  // The source for a byte that the pixel read does not have.
  static constexpr int constant(GLubyte value) { return ~int{value}; }

  // sources[k] is the byte of the pixel read that becomes byte k of the pixel written.
  constexpr byte_shuffle(int read_size, int written_size, std::array<int, 4> sources)
      : from_size(read_size), to_size(written_size) {
    for (int pixel = 0, at = 0; pixel < 4; ++pixel) {
      for (int k = 0; k < written_size; ++k, ++at) {
        picks[at] = static_cast<int8_t>(sources[k] < 0 ? -1 : pixel * read_size + sources[k]);
        set_bits[at] = static_cast<uint8_t>(sources[k] < 0 ? ~sources[k] : 0);
      }
    }
  }

  std::size_t from_size, to_size;
  int8_t picks[16] = {};  // a negative one gives zero
  uint8_t set_bits[16] = {};
};

// Returns how many leading pixels are finished. Those that follow, up to n, may hold anything.
inline GLuint wide_reorder_bytes(GLuint n, const void* from, void* to, const byte_shuffle& how) {
  constexpr GLuint SHORTEST_ROW = 16;
  if (n < SHORTEST_ROW) return 0;
  return with_lanes([=, &how]<int N>(lanes<N>) VELK_LANES {
    GLuint i = 0;
    // The baseline has no byte shuffle.
    if constexpr (N == 8) {
      using half = u8x4<N / 2>;
      const auto picks = u8x4<N>(repeat_quad<N>(load_lanes<u32<4>>(how.picks)));
      const auto set_bits = u8x4<N>(repeat_quad<N>(load_lanes<u32<4>>(how.set_bits)));
      const std::size_t from_step = 4 * how.from_size, to_step = 4 * how.to_size;
      auto* in = static_cast<const GLubyte*>(from);
      auto* out = static_cast<GLubyte*>(to);
      // Each four pixels are read and written as 16 bytes, which must not reach past the row.
      const GLuint smaller = std::min(how.from_size, how.to_size);
      const GLuint reach = 4 + (sizeof(half) + smaller - 1) / smaller;
      for (; i + reach <= n; i += N, in += 2 * from_step, out += 2 * to_step) {
        const auto read = __builtin_shufflevector(
            load_lanes<u32<4>>(in), load_lanes<u32<4>>(in + from_step), 0, 1, 2, 3, 4, 5, 6, 7);
        const auto written = u32<N>(pick_bytes(u8x4<N>(read), picks) | set_bits);
        store_lanes(out, __builtin_shufflevector(written, written, 0, 1, 2, 3));
        store_lanes(out + to_step, __builtin_shufflevector(written, written, 4, 5, 6, 7));
      }
    }
    return i;
  });
}
