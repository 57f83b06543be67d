#include "util/tess/ears.h"

#include <type_traits>

#include "util/tess/planar.h"

namespace {

// Passes triangles on, and an edge flag only when it differs from the last.
class triangle_sink {
 public:
  triangle_sink(const GLUtriangulatorObj& tess, const tess_callbacks& callbacks)
      : tess_(tess), callbacks_(callbacks) {
    if (callbacks_.edge_flag) callbacks_.edge_flag(GL_TRUE);
  }

  // False once a callback has deleted the tessellator.
  bool open() const { return !tess_.deleted; }

  // The triangle of the corner and its neighbours. `base_flag` is that of the edge between those.
  void emit(const tess_point& corner, bool base_flag) {
    call(callbacks_.begin, GL_TRIANGLES);
    emit_vertex(*corner.previous, corner.previous->edge_flag);
    emit_vertex(corner, corner.edge_flag);
    emit_vertex(*corner.next, base_flag);
    call(callbacks_.end);
  }

 private:
  template <class... Args>
  void call(void (*callback)(Args...), std::type_identity_t<Args>... args) const {
    if (open()) callback(args...);
  }

  void emit_vertex(const tess_point& point, bool flag) {
    if (callbacks_.edge_flag && flag != last_flag_) call(callbacks_.edge_flag, flag);
    last_flag_ = flag;
    call(callbacks_.vertex, point.data);
  }

  const GLUtriangulatorObj& tess_;
  tess_callbacks callbacks_;
  bool last_flag_ = true;
};

// 1 for a counter-clockwise ring and -1 for a clockwise one, whose tests are the mirror image.
using winding = GLdouble;

// The inner side of an edge, the edge's own line included.
class half_plane {
 public:
  half_plane(const tess_point& from, const tess_point& to, winding sign)
      : a_(sign * (from.py - to.py)), b_(sign * (to.px - from.px)), c_(-a_ * to.px - b_ * to.py) {}

  bool holds(const tess_point& p) const { return a_ * p.px + b_ * p.py + c_ > -TESS_TOLERANCE; }

 private:
  GLdouble a_, b_, c_;
};

enum class turn { convex, straight, reflex };

turn tess_turn(const tess_point& corner, winding sign) {
  const GLdouble area = sign * tess_cross2d(*corner.previous, corner, *corner.next);
  if (area > TESS_TOLERANCE) return turn::convex;
  return area < -TESS_TOLERANCE ? turn::reflex : turn::straight;
}

// Tells a straight corner that the ring runs through from one where it doubles back.
bool lies_between_neighbours(const tess_point& b) {
  const tess_point &a = *b.previous, &c = *b.next;
  return (a.px - b.px) * (c.px - b.px) + (a.py - b.py) * (c.py - b.py) < 0;
}

bool holds_other_point(const tess_point& b, winding sign) {
  const tess_point &a = *b.previous, &c = *b.next;
  const half_plane base(c, a, sign), first(a, b, sign), second(b, c, sign);
  for (const tess_point* p = c.next; p != &a; p = p->next) {
    if (p->twin == &a || p->twin == &b || p->twin == &c) continue;
    if (base.holds(*p) && first.holds(*p) && second.holds(*p)) return true;
  }
  return false;
}

bool tess_is_ear(const tess_point& corner, winding sign) {
  const turn kind = tess_turn(corner, sign);
  // Without this end of a bridge, its twin would lie in the middle of an edge and block its ears.
  if (kind == turn::straight) return !(corner.twin && lies_between_neighbours(corner));
  return kind == turn::convex && !holds_other_point(corner, sign);
}

tess_point* find_ear(const glu::ring<tess_point>& points, winding sign) {
  for (const tess_point& p : points) {
    if (tess_is_ear(*p.next, sign)) return p.next;
  }
  return nullptr;
}

void tess_clip_vertex(glu::ring<tess_point>& points, tess_point& ear, triangle_sink& sink) {
  sink.emit(ear, false);
  ear.previous->edge_flag = false;  // its edge now leads along the cut
  if (ear.twin) ear.twin->twin = nullptr;
  points.take(ear);
}

// False when the triangles do not cover the ring.
bool tess_clip_contour(tess_contour& contour, triangle_sink& sink) {
  glu::ring<tess_point>& points = contour.points;
  const winding sign = contour.orientation == GLU_CCW ? 1 : -1;
  while (points.size() > 3) {
    if (!sink.open()) return true;
    tess_point* ear = find_ear(points, sign);
    if (!ear) return false;
    tess_clip_vertex(points, *ear, sink);
  }
  // A last triangle that is inside out means that the others cover more than the ring.
  if (tess_turn(*points.first().next, sign) == turn::reflex) return false;
  sink.emit(*points.first().next, points.last().edge_flag);
  return true;
}

void triangulate(GLUtriangulatorObj* tess, const tess_callbacks& callbacks) {
  // Held here, where no callback can free them.
  const glu::ring<tess_contour> contours = std::move(tess->contours);
  triangle_sink sink(*tess, callbacks);
  for (tess_contour& contour : contours) {
    if (tess->error || !sink.open()) return;
    if (!tess_clip_contour(contour, sink)) return tess_call_user_error(tess, GLU_TESS_ERROR5);
  }
}

}  // namespace

void tess_tesselate(GLUtriangulatorObj* tess) {
  tess_callbacks without_flags = tess->callbacks;
  without_flags.edge_flag = nullptr;
  triangulate(tess, without_flags);
}

void tess_tesselate_with_edge_flag(GLUtriangulatorObj* tess) { triangulate(tess, tess->callbacks); }
