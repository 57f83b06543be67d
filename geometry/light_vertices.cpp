#include "geometry/light_vertices.h"

#include "geometry/material.h"
#include "geometry/shade.h"

namespace {

inline void shade_side(gl_context* ctx, GLuint side, GLuint start, GLuint n) {
  vertex_buffer& vb = *ctx->VB;
  const bool back = side == BACK_SIDE;
  const auto* eye = vb.EyeCoord + start;
  const auto* normal = vb.Normal + start;
  auto* color = (back ? vb.BackColor : vb.FrontColor) + start;

  if (!ctx->Visual->RGBAMode) {
    gl_shade_ci(ctx, side, n, eye, normal, (back ? vb.BackIndex : vb.FrontIndex) + start);
  } else if (uses_separate_specular(ctx)) {
    auto* specular = (back ? vb.BackSpecular : vb.FrontSpecular) + start;
    gl_shade_rgba_spec(ctx, side, n, eye, normal, color, specular);
  } else if (!vb.SameMaterial || !ctx->Light.FastPath) {
    gl_shade_rgba(ctx, side, n, eye, normal, color);
  } else if (!vb.SameNormal) {
    gl_shade_rgba_fast(ctx, side, n, normal, color);
  } else {
    gl_shade_rgba_fast(ctx, side, 1, normal, color);
    for (GLuint i = 1; i < n; i++) copy_array(color[i], color[0]);
  }
}

void shade_run(gl_context* ctx, GLuint start, GLuint end) {
  shade_side(ctx, FRONT_SIDE, start, end - start);
  if (ctx->Light.Model.TwoSide) shade_side(ctx, BACK_SIDE, start, end - start);
}

}  // namespace

void light_vertices(gl_context* ctx, GLuint start, GLuint end) {
  const vertex_buffer& vb = *ctx->VB;
  if (vb.SameMaterial) return shade_run(ctx, start, end);
  while (start < end) {
    apply_vertex_material(ctx, start);
    GLuint next_change = start + 1;
    while (next_change < end && !vb.MaterialChanges[next_change]) next_change++;
    shade_run(ctx, start, next_change);
    start = next_change;
  }
}
