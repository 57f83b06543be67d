#include "util/tess/hierarchy.h"

#include "util/tess/planar.h"

namespace {

// Among equals, the one entered first.
tess_contour& largest_of(const glu::ring<tess_contour>& contours) {
  tess_contour* largest = &contours.first();
  for (tess_contour& contour : contours) {
    if (contour.area > largest->area) largest = &contour;
  }
  return *largest;
}

// Whether the point lies in the contour and in none of its holes.
bool covers(const tess_contour& contour, const tess_point& point) {
  if (!tess_point_in_contour(contour, point.px, point.py)) return false;
  for (const tess_contour& hole : contour.holes) {
    if (tess_point_in_contour(hole, point.px, point.py)) return false;
  }
  return true;
}

// Contours never meet, so one point tells where the whole contour lies.
void place(glu::owned<tess_contour> contour, glu::ring<tess_contour>& exteriors) {
  for (tess_contour& exterior : exteriors) {
    if (covers(exterior, contour->points.first())) {
      return exterior.holes.push_front(std::move(contour));
    }
  }
  exteriors.push_back(std::move(contour));
}

}  // namespace

// Largest first, so that whatever encloses a contour is in place before it.
void tess_find_contour_hierarchies(GLUtriangulatorObj* tess) {
  glu::ring<tess_contour> unplaced = std::move(tess->contours);
  while (!unplaced.empty()) place(unplaced.take(largest_of(unplaced)), tess->contours);
}
