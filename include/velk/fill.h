// Setting a run of pixels of any size to one value, at the speed of memory. The C library does the
// wide stores, so there is no vector body here.
#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "velk/memory.h"

// The C library copies with the processor's best instructions, so a long run is made of copies of
// its own start.
inline void repeat_start(unsigned char* run, std::size_t filled, std::size_t size) {
  constexpr std::size_t CACHED_BYTES = 16384;  // a block grows no further once it has this size
  for (std::size_t block = filled; filled < size; filled += block) {
    if (block < CACHED_BYTES) block = filled;
    std::memcpy(run + filled, run, std::min(block, size - filled));
  }
}

// The run need not be aligned.
template <class Pixel>
void fill_run(void* run, std::size_t count, Pixel pixel) {
  constexpr std::size_t SHORT_RUN = 128;
  auto* to = static_cast<unsigned char*>(run);
  const auto bytes = std::bit_cast<std::array<unsigned char, sizeof pixel>>(pixel);
  if (count > SHORT_RUN && std::count(bytes.begin(), bytes.end(), bytes[0]) == sizeof pixel) {
    std::memset(to, bytes[0], count * sizeof pixel);
    return;
  }
  const std::size_t start = std::min(count, SHORT_RUN);
  for (std::size_t i = 0; i < start; ++i) store(to + i * sizeof pixel, pixel);
  repeat_start(to, start * sizeof pixel, count * sizeof pixel);
}
