// Cutting rings into triangles, one ear at a time, and handing them to the callbacks.
#pragma once

#include "util/tess/tessellator.h"

// Both use up the contours, which must have no holes left, and need the begin, vertex and end
// callbacks. A ring that cannot be finished is reported, after the triangles found so far.
VELKUTIL_EXPORT void tess_tesselate(GLUtriangulatorObj* tess);
VELKUTIL_EXPORT void tess_tesselate_with_edge_flag(GLUtriangulatorObj* tess);
