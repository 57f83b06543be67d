// The triangles that join a patch's grid to an edge with fewer steps. Modes are GL_FILL or GL_LINE.
#pragma once

#include <GL/gl.h>

#include "util/export.h"

// Points start to end, in either order, on line `index` of a lattice.
struct seam_side {
  GLint start, end, index;
};

// `top` lies on the evaluator's grid. `bottom` lies on the edge, whose lattice has `domain` steps,
// runs the same way and has no more points. An s strip runs along u, a t strip along v.
using seam_strip = void(seam_side top, seam_side bottom, GLint domain);
VELKUTIL_EXPORT seam_strip tesselate_strip_s_fill;
VELKUTIL_EXPORT seam_strip tesselate_strip_s_line;
VELKUTIL_EXPORT seam_strip tesselate_strip_t_fill;
VELKUTIL_EXPORT seam_strip tesselate_strip_t_line;
VELKUTIL_EXPORT void tesselate_strip_s(GLenum mode, seam_side top, seam_side bottom, GLint domain);
VELKUTIL_EXPORT void tesselate_strip_t(GLenum mode, seam_side top, seam_side bottom, GLint domain);

// The quadrilateral between two strips, from grid point (i, j) to the corner. The edges that meet
// there have `u_steps` and `v_steps`. The names see u as upward and v as rightward.
using seam_corner = void(GLenum mode, GLint i, GLint j, GLint u_steps, GLint v_steps);
VELKUTIL_EXPORT seam_corner tesselate_bottom_left_corner;
VELKUTIL_EXPORT seam_corner tesselate_bottom_right_corner;
VELKUTIL_EXPORT seam_corner tesselate_top_left_corner;
VELKUTIL_EXPORT seam_corner tesselate_top_right_corner;
