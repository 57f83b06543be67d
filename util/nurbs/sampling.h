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

// By the renderer's sampling method. No error, or GLU_ERROR after one report.
VELKUTIL_EXPORT GLenum glu_do_sampling_crv(GLUnurbsObj* nurbs, const new_ctrl* ctrl,
                                           segment_steps* counts);
GLenum sample_surface(GLUnurbsObj* nurbs, const new_ctrl* ctrl, patch_steps* s_counts,
                      patch_steps* t_counts);

// A curve by path length, parametric error and domain distance. No error or GLU_OUT_OF_MEMORY.
using curve_sampler = GLenum(const GLUnurbsObj* nurbs, const new_ctrl* ctrl, segment_steps* counts);
VELKUTIL_EXPORT curve_sampler glu_do_sampling_2D;
VELKUTIL_EXPORT curve_sampler glu_do_sampling_param_2D;
VELKUTIL_EXPORT curve_sampler glu_do_sampling_u;

// A surface likewise. No error, or GLU_ERROR after one report.
using surface_sampler = GLenum(GLUnurbsObj* nurbs, const new_ctrl* ctrl, patch_steps* s_counts,
                               patch_steps* t_counts);
VELKUTIL_EXPORT surface_sampler glu_do_sampling_3D;
VELKUTIL_EXPORT surface_sampler glu_do_sampling_param_3D;
VELKUTIL_EXPORT surface_sampler glu_do_sampling_uv;
