#include "util/tess/holes.h"

#include <optional>

#include "util/tess/planar.h"

namespace {

struct bridge {
  tess_contour& hole;
  tess_point& outer_end;
  tess_point& hole_end;
};

// The end of an earlier bridge never qualifies: the edges of its twin are in the way.
bool in_sight(const tess_point& from, const tess_point& to, const tess_contour& outer) {
  if (tess_meets_contour(from, to, outer)) return false;
  for (const tess_contour& hole : outer.holes) {
    if (tess_meets_contour(from, to, hole)) return false;
  }
  return true;
}

// To the first hole that can be reached. One that is hidden may come in sight of a joined one.
std::optional<bridge> find_bridge(const tess_contour& outer) {
  for (tess_contour& hole : outer.holes) {
    for (tess_point& from : outer.points) {
      for (tess_point& to : hole.points) {
        if (in_sight(from, to, outer)) return bridge{hole, from, to};
      }
    }
  }
  return std::nullopt;
}

// The twin takes over the point's boundary edge; the point's own edge becomes the bridge.
void make_twins(tess_point& point, tess_point& twin) {
  twin = point;
  twin.twin = &point;
  point.twin = &twin;
  point.edge_flag = false;
}

// The ring then runs: outer end, twin of the hole's end, round the hole to its end, twin of the
// outer end, and on as before.
GLenum tess_join_hole(tess_contour& outer, const bridge& way) {
  auto outer_twin = glu::make_record<tess_point>();
  auto hole_twin = glu::make_record<tess_point>();
  if (!outer_twin || !hole_twin) return GLU_OUT_OF_MEMORY;
  make_twins(way.outer_end, *outer_twin);
  make_twins(way.hole_end, *hole_twin);

  glu::ring<tess_point>& detour = way.hole.points;
  detour.start_at(detour.insert_after(way.hole_end, std::move(hole_twin)));
  detour.push_back(std::move(outer_twin));
  while (!detour.empty()) outer.points.insert_after(way.outer_end, detour.take(detour.last()));

  // The holes that were passed over are tried again last.
  outer.holes.start_at(way.hole);
  outer.holes.take(way.hole);
  return GL_NO_ERROR;
}

GLenum check_orientations(const glu::ring<tess_contour>& contours) {
  for (const tess_contour& outer : contours) {
    for (const tess_contour& hole : outer.holes) {
      if (hole.orientation == outer.orientation) return GLU_TESS_ERROR5;
    }
  }
  return GL_NO_ERROR;
}

GLenum tess_bridge_hole(tess_contour& outer) {
  const std::optional<bridge> way = find_bridge(outer);
  return way ? tess_join_hole(outer, *way) : GLU_TESS_ERROR5;
}

GLenum join_holes(const glu::ring<tess_contour>& contours) {
  for (tess_contour& outer : contours) {
    while (!outer.holes.empty()) {
      if (GLenum fault = tess_bridge_hole(outer)) return fault;
    }
  }
  return GL_NO_ERROR;
}

}  // namespace

void tess_handle_holes(GLUtriangulatorObj* tess) {
  GLenum fault = check_orientations(tess->contours);
  if (!fault) fault = join_holes(tess->contours);
  if (fault) tess_call_user_error(tess, fault);
}
