/*
 * Checks knot vectors and gives the maps of a shape common breakpoints, so that they later split
 * into matching Bezier segments. fill_knot_record sets the drawable range of one record;
 * select_knot_working_range then intersects the ranges of the maps present and merges their values
 * into sorted private copies, leaving the application's knots untouched. Once `unified` is set,
 * vector() yields the copy, and range_first and range_last index into that.
 */
#include "util/nurbs/knots.h"

#include <algorithm>

namespace {

std::span<const GLfloat> working_range(const knot_record& record) {
  return record.vector().subspan(record.range_first, record.range_last + 1 - record.range_first);
}

// A match can lie on either side of the lower bound. For 0.5000005 in {0, 0.5, 1} the bound is 1,
// and the match is the 0.5 before it.
bool holds_knot(std::span<const GLfloat> sorted, GLfloat value) {
  const auto above = std::ranges::lower_bound(sorted, value);
  return (above != sorted.end() && same_knot(*above, value)) ||
         (above != sorted.begin() && same_knot(above[-1], value));
}

// Sorted, because test_knot lets knots that count as one value stand in any order.
bool start_unified(knot_record& record, std::size_t capacity) {
  record.unified = glu::make_array<GLfloat>(capacity);
  if (!record.unified) return false;
  record.unified_count = record.knots.size();
  std::sort(record.unified.get(), std::ranges::copy(record.knots, record.unified.get()).out);
  return true;
}

// From the first copy of lo to the last copy of hi, or its order-th: further copies would make a
// segment of no length. Where there is no such range it is knot 0 alone, which gives no segments.
void locate_working_range(knot_record& record, GLfloat lo, GLfloat hi) {
  const std::span<const GLfloat> knots = record.vector();
  const auto is_hi = [&](GLfloat knot) { return same_knot(knot, hi); };
  const auto first = std::ranges::find_if(knots, [&](GLfloat knot) { return same_knot(knot, lo); });
  const auto first_hi = std::find_if(first, knots.end(), is_hi);

  record.range_first = record.range_last = 0;
  if (hi - lo < KNOT_TOLERANCE || first_hi == knots.end()) return;
  // For order 3, lo 0 and hi 2, the knots {0, 0, 0, 1, 2, 2, 2, 2} give the range 0 to 6: first_hi
  // is at 4, and three of the four copies count.
  const std::ptrdiff_t copies = std::find_if_not(first_hi, knots.end(), is_hi) - first_hi;
  record.range_first = first - knots.begin();
  record.range_last = first_hi - knots.begin() + std::min<std::ptrdiff_t>(copies, record.order) - 1;
}

}  // namespace

GLenum test_knot(GLint count, const GLfloat* knots, GLint order) {
  for (GLint i = 0, run_start = 0; i < count; ++i) {
    // The comparison is with the start of the run, not with the knot before. NaN needs the
    // explicit test because it is never less than anything.
    if (!std::isfinite(knots[i]) || knots[i] < knots[run_start]) return GLU_NURBS_ERROR4;
    if (same_knot(knots[i], knots[run_start])) continue;
    // A run is measured when the next value begins, so the final run goes unmeasured. With order
    // 3, {0, 0, 0, 0, 1} fails at i = 4, since 4 - 0 exceeds 3.
    if (i - run_start > order) return GLU_NURBS_ERROR5;
    run_start = i;
  }
  return GL_NO_ERROR;
}

bool fill_knot_record(knot_record& record, const nurbs_axis& axis) {
  record.knots = {axis.knots, static_cast<std::size_t>(axis.knot_count)};
  record.order = axis.order;
  // A B-spline is fully defined between these two knots: numbers 3 and 4 for order 4 and 8 knots.
  // With 7 knots both are 3, and the result is false.
  record.range_first = axis.order - 1;
  record.range_last = axis.knot_count - axis.order;
  return record.range_first < record.range_last &&
         axis.knots[record.range_last] - axis.knots[record.range_first] >= KNOT_TOLERANCE;
}

GLenum select_knot_working_range(GLUnurbsObj* nurbs, knot_record* geometry, knot_record* color,
                                 knot_record* normal, knot_record* texture) {
  std::array all = {geometry, color, normal, texture};
  // Moves the records that are present to the front. Geometry must be one of them, as whatever
  // follows the first is taken for an attribute.
  const std::span records(
      all.begin(),
      std::remove_if(all.begin(), all.end(), [](const knot_record* r) { return !r->present(); }));
  const std::span attributes = records.subspan(1);

  GLfloat lo = geometry->knots[geometry->range_first], hi = geometry->knots[geometry->range_last];
  std::size_t total = geometry->knots.size();
  for (const knot_record* attribute : attributes) {
    const std::span<const GLfloat> range = working_range(*attribute);
    if (range.front() - lo > KNOT_TOLERANCE) lo = range.front();
    if (hi - range.back() > KNOT_TOLERANCE) hi = range.back();
    total += attribute->knots.size();
  }

  if (!attributes.empty()) {
    if (!std::ranges::all_of(records, [&](knot_record* r) { return start_unified(*r, total); })) {
      free_unified_knots(geometry, color, normal, texture);
      return give_up(nurbs, GLU_OUT_OF_MEMORY);
    }
    // Geometry gathers the values of all attributes, then hands the full set back. Geometry {0, 1,
    // 2} and color {0, 0.5, 2} both end with {0, 0.5, 1, 2}.
    for (knot_record* attribute : attributes) collect_unified_knot(geometry, attribute, lo, hi);
    for (knot_record* attribute : attributes) collect_unified_knot(attribute, geometry, lo, hi);
  }
  // Where the ranges do not overlap, hi is below lo and the records end up with no segments, which
  // is not an error.
  for (knot_record* record : records) locate_working_range(*record, lo, hi);
  return GL_NO_ERROR;
}

void collect_unified_knot(knot_record* dest, const knot_record* src, GLfloat lo, GLfloat hi) {
  const std::span<const GLfloat> own = working_range(*dest);
  GLfloat* const appended = dest->unified.get() + dest->unified_count;
  GLfloat* end = appended;
  for (const GLfloat knot : working_range(*src)) {
    const bool inside = knot - lo > -KNOT_TOLERANCE && knot - hi < KNOT_TOLERANCE;
    if (inside && !holds_knot(own, knot) && !holds_knot({appended, end}, knot)) *end++ = knot;
  }
  dest->unified_count += end - appended;
  // The new values sort into the range, so its start stays and its end moves up by their number.
  dest->range_last += end - appended;
  std::sort(dest->unified.get(), end);
}

void free_unified_knots(knot_record* geometry, knot_record* color, knot_record* normal,
                        knot_record* texture) {
  for (knot_record* record : {geometry, color, normal, texture}) record->unified.reset();
}
