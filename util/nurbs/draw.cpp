/*
 * Draws a recorded curve or surface by turning it into Bezier pieces and handing them to OpenGL's
 * evaluators. Conversion comes first, then sampling, which settles the number of steps; a failure
 * in either ends the call before any drawing. A piece that survives culling has its maps loaded
 * over 0 to 1 and is evaluated on a grid. Surface patches also get strips and corners along edges
 * coarser than their grid, so that the outer edges can have step counts of their own.
 */
#include "util/nurbs/draw.h"

#include <algorithm>

#include "util/nurbs/patches.h"
#include "util/nurbs/sampling.h"
#include "util/nurbs/seams.h"
#include "util/nurbs/view.h"

namespace {

void for_each_net(const new_ctrl& ctrl, auto visit) {
  for (const bezier_net& net : ctrl.nets) {
    if (net.pts) visit(net);
  }
}

void enable_maps(const new_ctrl& ctrl) {
  for_each_net(ctrl, [](const bezier_net& net) { glEnable(net.type); });
}

// The steps on two opposite edges of a patch, where the other parameter is 0 and 1.
struct opposite_edges {
  GLint at_0, at_1;
};

// `position` counts patches across the edges, in the other direction. Both patches at an interior
// edge use max there, so no crack opens between them. Of three patches, the first gets {first,
// max}, the second {max, max} and the third {max, last}.
opposite_edges edges_of_patch(const edge_counts& counts, GLint position, GLint patches) {
  if (position == 0) return {counts.first, counts.max};
  return {counts.max, position == patches - 1 ? counts.last : counts.max};
}

// The grid takes the finer edge of each pair. The mesh stops one line short of a coarser edge, and
// a strip fills the gap.
void tesselate_patch(GLenum mode, opposite_edges s, opposite_edges t) {
  const bool coarse_v0 = s.at_0 < s.at_1, coarse_v1 = s.at_1 < s.at_0;
  const bool coarse_u0 = t.at_0 < t.at_1, coarse_u1 = t.at_1 < t.at_0;
  const GLint un = std::max(s.at_0, s.at_1), vn = std::max(t.at_0, t.at_1);
  const GLint i1 = coarse_u0, i2 = un - coarse_u1, j1 = coarse_v0, j2 = vn - coarse_v1;
  glMapGrid2f(un, 0, 1, vn, 0, 1);
  glEvalMesh2(mode, i1, i2, j1, j2);

  const auto step = [](GLint steps) { return 1 / GLfloat(steps); };
  if (coarse_v0) {
    const GLint n = s.at_0;
    // The strips go round the mesh one way: i rises at v = 0, j rises at u = 1, i falls at v = 1
    // and j falls at u = 0. Keep the order of the bounds, or a strip runs against the others.
    // Where two coarse edges meet, both strips stop short and a corner call fills the cell.
    tesselate_strip_s(mode, i1, i2, j1, i1, n - coarse_u1, 0, GLfloat(n));
    if (coarse_u0) tesselate_bottom_left_corner(mode, step(n), step(t.at_0));
    if (coarse_u1) tesselate_top_left_corner(mode, i2, n - 1, step(n), step(t.at_1));
  }
  if (coarse_u0) tesselate_strip_t(mode, j2, j1, i1, t.at_0 - coarse_v1, j1, 0, t.at_0);
  if (coarse_u1) tesselate_strip_t(mode, j1, j2, i2, j1, t.at_1 - coarse_v1, t.at_1, t.at_1);
  if (coarse_v1) {
    const GLint n = s.at_1;
    if (coarse_u0) tesselate_bottom_right_corner(mode, j2, t.at_0 - 1, step(n), step(t.at_0));
    if (coarse_u1) tesselate_top_right_corner(mode, i2, j2, n, t.at_1, step(n), step(t.at_1));
    tesselate_strip_s(mode, i2, i1, j2, n - coarse_u1, i1, n, GLfloat(n));
  }
}

void draw_bezier_patches(GLenum mode, const GLUnurbsObj* nurbs, const new_ctrl& ctrl,
                         const patch_steps& s_counts, const patch_steps& t_counts) {
  const bezier_net& geometry = ctrl.geometry();
  const GLint rows = ctrl.patches[ALONG_S], columns = ctrl.patches[ALONG_T];
  enable_maps(ctrl);
  for (GLint i = 0; i < rows; ++i) {
    for (GLint j = 0; j < columns; ++j) {
      if (fine_culling_test_3D(nurbs, geometry.patch(i, j), geometry.order[ALONG_S],
                               geometry.order[ALONG_T], geometry.stride[ALONG_S],
                               geometry.stride[ALONG_T], geometry.dim)) {
        continue;
      }
      // One glEvalMesh2 reads all the enabled maps together, so each of them must hold patch (i,
      // j) before the mesh is drawn.
      for_each_net(ctrl, [&](const bezier_net& net) {
        glMap2f(net.type, 0, 1, net.stride[ALONG_S], net.order[ALONG_S], 0, 1, net.stride[ALONG_T],
                net.order[ALONG_T], net.patch(i, j));
      });
      tesselate_patch(mode, edges_of_patch(s_counts[i], j, columns),
                      edges_of_patch(t_counts[j], i, rows));
    }
  }
}

}  // namespace

GLenum do_nurbs_curve(GLUnurbsObj* nurbs) {
  new_ctrl ctrl;
  if (shape_to_bezier(nurbs, nurbs->curve, &ctrl)) return GLU_ERROR;
  const bezier_net& geometry = ctrl.geometry();
  const GLint order = geometry.order[ALONG_S], dim = geometry.dim;
  segment_steps counts;
  if (glu_do_sampling_crv(nurbs, geometry.pts.get(), geometry.count[ALONG_S], order, dim,
                          &counts)) {
    return GLU_ERROR;
  }

  enable_maps(ctrl);
  for (GLint i = 0; i < ctrl.patches[ALONG_S]; ++i) {
    if (fine_culling_test_2D(nurbs, geometry.patch(i, 0), order, dim, dim)) continue;
    for_each_net(ctrl, [&](const bezier_net& net) {
      // A curve's points are packed, so dim serves as the stride too.
      glMap1f(net.type, 0, 1, net.dim, net.order[ALONG_S], net.patch(i, 0));
    });
    glMapGrid1f(counts[i], 0, 1);
    glEvalMesh1(GL_LINE, 0, counts[i]);
  }
  return GL_NO_ERROR;
}

GLenum do_nurbs_surface(GLUnurbsObj* nurbs) {
  new_ctrl ctrl;
  patch_steps s_counts, t_counts;
  if (shape_to_bezier(nurbs, nurbs->surface, &ctrl) ||
      sample_surface(nurbs, &ctrl, &s_counts, &t_counts)) {
    return GLU_ERROR;
  }

  // Meshes and seams both wind clockwise in (u, v).
  glFrontFace(GL_CW);
  draw_bezier_patches(nurbs->display_mode == GLU_FILL ? GL_FILL : GL_LINE, nurbs, ctrl, s_counts,
                      t_counts);
  return GL_NO_ERROR;
}
