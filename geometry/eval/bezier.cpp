// Sums are formed in double precision, and rounded to single precision after every step.

#include "geometry/eval/bezier.h"

#include <algorithm>
#include <cmath>

namespace {

// A shorter cross product is left as it is.
constexpr GLfloat MIN_NORMAL_LENGTH = 0.0001f;

// A place on the unit interval, as the weights of its two ends.
struct unit_parameter {
  double t, s;

  unit_parameter(double u, double first, double last)
      : t(GLfloat((u - first) / (last - first))), s(GLfloat(1 - t)) {}

  double mix(double a, double b) const { return s * a + t * b; }
};

// The Bernstein form by Horner's scheme. The control points lie `stride` floats apart.
void bezier_curve_eval(const GLfloat* points, GLuint stride, GLuint order, GLuint dim,
                       unit_parameter at, GLfloat* out) {
  std::copy_n(points, dim, out);
  GLuint binomial = 1;
  double power = 1;
  for (GLuint i = 1; i < order; ++i) {
    binomial = binomial * (order - i) / i;
    power *= at.t;
    const double weight = binomial * power;
    for (GLuint k = 0; k < dim; ++k) {
      out[k] = GLfloat(at.s * out[k] + weight * points[i * stride + k]);
    }
  }
}

// Reduces the direction with fewer points first, which leaves a curve in the other.
void bezier_surface_eval(const gl_2d_map& map, GLuint dim, unit_parameter u, unit_parameter v,
                         GLfloat* out) {
  const GLuint row = map.Vorder * dim;
  GLfloat curve[MAX_MAP1_FLOATS];
  if (map.Uorder >= map.Vorder) {
    for (GLint i = 0; i < map.Uorder; ++i) {
      bezier_curve_eval(map.Points + i * row, dim, map.Vorder, dim, v, curve + i * dim);
    }
    bezier_curve_eval(curve, dim, map.Uorder, dim, u, out);
  } else {
    for (GLint j = 0; j < map.Vorder; ++j) {
      bezier_curve_eval(map.Points + j * dim, row, map.Uorder, dim, u, curve + j * dim);
    }
    bezier_curve_eval(curve, dim, map.Vorder, dim, v, out);
  }
}

// De Casteljau's steps, in place, on `order` points of `width` floats, until two points are left.
void reduce_to_segment(GLfloat* points, GLuint order, GLuint width, unit_parameter at) {
  for (; order > 2; --order) {
    const size_t floats = (order - 1) * width;
    for (size_t k = 0; k < floats; ++k) points[k] = GLfloat(at.mix(points[k], points[k + width]));
  }
}

// Needs two points in each direction. The derivatives are not multiplied by the degrees.
void bezier_surface_eval_derivs(const gl_2d_map& map, GLuint dim, unit_parameter u,
                                unit_parameter v, GLfloat* out, GLfloat* du, GLfloat* dv) {
  const GLuint row = map.Vorder * dim;
  GLfloat net[MAX_MAP2_FLOATS];
  std::copy_n(map.Points, map.Uorder * row, net);
  reduce_to_segment(net, map.Uorder, row, u);
  reduce_to_segment(net, map.Vorder, dim, v);
  reduce_to_segment(net + row, map.Vorder, dim, v);

  for (GLuint k = 0; k < dim; ++k) {
    const double p00 = net[k], p01 = net[dim + k], p10 = net[row + k], p11 = net[row + dim + k];
    out[k] = GLfloat(u.mix(v.mix(p00, p01), v.mix(p10, p11)));
    du[k] = GLfloat(v.mix(p10 - p00, p11 - p01));
    dv[k] = GLfloat(u.mix(p01 - p00, p11 - p10));
  }
}

void unit_cross_product(const GLfloat a[3], const GLfloat b[3], GLfloat out[3]) {
  const double n[3] = {double(a[1]) * b[2] - double(a[2]) * b[1],
                       double(a[2]) * b[0] - double(a[0]) * b[2],
                       double(a[0]) * b[1] - double(a[1]) * b[0]};
  const auto length = GLfloat(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]));
  const double scale = length > MIN_NORMAL_LENGTH ? 1.0 / length : 1.0;
  for (int k = 0; k < 3; ++k) out[k] = GLfloat(n[k] * scale);
}

}  // namespace

void evaluate_curve(const gl_1d_map& map, GLuint dim, GLfloat u, GLfloat* out) {
  bezier_curve_eval(map.Points, dim, map.Order, dim, {u, map.U1, map.U2}, out);
}

void evaluate_surface(const gl_2d_map& map, GLuint dim, GLfloat u, GLfloat v, GLfloat* out) {
  bezier_surface_eval(map, dim, {u, map.U1, map.U2}, {v, map.V1, map.V2}, out);
}

void evaluate_surface_and_normal(const gl_2d_map& map, GLuint dim, GLfloat u, GLfloat v,
                                 GLfloat* out, GLfloat normal[3]) {
  GLfloat du[4] = {}, dv[4] = {};
  if (map.Uorder > 1 && map.Vorder > 1) {
    bezier_surface_eval_derivs(map, dim, {u, map.U1, map.U2}, {v, map.V1, map.V2}, out, du, dv);
  } else {
    evaluate_surface(map, dim, u, v, out);  // a curve or a point has the zero normal
  }
  unit_cross_product(du, dv, normal);
}
