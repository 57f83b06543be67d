// Where control points land in the window, and the culling that follows from it.
#pragma once

#include <optional>

#include "util/nurbs/renderer.h"
#include "util/vector.h"

// The context's view or the renderer's own, as GLU_AUTO_LOAD_MATRIX says. Changes no GL state.
nurbs_view view_for_sampling(const GLUnurbsObj& nurbs);

// Of a point of 3 or 4 floats. Nothing where it has no finite position.
std::optional<glu::vector3> project_point(const nurbs_view& view, const GLfloat* point, int dim);

// True when culling is on and no control point of the segment or patch lies in the viewport.
VELKUTIL_EXPORT bool fine_culling_test_2D(const GLUnurbsObj* nurbs, const GLfloat* points,
                                          GLint order, GLint stride, GLint dim);
VELKUTIL_EXPORT bool fine_culling_test_3D(const GLUnurbsObj* nurbs, const GLfloat* points,
                                          GLint s_order, GLint t_order, GLint s_stride,
                                          GLint t_stride, GLint dim);
