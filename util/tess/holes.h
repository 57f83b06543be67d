// Joining each hole to its outer contour by a bridge: an edge that is walked once each way.
#pragma once

#include "util/tess/tessellator.h"

// Leaves one ring of points for each outer contour, or reports why not.
VELKUTIL_EXPORT void tess_handle_holes(GLUtriangulatorObj* tess);
