// Knot vectors: checking one, and making the maps of a shape break at the same values.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>

#include "util/memory.h"
#include "util/nurbs/renderer.h"

// Knots closer than this are one value. It is absolute, whatever the range of the knots.
inline constexpr double KNOT_TOLERANCE = 1e-6;

inline bool same_knot(double a, double b) { return std::fabs(a - b) < KNOT_TOLERANCE; }

// One direction of one map on its way to Bezier form.
struct knot_record {
  std::span<const GLfloat> knots;  // the application's; empty when the map is absent
  int order = 0;

  // The part to draw, inclusive: in vector(), and after explode_knot in `exploded`.
  std::ptrdiff_t range_first = 0, range_last = 0;

  glu::owned<GLfloat[]> unified;  // with the other maps' values; null when there are no others
  std::size_t unified_count = 0;
  glu::owned<GLfloat[]> exploded;

  // Each Bezier point is a blend of `order` consecutive control points.
  glu::owned<GLfloat[]> alphas;                // `order` weights per Bezier point
  glu::owned<std::ptrdiff_t[]> first_blended;  // per segment

  bool present() const { return !knots.empty(); }
  std::ptrdiff_t control_points() const { return std::ssize(knots) - order; }
  std::span<const GLfloat> vector() const {
    return unified ? std::span<const GLfloat>(unified.get(), unified_count) : knots;
  }

  // After explode_knot: `order` to a segment, none shared with the next.
  std::ptrdiff_t bezier_points() const { return range_last + 1 - range_first - order; }
};

// No error, GLU_NURBS_ERROR4 (decreasing or not finite) or GLU_NURBS_ERROR5 (a value other than the
// last occurs more than `order` times).
VELKUTIL_EXPORT GLenum test_knot(GLint count, const GLfloat* knots, GLint order);

// False when the knots leave no range to draw.
bool fill_knot_record(knot_record& record, const nurbs_axis& axis);

// Narrows every record to the range that all have in common, with the same values inside it.
// Reports a failure itself.
VELKUTIL_EXPORT GLenum select_knot_working_range(GLUnurbsObj* nurbs, knot_record* geometry,
                                                 knot_record* color, knot_record* normal,
                                                 knot_record* texture);

// Gives `dest` one copy of each value of `src`, from lo to hi, that it lacks. Both unified vectors
// are sorted, and that of `dest` has room.
VELKUTIL_EXPORT void collect_unified_knot(knot_record* dest, const knot_record* src, GLfloat lo,
                                          GLfloat hi);

VELKUTIL_EXPORT void free_unified_knots(knot_record* geometry, knot_record* color,
                                        knot_record* normal, knot_record* texture);
