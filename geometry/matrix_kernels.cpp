/*
 * Carries runs of points, texture coordinates and normals through 4 x 4 matrices stored by
 * columns. The point and texture functions that take a context share one path: a small lambda
 * fetches input i, and transform_run loops over it with a multiplication suited to the matrix's
 * recorded type. That type is taken from the context as it stands, so the matrix must have been
 * analysed before the call. The gl_xform functions are given a bare matrix and look at its
 * elements instead.
 */
#include "geometry/matrix_kernels.h"

#include <cmath>

#include "geometry/typed_matrix.h"
#include "velk/upcalls.h"

namespace {

// `point(i)` fetches the i-th input. Size 3 promises that its w is 1.
template <int Size>
void transform_run(const gl_matrix& m, gl_matrix_type type, GLuint n, auto point,
                   GLfloat out[][4]) {
  // The lambda is generic, so its loop is instantiated for the matrix class it is handed, and
  // nothing is chosen by type at each point.
  with_typed_matrix<MATRIX_3D, MATRIX_IDENTITY, MATRIX_2D_NO_ROT, MATRIX_2D>(
      m, type, [&](const auto matrix) {
        for (size_t i = 0; i < n; ++i) {
          // The input is fetched by value before the row is stored, which lets transform_texcoords
          // pass one array as both input and output.
          store_float4(out[i], Size == 3 ? matrix.of_xyz(point(i)) : matrix(point(i)));
        }
      });
}

template <int Size>
void to_eye_space(const gl_context* ctx, GLuint n, auto point, GLfloat out[][4]) {
  transform_run<Size>(ctx->ModelViewMatrix, ctx->ModelViewMatrixType, n, point, out);
}

auto rows_of(const GLfloat in[][4]) {
  return [in](size_t i) { return load_float4(in[i]); };
}

template <int Size>
auto client_points(const GLfloat* in, GLuint stride) {
  return [in, stride](size_t i) {
    // The stride counts bytes, so the step is made on a byte pointer: with a stride of 20, point 3
    // starts 60 bytes in.
    const auto* bytes = reinterpret_cast<const GLubyte*>(in) + i * stride;
    if constexpr (Size == 4) return load<float4>(bytes);
    // Three single loads, because loading four floats at once would read past the end of the
    // client's array at its last point.
    const auto component = [bytes](int c) { return load<GLfloat>(bytes + c * sizeof(GLfloat)); };
    return float4{component(0), component(1), component(2), 1};
  };
}

// True when the bottom row is 0 0 0 1, so that w comes through unchanged.
bool is_affine(const GLfloat m[16]) { return m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1; }

// For normals whose squared length leaves the range of a float.
[[gnu::cold]] float4 extreme_unit_normal(float4 normal) {
  constexpr GLdouble SHORTEST_NORMAL = 1e-30;
  // Doubles have room for the squares: 1e30 squares to 1e60, which a float cannot hold.
  const GLdouble x = normal[0], y = normal[1], z = normal[2];
  const GLdouble length = std::sqrt(x * x + y * y + z * z);
  if (length <= SHORTEST_NORMAL) return normal;
  return float4{GLfloat(x / length), GLfloat(y / length), GLfloat(z / length), 0};
}

float4 unit_normal(float4 normal) {
  const GLfloat squared = dot3(normal, normal);
  // A component of 1e-25 would square to 0 in a float, and the division below would then give
  // infinity. A NaN fails both tests and stays a NaN.
  if (squared < FLT_MIN || squared > FLT_MAX) return extreme_unit_normal(normal);
  return normal / std::sqrt(squared);
}

// `adjust` gives each transformed normal its length.
void transform_normals(GLuint n, GLfloat out[][3], const GLfloat m[16], const GLfloat in[][3],
                       auto adjust) {
  // Each of these is a row of the 3 x 3 part, so the sum below is the normal as a row vector times
  // m: its x is m[0] * x + m[1] * y + m[2] * z. With the inverse modelview as m, this keeps
  // normals perpendicular to their surface.
  const float4 by_x = {m[0], m[4], m[8]}, by_y = {m[1], m[5], m[9]}, by_z = {m[2], m[6], m[10]};
  for (size_t i = 0; i < n; ++i) {
    store_float3(out[i], adjust(by_x * in[i][0] + by_y * in[i][1] + by_z * in[i][2]));
  }
}

}  // namespace

