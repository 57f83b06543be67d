/*
 * Opens and closes a primitive. gl_Begin brings derived state up to date, empties the vertex batch
 * and the pixel buffer, and records the mode in ctx->Primitive. gl_End transforms the vertices
 * that are still waiting, flushes the remaining pixels and marks the context as outside again.
 */
#include "geometry/begin_end.h"

#include "fragment/pixel_buffer.h"
#include "geometry/material.h"
#include "geometry/matrix.h"
#include "geometry/transform.h"
#include "velk/upcalls.h"

namespace {

// The driver then fills without being told the colour again, until a colour call clears SameColor.
void hand_over_mono_color(gl_context* ctx) {
  const GLubyte* color = ctx->Current.ByteColor;
  if (ctx->Visual->RGBAMode) {
    ctx->Driver.SetMonoColor(ctx, color[0], color[1], color[2], color[3]);
  } else {
    ctx->Driver.SetMonoIndex(ctx, ctx->Current.Index);
  }
}

GLenum fragment_kind(GLenum mode) {
  // Relies on the order of the enumerants: points are 0, the three line modes 1 to 3, and
  // GL_TRIANGLES is 4, from where everything counts as a polygon.
  return mode == GL_POINTS ? GL_POINT : mode < GL_TRIANGLES ? GL_LINE : GL_POLYGON;
}

}  // namespace

void gl_Begin(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glBegin")) return;
  if (ctx->NewModelViewMatrix) gl_analyze_modelview_matrix(ctx);
  if (ctx->NewProjectionMatrix) gl_analyze_projection_matrix(ctx);
  gl_validate_state(ctx);
  if (ctx->Driver.Begin) ctx->Driver.Begin(ctx, mode);

  // This also forgets any vertex that was given outside glBegin and glEnd.
  vertex_buffer& vb = *ctx->VB;
  vb.Count = vb.FirstNew = 0;
  vb.VertexSize = VERTEX_SIZE_XYZ;
  vb.SameNormal = true;
  vb.SameColor = ctx->MonoPixels;
  if (vb.SameColor) hand_over_mono_color(ctx);
  show_side(vb, FRONT_SIDE);

  if (mode > GL_POLYGON) return gl_error(ctx, GL_INVALID_ENUM, "glBegin");
  ctx->Primitive = mode;

  const GLenum kind = fragment_kind(mode);
  ctx->LightTwoSide = kind == GL_POLYGON && ctx->Light.Enabled && ctx->Light.Model.TwoSide;
  // The stipple pattern starts afresh with each glBegin of a line mode.
  if (kind == GL_LINE) ctx->StippleCounter = 0;
  if (kind != GL_POLYGON) ctx->PointZoffset = ctx->LineZoffset = 0;  // the last polygon's

  ctx->PB->Count = 0;
  ctx->PB->MonoFlag = false;
  ctx->PB->Primitive = kind;
}

void gl_End(gl_context* ctx) {
  if (!inside_begin_end(ctx)) return gl_error(ctx, GL_INVALID_OPERATION, "glEnd");
  if (ctx->VB->Count > 0) {
    gl_transform_vb_part1(ctx, true);
  } else {
    finish_material_changes(ctx);
  }
  // The flush follows the transformation, which can add pixels, and comes before PB->Primitive is
  // reset, so that it still sees the kind that gl_Begin chose.
  if (ctx->PB->Count > 0) gl_flush_pb(ctx);
  if (ctx->Driver.End) ctx->Driver.End(ctx);
  ctx->Primitive = PRIM_OUTSIDE_BEGIN_END;
  ctx->PB->Primitive = GL_BITMAP;
}
