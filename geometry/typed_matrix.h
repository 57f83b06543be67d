// A matrix of a known form as a function on points, without the terms that the form rules out.
#pragma once

#include "geometry/matrix_math.h"

template <gl_matrix_type Type>
class typed_matrix {
 public:
  explicit typed_matrix(const gl_matrix& m)
      : m_(m), diagonal_{m[0], m[5], m[10], 0}, frustum_terms_{m[8], m[9], m[14], -1} {}

  float4 operator()(float4 v) const { return apply(v, m_.W * splat<3>(v)); }

  // For a point whose w is 1.
  float4 of_xyz(float4 v) const { return apply(v, m_.W); }

 private:
  float4 apply(float4 v, float4 translation) const {
    if constexpr (Type == MATRIX_IDENTITY) {
      return v;
    } else if constexpr (Type == MATRIX_ORTHO) {
      return diagonal_ * v + translation;
    } else if constexpr (Type == MATRIX_PERSPECTIVE) {
      return diagonal_ * v + frustum_terms_ * __builtin_shufflevector(v, v, 2, 2, 3, 2);
    } else if constexpr (Type == MATRIX_2D) {
      return xy_then_zw(m_.X * splat<0>(v) + m_.Y * splat<1>(v) + translation, v);
    } else if constexpr (Type == MATRIX_2D_NO_ROT) {
      return xy_then_zw(diagonal_ * v + translation, v);
    } else if constexpr (Type == MATRIX_3D) {
      constexpr int4 XYZ = {~0, ~0, ~0, 0};
      return float4((int4(m_.linear_part(v) + translation) & XYZ) | (int4(v) & ~XYZ));
    } else {
      return m_.linear_part(v) + translation;
    }
  }

  static float4 xy_then_zw(float4 a, float4 b) { return __builtin_shufflevector(a, b, 0, 1, 6, 7); }

  matrix_columns m_;
  float4 diagonal_, frustum_terms_;
};

// Calls `loop` with the typed_matrix for `type`, if that is among the Forms, or the general one.
template <gl_matrix_type... Forms>
void with_typed_matrix(const gl_matrix& m, gl_matrix_type type, auto loop) {
  const bool typed = ((type == Forms && (loop(typed_matrix<Forms>(m)), true)) || ...);
  if (!typed) loop(typed_matrix<MATRIX_GENERAL>(m));
}
