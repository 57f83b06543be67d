// The triangles that join a patch's grid to an edge with fewer steps. Modes are GL_FILL or GL_LINE.
#pragma once

#include <GL/gl.h>

#include "util/export.h"

// A strip runs along u (s) or v (t). Its top is the points top_start to top_end, in either order,
// of line top_index of the evaluator's grid. Its bottom lies on the edge, runs the same way, has no
// more points, and is counted in a lattice of `domain` steps.
template <class Domain>
using seam_strip = void(GLint top_start, GLint top_end, GLint top_index, GLint bottom_start,
                        GLint bottom_end, GLint bottom_index, Domain domain);
VELKUTIL_EXPORT seam_strip<GLfloat> tesselate_strip_s_fill;
VELKUTIL_EXPORT seam_strip<GLfloat> tesselate_strip_s_line;
VELKUTIL_EXPORT seam_strip<GLint> tesselate_strip_t_fill;
VELKUTIL_EXPORT seam_strip<GLint> tesselate_strip_t_line;
VELKUTIL_EXPORT void tesselate_strip_s(GLenum mode, GLint top_start, GLint top_end, GLint top_index,
                                       GLint bottom_start, GLint bottom_end, GLint bottom_index,
                                       GLfloat domain);
VELKUTIL_EXPORT void tesselate_strip_t(GLenum mode, GLint top_start, GLint top_end, GLint top_index,
                                       GLint bottom_start, GLint bottom_end, GLint bottom_index,
                                       GLint domain);

// The quadrilateral between two strips, from the grid point nearest to a corner, in column i and
// row j, to the corner itself. The two edges that meet there have steps of length du and dv, and
// `u_steps` and `v_steps` of them; the last one starts at `last_u` or `last_v`. The names see u as
// upward and v as rightward.
VELKUTIL_EXPORT void tesselate_bottom_left_corner(GLenum mode, GLfloat du, GLfloat dv);
VELKUTIL_EXPORT void tesselate_bottom_right_corner(GLenum mode, GLint j, GLint last_v, GLfloat du,
                                                   GLfloat dv);
VELKUTIL_EXPORT void tesselate_top_left_corner(GLenum mode, GLint i, GLint last_u, GLfloat du,
                                               GLfloat dv);
VELKUTIL_EXPORT void tesselate_top_right_corner(GLenum mode, GLint i, GLint j, GLint u_steps,
                                                GLint v_steps, GLfloat du, GLfloat dv);
