// Finishing a contour: its plane, its projection, and the checks that it is simple and apart.
#pragma once

#include "util/tess/tessellator.h"

// Moves the input contour to the finished ones, or reports why not. One of fewer than three points
// is dropped without a report.
VELKUTIL_EXPORT void tess_test_polygon(GLUtriangulatorObj* tess);
