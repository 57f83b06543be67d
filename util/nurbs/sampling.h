// The number of steps for each segment of a curve and each patch edge of a surface.
#pragma once

#include "util/memory.h"
#include "util/nurbs/patches.h"

// The steps along one row or column of patches.
struct edge_counts {
  GLint max;          // on the edges that patches share, so that both sides agree
  GLint first, last;  // on the surface's own two boundaries
};

using segment_steps = glu::owned<GLint[]>;
using patch_steps = glu::owned<edge_counts[]>;

// The steps for `count` Bezier points of `dim` floats, `order` to a segment.
using curve_sampler = GLenum(GLUnurbsObj* nurbs, const GLfloat* points, GLint count, GLint order,
                             GLint dim, segment_steps* counts);

// By the renderer's sampling method. No error, or GLU_ERROR after one report.
VELKUTIL_EXPORT curve_sampler glu_do_sampling_crv;

// By path length, parametric error and domain distance. No error or GLU_OUT_OF_MEMORY.
VELKUTIL_EXPORT curve_sampler glu_do_sampling_2D;
VELKUTIL_EXPORT curve_sampler glu_do_sampling_param_2D;
VELKUTIL_EXPORT curve_sampler glu_do_sampling_u;

// The same four for a surface. Each gives no error, or GLU_ERROR after one report.
using surface_sampler = GLenum(GLUnurbsObj* nurbs, const new_ctrl* ctrl, patch_steps* s_counts,
                               patch_steps* t_counts);
surface_sampler sample_surface;
VELKUTIL_EXPORT surface_sampler glu_do_sampling_3D;
VELKUTIL_EXPORT surface_sampler glu_do_sampling_param_3D;
VELKUTIL_EXPORT surface_sampler glu_do_sampling_uv;
