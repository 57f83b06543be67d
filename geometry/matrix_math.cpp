#include "geometry/matrix_math.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr GLfloat ANY = std::numeric_limits<GLfloat>::quiet_NaN();

// The elements that each form fixes, by gl_matrix_type. Each group of four is a column.
// clang-format off
constexpr gl_matrix FORMS[] = {
    // MATRIX_GENERAL
    {ANY, ANY, ANY, ANY,   ANY, ANY, ANY, ANY,   ANY, ANY, ANY, ANY,   ANY, ANY, ANY, ANY},
    IDENTITY_MATRIX,
    // MATRIX_ORTHO
    {ANY,   0,   0,   0,     0, ANY,   0,   0,     0,   0, ANY,   0,   ANY, ANY, ANY,   1},
    // MATRIX_PERSPECTIVE
    {ANY,   0,   0,   0,     0, ANY,   0,   0,   ANY, ANY, ANY,  -1,     0,   0, ANY,   0},
    // MATRIX_2D
    {ANY, ANY,   0,   0,   ANY, ANY,   0,   0,     0,   0,   1,   0,   ANY, ANY,   0,   1},
    // MATRIX_2D_NO_ROT
    {ANY,   0,   0,   0,     0, ANY,   0,   0,     0,   0,   1,   0,   ANY, ANY,   0,   1},
    // MATRIX_3D
    {ANY, ANY, ANY,   0,   ANY, ANY, ANY,   0,   ANY, ANY, ANY,   0,   ANY, ANY, ANY,   1},
};
// clang-format on

// A row of the matrix beside the same row of what becomes its inverse.
struct augmented_row {
  float4 Left, Right;
};

}  // namespace

void mult_matrix(gl_matrix& p, const gl_matrix& a, const GLfloat b[16]) {
  const matrix_columns left(a);
  for (int column = 0; column < 16; column += 4) {
    store_float4(&p[column], left * load_float4(b + column));
  }
}

std::optional<gl_matrix> matrix_inverse(const gl_matrix& m) {
  augmented_row rows[4];
  for (int r = 0; r < 4; ++r) {
    rows[r] = {float4{m[r], m[r + 4], m[r + 8], m[r + 12]}, load_float4(&IDENTITY_MATRIX[4 * r])};
  }

  // Gaussian elimination. The largest pivot keeps the rounding errors small.
  for (int c = 0; c < 4; ++c) {
    for (int r = 3; r > c; --r) {
      if (std::fabs(rows[r].Left[c]) > std::fabs(rows[r - 1].Left[c])) {
        std::swap(rows[r], rows[r - 1]);
      }
    }
    if (rows[c].Left[c] == 0) return std::nullopt;
    for (int r = c + 1; r < 4; ++r) {
      const GLfloat factor = rows[r].Left[c] / rows[c].Left[c];
      rows[r].Left -= factor * rows[c].Left;
      rows[r].Right -= factor * rows[c].Right;
    }
  }

  // Back substitution, which finishes the rows from the bottom up.
  gl_matrix inverse;
  for (int c = 3; c >= 0; --c) {
    const float4 finished = rows[c].Right * (1 / rows[c].Left[c]);
    for (int r = 0; r < c; ++r) rows[r].Right -= rows[r].Left[c] * finished;
    for (int j = 0; j < 4; ++j) inverse[4 * j + c] = finished[j];
  }
  return inverse;
}

bool matrix_has_form(const gl_matrix& m, gl_matrix_type form) {
  for (int column = 0; column < 16; column += 4) {
    const float4 wanted = load_float4(&FORMS[form][column]);
    // NOLINTNEXTLINE(misc-redundant-expression): ANY is a NaN, which alone differs from itself.
    const int4 is_free = wanted != wanted;
    if (!all_four(is_free | (load_float4(&m[column]) == wanted))) return false;
  }
  return true;
}

gl_matrix gl_rotation_matrix(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  const GLfloat length = exact_length3(float4{x, y, z, 0});
  if (length == 0) return IDENTITY_MATRIX;
  x /= length;
  y /= length;
  z /= length;
  const auto s = GLfloat(std::sin(angle * RADIANS_PER_DEGREE));
  const auto c = GLfloat(std::cos(angle * RADIANS_PER_DEGREE));
  const GLfloat k = 1 - c;
  // clang-format off
  return {x * x * k + c,     x * y * k + z * s, x * z * k - y * s, 0,
          x * y * k - z * s, y * y * k + c,     y * z * k + x * s, 0,
          x * z * k + y * s, y * z * k - x * s, z * z * k + c,     0,
          0,                 0,                 0,                 1};
  // clang-format on
}
