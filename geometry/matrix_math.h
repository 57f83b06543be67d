// Arithmetic on matrices, apart from any context.
#pragma once

#include <optional>

#include "velk/context.h"
#include "velk/float4.h"

// A matrix held in registers for the length of a loop.
struct matrix_columns {
  float4 X, Y, Z, W;

  explicit matrix_columns(const GLfloat m[16])
      : X(load_float4(m)), Y(load_float4(m + 4)), Z(load_float4(m + 8)), W(load_float4(m + 12)) {}
  explicit matrix_columns(const gl_matrix& m) : matrix_columns(m.data()) {}

  float4 linear_part(float4 v) const { return X * splat<0>(v) + Y * splat<1>(v) + Z * splat<2>(v); }
  float4 operator*(float4 v) const { return linear_part(v) + W * splat<3>(v); }
};

// p = a x b. p may be a, but not b.
void mult_matrix(gl_matrix& p, const gl_matrix& a, const GLfloat b[16]);

// Empty for a singular matrix.
std::optional<gl_matrix> matrix_inverse(const gl_matrix& m);

// Whether m is of the form. Most matrices are of several.
bool matrix_has_form(const gl_matrix& m, gl_matrix_type form);

// Pi is cut short on purpose: more digits would move rotated vertices and the edges of spots.
inline constexpr GLdouble RADIANS_PER_DEGREE = 3.1415926 / 180;

gl_matrix gl_rotation_matrix(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
