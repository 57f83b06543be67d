/*
 * Sets the polygon state for culling, facing, fill modes, stipple and offset, and reads the
 * stipple back. The functions turn down a bad call before they write, so a refused call leaves the
 * state as it was. Changes that other derived state depends on also raise a bit in NewState.
 */
#include "geometry/polygon.h"

#include <algorithm>

#include "image/pixels/stipple.h"

void gl_CullFace(gl_context* ctx, GLenum mode) {
  if (!is_face_name(mode)) return gl_error(ctx, GL_INVALID_ENUM, "glCullFace");
  if (refused_inside_begin_end(ctx, "glCullFace")) return;
  ctx->Polygon.CullFaceMode = mode;
  ctx->NewState |= NEW_POLYGON;
}

void gl_FrontFace(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glFrontFace")) return;
  if (mode != GL_CW && mode != GL_CCW) return gl_error(ctx, GL_INVALID_ENUM, "glFrontFace");
  ctx->Polygon.FrontFace = mode;
}

void gl_PolygonMode(gl_context* ctx, GLenum face, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glPolygonMode")) return;
  if (!is_face_name(face)) return gl_error(ctx, GL_INVALID_ENUM, "glPolygonMode(face)");
  if (mode != GL_POINT && mode != GL_LINE && mode != GL_FILL) {
    return gl_error(ctx, GL_INVALID_ENUM, "glPolygonMode(mode)");
  }

  gl_polygon_attrib& polygon = ctx->Polygon;
  // GL_FRONT_AND_BACK passes both tests and so sets both sides.
  if (face != GL_BACK) polygon.FrontMode = mode;
  if (face != GL_FRONT) polygon.BackMode = mode;
  // Worked out from both sides, since a call may change just one: filling the front again leaves
  // this true while the back is still GL_LINE.
  polygon.Unfilled = polygon.FrontMode != GL_FILL || polygon.BackMode != GL_FILL;
  ctx->NewState |= NEW_POLYGON;
}

void gl_PolygonStipple(gl_context* ctx, const GLuint* pattern) {
  if (refused_inside_begin_end(ctx, "glPolygonStipple")) return;
  std::copy_n(pattern, ctx->PolygonStipple.size(), ctx->PolygonStipple.begin());
  // The pattern is kept even while stippling is off, but then no update is asked for.
  if (ctx->Polygon.StippleFlag) ctx->NewState |= NEW_RASTEROPS;
}

void gl_GetPolygonStipple(gl_context* ctx, GLubyte* mask) {
  if (refused_inside_begin_end(ctx, "glGetPolygonStipple")) return;
  if (mask) gl_pack_polygon_stipple(ctx, ctx->PolygonStipple.data(), mask);
}

void gl_PolygonOffset(gl_context* ctx, GLfloat factor, GLfloat units) {
  if (refused_inside_begin_end(ctx, "glPolygonOffset")) return;
  ctx->Polygon.OffsetFactor = factor;
  ctx->Polygon.OffsetUnits = units;
}