void transform_points3(const gl_context* ctx, GLuint n, const GLfloat in[][4], GLfloat out[][4]) {
  to_eye_space<3>(ctx, n, rows_of(in), out);
}

void transform_points4(const gl_context* ctx, GLuint n, const GLfloat in[][4], GLfloat out[][4]) {
  to_eye_space<4>(ctx, n, rows_of(in), out);
}

void gl_transform_points3(gl_context* ctx, GLuint n, GLuint stride, const GLfloat* in,
                          GLfloat out[][4]) {
  to_eye_space<3>(ctx, n, client_points<3>(in, stride), out);
}

void gl_transform_points4(gl_context* ctx, GLuint n, GLuint stride, const GLfloat* in,
                          GLfloat out[][4]) {
  to_eye_space<4>(ctx, n, client_points<4>(in, stride), out);
}

void transform_texcoords(const gl_context* ctx, GLuint n, GLfloat texcoord[][4], GLuint unit) {
  transform_run<4>(ctx->TextureMatrix[unit], ctx->TextureMatrixType[unit], n, rows_of(texcoord),
                   texcoord);
}

void gl_xform_points_3fv(GLuint n, GLfloat out[][4], const GLfloat m[16], const GLfloat in[][3]) {
  const matrix_columns matrix(m);
  const bool affine = is_affine(m);
  for (size_t i = 0; i < n; ++i) {
    store_float4(out[i],
                 matrix.X * in[i][0] + matrix.Y * in[i][1] + matrix.Z * in[i][2] + matrix.W);
    // The sum for w contains 0 * x, which is NaN for an infinite x; the known result is written
    // over it.
    if (affine) out[i][3] = 1;
  }
}

void gl_xform_points_4fv(GLuint n, GLfloat out[][4], const GLfloat m[16], const GLfloat in[][4]) {
  const matrix_columns matrix(m);
  const bool affine = is_affine(m);
  // Without a translation in x and y, W adds nothing to those lanes, and the mask keeps out the
  // NaN that 0 times an infinite w would give.
  const GLint moves_xy = m[12] == 0 && m[13] == 0 ? 0 : ~0;
  const int4 takes_w = {moves_xy, moves_xy, ~0, ~0};
  for (size_t i = 0; i < n; ++i) {
    const float4 v = load_float4(in[i]);
    store_float4(out[i], matrix.linear_part(v) + keep_where(takes_w, matrix.W * splat<3>(v)));
    if (affine) out[i][3] = v[3];
  }
}

void gl_xform_normals_3fv(GLuint n, GLfloat out[][3], const GLfloat m[16], const GLfloat in[][3],
                          GLboolean normalize, GLboolean rescale) {
  if (!normalize && !rescale) return transform_normals(n, out, m, in, [](float4 v) { return v; });

  // Under a modelview that scales evenly by 2, this row of the inverse has length 0.5, so the
  // factor is 2 and unit normals come out as unit normals. A row of length 0 leaves the factor at
  // 1.
  const GLfloat unit = rescale ? length3(float4{m[2], m[6], m[10]}) : 1;
  const GLfloat factor = unit == 0 ? 1 : 1 / unit;
  if (normalize) {
    transform_normals(n, out, m, in, [factor](float4 v) { return unit_normal(v * factor); });
  } else {
    transform_normals(n, out, m, in, [factor](float4 v) { return v * factor; });
  }
}

void gl_transform_vector(GLfloat out[4], const GLfloat in[4], const GLfloat m[16]) {
  // Here the vector is a row, so each result is its dot product with a column of m. Everything is
  // loaded before the store, so out may be in.
  const float4 row = load_float4(in);
  const matrix_columns matrix(m);
  store_float4(out, float4{dot4(row, matrix.X), dot4(row, matrix.Y), dot4(row, matrix.Z),
                           dot4(row, matrix.W)});
}
