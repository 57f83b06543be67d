/*
 * Decides how finely curves and surfaces are drawn. The sampling method picks a sampler, which
 * binds the renderer's tolerance or steps into a callable that gives the steps for one control
 * polygon. Curves apply it to each segment in turn; surfaces apply it to patch boundaries in both
 * directions and then lower the counts until the whole grid fits a budget. Curve samplers return a
 * failed allocation for glu_do_sampling_crv to report, while count_patches reports its own.
 */
#include "util/nurbs/sampling.h"

#include <algorithm>

#include "util/nurbs/measure.h"
#include "util/nurbs/view.h"

namespace {

// A point near the eye plane or a tiny tolerance asks for any number of steps.
constexpr GLint MAX_STEPS = 16384;

// A surface of more cells than this gets a lower limit on its edges, down to ASSURED_EDGE_STEPS.
constexpr double SURFACE_CELL_BUDGET = 1 << 22;
constexpr GLint ASSURED_EDGE_STEPS = 128;

// ---- The three methods: each gives the steps of a control polygon that runs in a direction ----

auto by_path_length(const GLUnurbsObj* nurbs) {
  // The view is captured by value, so the GL state is queried once for a whole curve or surface
  // and not once for each polygon.
  return
      [nurbs, view = view_for_sampling(*nurbs)](const control_polygon& polygon, nurbs_direction) {
        return path_length_count(view, polygon, nurbs->sampling_tolerance);
      };
}

auto by_parametric_error(const GLUnurbsObj* nurbs) {
  return
      [nurbs, view = view_for_sampling(*nurbs)](const control_polygon& polygon, nurbs_direction) {
        return parametric_error_count(view, polygon, nurbs->parametric_tolerance);
      };
}

// A step below 1 is stored as 0, and the evaluators refuse a grid of no steps.
auto by_domain_distance(const GLUnurbsObj* nurbs) {
  // The polygon is ignored, so all segments or patches in one direction get the same count.
  return [nurbs](const control_polygon&, nurbs_direction along) {
    return std::max(1, along == ALONG_S ? nurbs->u_step : nurbs->v_step);
  };
}

// ---- Curves ----

GLenum count_segments(const GLfloat* points, GLint count, GLint order, GLint dim, auto method,
                      segment_steps& counts) {
  // Segments share no points, so a plain division counts them: 8 points of order 4 make 2
  // segments.
  const GLint segments = count / order;
  counts = glu::make_array<GLint>(segments);
  if (!counts) return GLU_OUT_OF_MEMORY;
  // Each segment starts order * dim floats after the one before, which is 12 floats for order 4
  // and dim 3.
  for (GLint i = 0; i < segments; ++i, points += order * dim) {
    counts[i] = std::min(method({points, order, dim, dim}, ALONG_S), MAX_STEPS);
  }
  return GL_NO_ERROR;
}

// ---- Surfaces ----

// Only the boundary curves of the patches are measured, and each of them once.
void count_edges(const new_ctrl& ctrl, nurbs_direction along, const auto& method,
                 std::span<edge_counts> counts) {
  const bezier_net& net = ctrl.geometry();
  const nurbs_direction across = along == ALONG_S ? ALONG_T : ALONG_S;
  const GLfloat* start = net.pts.get();
  for (edge_counts& edges : counts) {
    // Measures the row of control points at index `line` across the direction, within the current
    // patch along it.
    const auto steps_at = [&](GLint line) {
      const GLfloat* points = start + line * net.stride[across];
      return method({points, net.order[along], net.stride[along], net.dim}, along);
    };
    edges.first = steps_at(0);
    edges.last = steps_at(net.count[across] - 1);
    edges.max = std::max(edges.first, edges.last);
    for (GLint patch = 1; patch < ctrl.patches[across]; ++patch) {
      edges.max = std::max(edges.max, steps_at(patch * net.order[across]));
    }
    start += net.order[along] * net.stride[along];
  }
}

// Caps the counts, and gives the steps from one side of the surface to the other.
double cap_steps(std::span<edge_counts> counts, GLint limit) {
  // The sum is a double, so neither it nor the product that count_patches forms from two of them
  // can overflow an integer.
  double total = 0;
  for (edge_counts& edges : counts) {
    // The initialisers follow the member order of edge_counts: max, first, last. Capping again
    // with a lower limit gives the same result as capping the measured counts with it directly, so
    // count_patches can call this repeatedly.
    edges = {std::min(edges.max, limit), std::min(edges.first, limit), std::min(edges.last, limit)};
    total += edges.max;
  }
  return total;
}

GLenum count_patches(GLUnurbsObj* nurbs, const new_ctrl& ctrl, auto method, patch_steps& s_counts,
                     patch_steps& t_counts) {
  s_counts = glu::make_array<edge_counts>(ctrl.patches[ALONG_S]);
  t_counts = glu::make_array<edge_counts>(ctrl.patches[ALONG_T]);
  if (!s_counts || !t_counts) return give_up(nurbs, GLU_OUT_OF_MEMORY);
  // An empty result still gets its arrays, but its nets are not read.
  if (ctrl.empty()) return GL_NO_ERROR;

  const std::span s(s_counts.get(), ctrl.patches[ALONG_S]),
      t(t_counts.get(), ctrl.patches[ALONG_T]);
  count_edges(ctrl, ALONG_S, method, s);
  count_edges(ctrl, ALONG_T, method, t);
  // The product of the two totals is the number of cells over all patches. One patch of 16384 by
  // 16384 steps has 2^28 cells, so the limit halves to 2048, where 2^22 cells just fit. If even
  // the lowest limit exceeds the budget, the counts stay capped at that limit.
  for (GLint limit = MAX_STEPS; limit >= ASSURED_EDGE_STEPS; limit /= 2) {
    if (cap_steps(s, limit) * cap_steps(t, limit) <= SURFACE_CELL_BUDGET) break;
  }
  return GL_NO_ERROR;
}

// Domain distance needs no test of its own, since gluNurbsProperty stores no method but these
// three. The template serves both the curve and the surface samplers.
template <class Sampler>
Sampler* choose(GLenum method, Sampler* path_length, Sampler* parametric_error,
                Sampler* domain_distance) {
  if (method == GLU_PATH_LENGTH) return path_length;
  return method == GLU_PARAMETRIC_ERROR ? parametric_error : domain_distance;
}

}  // namespace

