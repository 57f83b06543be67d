// Mapping points between object and window coordinates. Matrices are column-major.
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Row i of a column-major matrix is every fourth element from i. The output must not overlap the
// input, which is still read after the first element is written.
void glu_matrix_apply(GLdouble out[4], const GLdouble m[16], const GLdouble in[4]) {
  for (int i = 0; i < 4; ++i) {
    out[i] = m[i] * in[0] + m[4 + i] * in[1] + m[8 + i] * in[2] + m[12 + i] * in[3];
  }
}

// The product may be one of the factors.
void glu_matrix_product(GLdouble product[16], const GLdouble a[16], const GLdouble b[16]) {
  GLdouble columns[16];
  // Each column of the product is a applied to that column of b, so the product applies b first
  // and then a.
  for (int j = 0; j < 4; ++j) glu_matrix_apply(columns + 4 * j, a, b + 4 * j);
  std::copy_n(columns, 16, product);
}

// The rows of a matrix, each followed by its row of what will become the inverse.
using augmented_matrix = std::array<std::array<GLdouble, 8>, 4>;

// Gaussian elimination with partial pivoting. False when the matrix is singular.
bool make_upper_triangular(augmented_matrix& rows) {
  for (int p = 0; p < 4; ++p) {
    // Neighbouring rows are swapped from the bottom up, which carries the largest entry of the
    // column to row p. A column of 1, 5, 3, 2 becomes 5, 1, 3, 2.
    for (int r = 3; r > p; --r) {
      if (std::fabs(rows[r][p]) > std::fabs(rows[r - 1][p])) std::swap(rows[r], rows[r - 1]);
    }
    if (rows[p][p] == 0) return false;

    for (int r = p + 1; r < 4; ++r) {
      const GLdouble multiplier = rows[r][p] / rows[p][p];
      // Starts right of the pivot, so old values stay below the diagonal. That is harmless because
      // substitute_back reads only the diagonal and what lies above it.
      for (int j = p + 1; j < 8; ++j) {
        if (j < 4 || rows[p][j] != 0) rows[r][j] -= multiplier * rows[p][j];
      }
    }
  }
  return true;
}

// Needs the nonzero pivots that make_upper_triangular ensures. Working upwards, each finished row
// is subtracted from those above; only the right half is updated, as the left is not read again.
void substitute_back(augmented_matrix& rows) {
  for (int p = 3; p >= 0; --p) {
    const GLdouble reciprocal = 1 / rows[p][p];
    for (int j = 4; j < 8; ++j) {
      rows[p][j] *= reciprocal;
      for (int r = 0; r < p; ++r) rows[r][j] -= rows[p][j] * rows[r][p];
    }
  }
}

// False, with nothing written, when the matrix is singular.
bool glu_matrix_invert(const GLdouble m[16], GLdouble out[16]) {
  augmented_matrix rows{};
  for (int r = 0; r < 4; ++r) {
    // Transposes from column-major storage into rows; the results are transposed back at the end.
    for (int c = 0; c < 4; ++c) rows[r][c] = m[4 * c + r];
    rows[r][4 + r] = 1;
  }
  if (!make_upper_triangular(rows)) return false;
  substitute_back(rows);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out[4 * c + r] = rows[r][4 + c];
  }
  return true;
}

}  // namespace

GLint gluProject(GLdouble objX, GLdouble objY, GLdouble objZ, const GLdouble model[16],
                 const GLdouble proj[16], const GLint viewport[4], GLdouble* winX, GLdouble* winY,
                 GLdouble* winZ) {
  const GLdouble object[4] = {objX, objY, objZ, 1};
  GLdouble eye[4], clip[4];
  glu_matrix_apply(eye, model, object);
  glu_matrix_apply(clip, proj, eye);
  // The outputs stay unwritten in this case. Otherwise -1 to 1 is mapped onto the viewport: 0 in a
  // viewport 640 wide that starts at 0 lands at 320. Depth maps to 0 to 1.
  if (clip[3] == 0) return GL_FALSE;

  *winX = viewport[0] + (1 + clip[0] / clip[3]) * viewport[2] * 0.5;
  *winY = viewport[1] + (1 + clip[1] / clip[3]) * viewport[3] * 0.5;
  *winZ = (1 + clip[2] / clip[3]) * 0.5;
  return GL_TRUE;
}

GLint gluUnProject(GLdouble winX, GLdouble winY, GLdouble winZ, const GLdouble model[16],
                   const GLdouble proj[16], const GLint viewport[4], GLdouble* objX, GLdouble* objY,
                   GLdouble* objZ) {
  if (viewport[2] == 0 || viewport[3] == 0) return GL_FALSE;

  GLdouble forward[16], inverse[16];
  // Projection times model takes object to clip coordinates in one step, so a single inverse
  // undoes both.
  glu_matrix_product(forward, proj, model);
  if (!glu_matrix_invert(forward, inverse)) return GL_FALSE;

  // Reverses the mapping in gluProject: 320 in a viewport 640 wide from 0 gives 0 again.
  const GLdouble device[4] = {(winX - viewport[0]) * 2 / viewport[2] - 1,
                              (winY - viewport[1]) * 2 / viewport[3] - 1, 2 * winZ - 1, 1};
  GLdouble object[4];
  glu_matrix_apply(object, inverse, device);
  // A result with w of 0 has no finite position, so the outputs are left alone.
  if (object[3] == 0) return GL_FALSE;

  *objX = object[0] / object[3];
  *objY = object[1] / object[3];
  *objZ = object[2] / object[3];
  return GL_TRUE;
}
