#include "util/nurbs/insertion.h"

#include <algorithm>

namespace {

// A run is up to `order` knots of one value.
void for_each_knot_run(const knot_record& record, auto visit) {
  const std::span<const GLfloat> knots = record.vector();
  for (std::ptrdiff_t start = record.range_first, end; start <= record.range_last; start = end) {
    const std::ptrdiff_t limit = std::min(start + record.order, record.range_last + 1);
    end = start + 1;
    while (end < limit && same_knot(knots[end], knots[start])) ++end;
    visit(knots.subspan(start, end - start));
  }
}

// The Oslo recurrence for one Bezier point. `interval` points to the knot at which the segment's
// polynomial piece starts, and `refined` to the point's own knots in the exploded vector. Round k
// spreads k weights over k + 1; the row starts as zeros.
void fill_weights(const GLfloat* interval, const GLfloat* refined, int order, GLfloat* row) {
  row[0] = 1;
  for (int k = 1; k < order; ++k) {
    double carried = 0;
    for (int i = 0; i < k; ++i) {
      const double left = interval[i + 1 - k], right = interval[i + 1], weight = row[i];
      const double width = right - left;
      const double to_left = width > 0 ? (right - refined[k]) / width : 1;
      const double to_right = width > 0 ? (refined[k] - left) / width : 0;
      row[i] = static_cast<GLfloat>(carried + to_left * weight);
      carried = to_right * weight;
    }
    row[k] = static_cast<GLfloat>(carried);
  }
}

}  // namespace

GLenum explode_knot(knot_record* record) {
  std::ptrdiff_t runs = 0;
  for_each_knot_run(*record, [&](std::span<const GLfloat>) { ++runs; });
  record->exploded = make_nurbs_floats(runs, record->order);
  if (!record->exploded) return GLU_OUT_OF_MEMORY;

  // Knots outside the working range shape no Bezier point, so they are left out.
  GLfloat* next = record->exploded.get();
  for_each_knot_run(*record, [&](std::span<const GLfloat> run) {
    next = std::ranges::copy(run, next).out;
    next = std::fill_n(next, record->order - std::ssize(run), run.back());
  });
  record->range_first = 0;
  record->range_last = runs * record->order - 1;
  return GL_NO_ERROR;
}

GLenum calc_alphas(knot_record* record) {
  const int order = record->order;
  const std::ptrdiff_t segments = record->bezier_points() / order;
  record->alphas = make_nurbs_floats(segments, order, order);
  record->first_blended = glu::make_array<std::ptrdiff_t>(segments);
  if (!record->alphas || !record->first_blended) return GLU_OUT_OF_MEMORY;

  std::ptrdiff_t interval = order - 1;
  for (std::ptrdiff_t segment = 0; segment < segments; ++segment) {
    // The middle picks the piece: near the ends there may be slivers between knots of one value.
    const GLfloat* refined = &record->exploded[segment * order];
    const double middle = (static_cast<double>(refined[order - 1]) + refined[order]) / 2;
    while (interval + 1 < record->control_points() && record->knots[interval + 1] <= middle) {
      ++interval;
    }

    record->first_blended[segment] = interval + 1 - order;
    for (int point = 0; point < order; ++point) {
      fill_weights(&record->knots[interval], refined + point, order,
                   &record->alphas[(segment * order + point) * order]);
    }
  }
  return GL_NO_ERROR;
}

void blend_ctrl_pts(const GLfloat* ctrl, std::ptrdiff_t stride, const knot_record& record, int dim,
                    GLfloat* out, std::ptrdiff_t out_stride) {
  const int order = record.order;
  for (std::ptrdiff_t point = 0; point < record.bezier_points(); ++point) {
    const GLfloat* weights = &record.alphas[point * order];
    const GLfloat* blended = ctrl + record.first_blended[point / order] * stride;
    for (int component = 0; component < dim; ++component) {
      GLfloat sum = 0;
      for (int i = 0; i < order; ++i) sum += weights[i] * blended[i * stride + component];
      out[point * out_stride + component] = sum;
    }
  }
}

GLenum calc_new_ctrl_pts(const GLfloat* ctrl, GLint stride, const knot_record* record, GLint dim,
                         glu::owned<GLfloat[]>* points, GLint* count) {
  *points = make_nurbs_floats(record->bezier_points(), dim);
  if (!*points) return GLU_OUT_OF_MEMORY;
  blend_ctrl_pts(ctrl, stride, *record, dim, points->get(), dim);
  *count = static_cast<GLint>(record->bezier_points());
  return GL_NO_ERROR;
}
