// Adds double precision to wide_lanes.h. A register holds only half of the N pixels.
#pragma once

#include <type_traits>

#include "velk/wide_lanes.h"

// The first N / 2 pixels, then the others.
template <int N>
struct double_lanes {
  typedef GLdouble half __attribute__((vector_size(4 * N)));
  typedef uint64_t half_bits __attribute__((vector_size(4 * N)));

  VELK_LANES half& operator[](int which) { return halves[which]; }
  VELK_LANES const half& operator[](int which) const { return halves[which]; }

  half halves[2];
};

template <int N>
using f64_half = typename double_lanes<N>::half;
template <int N>
using u64_half = typename double_lanes<N>::half_bits;

// From floats or signed integers.
template <class Vector>
VELK_LANES inline double_lanes<LANES_OF<Vector>> to_doubles(Vector v) {
  using machine = registers<sizeof v>;
  double_lanes<LANES_OF<Vector>> doubles;
  if constexpr (std::is_same_v<Vector, f32<LANES_OF<Vector>>>) {
    machine::widen(doubles.halves, v);
  } else {
    machine::widen(doubles.halves, typename machine::reg(v));
  }
  return doubles;
}

template <int N>
VELK_LANES inline f32<N> to_floats(const double_lanes<N>& doubles) {
  f32<N> floats;
  registers<4 * N>::narrow(floats, doubles.halves);
  return floats;
}

// Rounds toward zero. Each value must fit.
template <int N>
VELK_LANES inline i32<N> to_ints(const double_lanes<N>& doubles) {
  typename registers<4 * N>::reg ints;
  registers<4 * N>::narrow(ints, doubles.halves);
  return i32<N>(ints);
}
