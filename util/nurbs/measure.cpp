/*
 * Estimates how many straight steps a Bezier curve needs in the window. Both counts project points
 * through the view before they measure: one adds up the projected control polygon, the other
 * compares probes on the curve with the chords between their neighbours. Points that do not
 * project are left out.
 */
#include "util/nurbs/measure.h"

#include <cmath>

#include "util/numbers.h"
#include "util/nurbs/view.h"
#include "util/vector.h"

namespace {

using glu::vector3;

// Horner's scheme on the Bernstein form.
std::array<GLfloat, 4> bezier_curve_point(const control_polygon& polygon, GLfloat t) {
  std::array<GLfloat, 4> point{};
  GLuint binomial = 1;
  GLfloat power = 1;
  // For order 3 at t = 0.5 the rounds give P0, then 0.5 P0 + P1, then 0.25 P0 + 0.5 P1 + 0.25 P2.
  for (GLint i = 0; i < polygon.order; ++i) {
    for (GLint k = 0; k < polygon.dim; ++k) {
      point[k] = (1 - t) * point[k] + static_cast<GLfloat>(binomial) * power * polygon[i][k];
    }
    binomial = binomial * (polygon.order - 1 - i) / (i + 1);
    power *= t;
  }
  return point;
}

// 0 where the chord has no direction.
GLdouble distance_from_chord(const vector3& point, const vector3& from, const vector3& to) {
  if (length(to - from) == 0) return 0;
  const vector3 direction = unit(to - from), offset = point - from;
  return length(direction * dot(offset, direction) - offset);
}

}  // namespace

GLint path_length_count(const nurbs_view& view, const control_polygon& polygon, GLfloat tolerance) {
  // A path of 120 pixels at a tolerance of 50 gives 2 + 1 = 3 steps.
  GLdouble path = 0;
  std::optional<vector3> previous;
  for (GLint i = 0; i < polygon.order; ++i) {
    auto point = project_point(view, polygon[i], polygon.dim);
    if (!point) continue;
    point->z = 0;
    if (previous) path += length(*point - *previous);
    previous = point;
  }
  // An endless path over an endless tolerance is NaN, which fmax drops.
  return glu::truncate_to<GLint>(std::fmax(std::trunc(path / tolerance), 0) + 1);
}

GLint parametric_error_count(const nurbs_view& view, const control_polygon& polygon,
                             GLfloat tolerance) {
  const GLint probes = 2 * polygon.order + 4;
  // Depth counts on the scale of the viewport's sides.
  const GLdouble z_scale = 0.5 * view.viewport[2] + 0.5 * view.viewport[3];
  const auto sample = [&](GLint i) {
    const GLfloat t = static_cast<GLfloat>(i) / static_cast<GLfloat>(probes);
    auto point = project_point(view, bezier_curve_point(polygon, t).data(), polygon.dim);
    if (point) point->z *= z_scale;
    return point;
  };

  GLdouble worst = 0;
  std::optional<vector3> before = sample(0), middle = sample(1);
  for (GLint i = 2; i <= probes; ++i) {
    const std::optional<vector3> after = sample(i);
    if (before && middle && after) {
      worst = std::fmax(worst, distance_from_chord(*middle, *before, *after));
    }
    before = middle;
    middle = after;
  }
  // Written as a negation so that NaN, as from 0 / 0, takes this branch too.
  if (!(worst / tolerance >= 1)) return polygon.order;
  // A chord's error falls with the square of its length, hence the root. Each probing chord spans
  // 1 / (order + 2) of the curve, so order 4 with an error of 4 times the tolerance makes 2 * 6 +
  // 1 = 13 steps.
  return glu::truncate_to<GLint>(std::sqrt(worst / tolerance) * (polygon.order + 2) + 1);
}
