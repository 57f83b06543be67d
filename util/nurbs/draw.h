// Drawing the renderer's curve or surface through the evaluators.
#pragma once

#include "util/nurbs/renderer.h"

// The caller disables the evaluator maps first and restores the GL's state afterwards.
// No error, or GLU_ERROR after one report, with nothing drawn.
VELKUTIL_EXPORT GLenum do_nurbs_curve(GLUnurbsObj* nurbs);
VELKUTIL_EXPORT GLenum do_nurbs_surface(GLUnurbsObj* nurbs);
