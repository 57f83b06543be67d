// Telling outer contours and islands from holes.
#pragma once

#include "util/tess/tessellator.h"

// Leaves the outer contours and islands in the tessellator, by falling area, and gives each its
// holes, by rising area.
VELKUTIL_EXPORT void tess_find_contour_hierarchies(GLUtriangulatorObj* tess);
