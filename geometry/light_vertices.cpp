/*
 * Lights a range of slots in the vertex buffer by one of four routes: colour index, separate
 * specular, the fast path or general RGBA. The tests run in that order, so the fast path also
 * requires that no highlight is kept apart. The other three routes share a loop that cuts the
 * range where a material change waits, applies the change and shades the run, the back side only
 * under two-sided lighting.
 */
#include "geometry/light_vertices.h"

#include "geometry/material.h"
#include "geometry/shade.h"

namespace {

auto colors_of(vertex_buffer& vb, GLuint side) {
  return side == BACK_SIDE ? vb.BackColor : vb.FrontColor;
}

// Calls shade(side, first, n) for each lit side of each run of vertices that share a material.
void for_each_material_run(gl_context* ctx, GLuint start, GLuint end, auto shade) {
  const vertex_buffer& vb = *ctx->VB;
  while (start < end) {
    GLuint next_change = end;
    if (!vb.SameMaterial) {
      // The scan starts one slot later, so a run has at least one vertex and the loop advances.
      // For start 0, end 5 and a change in slot 3, the runs are slots 0 to 2 and 3 to 4.
      apply_vertex_material(ctx, start);
      next_change = start + 1;
      while (next_change < end && !vb.MaterialChanges[next_change]) next_change++;
    }
    shade(FRONT_SIDE, start, next_change - start);
    if (ctx->Light.Model.TwoSide) shade(BACK_SIDE, start, next_change - start);
    start = next_change;
  }
}

// Distant lights give one normal one colour, wherever the vertex lies.
inline void shade_fast(gl_context* ctx, GLuint side, GLuint first, GLuint n) {
  vertex_buffer& vb = *ctx->VB;
  auto* color = colors_of(vb, side) + first;
  if (!vb.SameNormal) return gl_shade_rgba_fast(ctx, side, n, vb.Normal + first, color);
  // One normal for the whole run means one result, so the first vertex is shaded and its colour
  // copied to the others.
  gl_shade_rgba_fast(ctx, side, 1, vb.Normal + first, color);
  for (size_t i = 1; i < n; ++i) copy_array(color[i], color[0]);
}

}  // namespace

void light_vertices(gl_context* ctx, GLuint start, GLuint end) {
  vertex_buffer& vb = *ctx->VB;
  if (!ctx->Visual->RGBAMode) {
    for_each_material_run(ctx, start, end, [&](GLuint side, GLuint first, GLuint n) {
      GLuint* indexes = side == BACK_SIDE ? vb.BackIndex : vb.FrontIndex;
      gl_shade_ci(ctx, side, n, vb.EyeCoord + first, vb.Normal + first, indexes + first);
    });
  } else if (uses_separate_specular(ctx)) {
    for_each_material_run(ctx, start, end, [&](GLuint side, GLuint first, GLuint n) {
      auto* specular = side == BACK_SIDE ? vb.BackSpecular : vb.FrontSpecular;
      gl_shade_rgba_spec(ctx, side, n, vb.EyeCoord + first, vb.Normal + first,
                         colors_of(vb, side) + first, specular + first);
    });
  } else if (vb.SameMaterial && ctx->Light.FastPath) {
    shade_fast(ctx, FRONT_SIDE, start, end - start);
    if (ctx->Light.Model.TwoSide) shade_fast(ctx, BACK_SIDE, start, end - start);
  } else {
    for_each_material_run(ctx, start, end, [&](GLuint side, GLuint first, GLuint n) {
      gl_shade_rgba(ctx, side, n, vb.EyeCoord + first, vb.Normal + first,
                    colors_of(vb, side) + first);
    });
  }
}
