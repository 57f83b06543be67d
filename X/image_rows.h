// Two ways to the pixels of one row of an XImage: straight to its memory, or through Xlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "X/xlib.h"

template <class Unit>
class memory_row {
 public:
  memory_row(XImage& image, int row)
      : units_(reinterpret_cast<Unit*>(image.data + std::ptrdiff_t{row} * image.bytes_per_line)) {}

  uint32_t get(int x) const { return units_[x]; }
  void put(int x, uint32_t pixel) const { units_[x] = static_cast<Unit>(pixel); }
  Unit* address(int x) const { return units_ + x; }

 private:
  Unit* units_;
};

// For any pixel size and byte order.
class xlib_row {
 public:
  xlib_row(XImage& image, int row) : image_(&image), row_(row) {}

  uint32_t get(int x) const { return static_cast<uint32_t>(XGetPixel(image_, x, row_)); }
  void put(int x, uint32_t pixel) const { XPutPixel(image_, x, row_, pixel); }

 private:
  XImage* image_;
  int row_;
};

template <class Row>
inline constexpr bool IS_IN_MEMORY = !std::is_same_v<Row, xlib_row>;

inline constexpr int ALL_DIRECT_BITS = 8 | 16 | 32;

// Calls the template `visit` with the fastest row type that fits the image. DirectBits names the
// pixel sizes, or-ed together, that are worth code of their own to the caller.
template <int DirectBits>
void with_row_type(const XImage& image, auto visit) {
  const int bits = image.bits_per_pixel;
  const bool native = image.byte_order == NATIVE_BYTE_ORDER;
  if constexpr ((DirectBits & 32) != 0) {
    if (bits == 32 && native) return visit.template operator()<memory_row<uint32_t>>();
  }
  if constexpr ((DirectBits & 16) != 0) {
    if (bits == 16 && native) return visit.template operator()<memory_row<uint16_t>>();
  }
  if constexpr ((DirectBits & 8) != 0) {
    if (bits == 8) return visit.template operator()<memory_row<uint8_t>>();
  }
  visit.template operator()<xlib_row>();
}
