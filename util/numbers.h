// The float-to-integer conversion of velkutil, defined for NaN and for values out of range.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace glu {

// Rounds toward zero and saturates at the limits of Int. NaN gives 0.
template <std::integral Int>
Int truncate_to(double value) {
  using limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(limits::min())) return limits::min();
  if (value >= static_cast<double>(limits::max())) return limits::max();
  return static_cast<Int>(value);
}

}  // namespace glu