GLenum glu_do_sampling_crv(GLUnurbsObj* nurbs, const GLfloat* points, GLint count, GLint order,
                           GLint dim, segment_steps* counts) {
  curve_sampler* sample = choose(nurbs->sampling_method, glu_do_sampling_2D,
                                 glu_do_sampling_param_2D, glu_do_sampling_u);
  // The samplers return GLU_OUT_OF_MEMORY unreported, so the single report is made here.
  if (const GLenum error = sample(nurbs, points, count, order, dim, counts)) {
    return give_up(nurbs, error);
  }
  return GL_NO_ERROR;
}

GLenum sample_surface(GLUnurbsObj* nurbs, const new_ctrl* ctrl, patch_steps* s_counts,
                      patch_steps* t_counts) {
  surface_sampler* sample = choose(nurbs->sampling_method, glu_do_sampling_3D,
                                   glu_do_sampling_param_3D, glu_do_sampling_uv);
  // The result is passed on as it is: count_patches has already reported a failure, and give_up
  // here would call the user's callback twice.
  return sample(nurbs, ctrl, s_counts, t_counts);
}

GLenum glu_do_sampling_2D(GLUnurbsObj* nurbs, const GLfloat* points, GLint count, GLint order,
                          GLint dim, segment_steps* counts) {
  return count_segments(points, count, order, dim, by_path_length(nurbs), *counts);
}

GLenum glu_do_sampling_param_2D(GLUnurbsObj* nurbs, const GLfloat* points, GLint count, GLint order,
                                GLint dim, segment_steps* counts) {
  return count_segments(points, count, order, dim, by_parametric_error(nurbs), *counts);
}

GLenum glu_do_sampling_u(GLUnurbsObj* nurbs, const GLfloat* points, GLint count, GLint order,
                         GLint dim, segment_steps* counts) {
  return count_segments(points, count, order, dim, by_domain_distance(nurbs), *counts);
}

GLenum glu_do_sampling_3D(GLUnurbsObj* nurbs, const new_ctrl* ctrl, patch_steps* s_counts,
                          patch_steps* t_counts) {
  return count_patches(nurbs, *ctrl, by_path_length(nurbs), *s_counts, *t_counts);
}

GLenum glu_do_sampling_param_3D(GLUnurbsObj* nurbs, const new_ctrl* ctrl, patch_steps* s_counts,
                                patch_steps* t_counts) {
  return count_patches(nurbs, *ctrl, by_parametric_error(nurbs), *s_counts, *t_counts);
}

GLenum glu_do_sampling_uv(GLUnurbsObj* nurbs, const new_ctrl* ctrl, patch_steps* s_counts,
                          patch_steps* t_counts) {
  return count_patches(nurbs, *ctrl, by_domain_distance(nurbs), *s_counts, *t_counts);
}
