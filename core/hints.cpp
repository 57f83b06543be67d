/*
 * Stores the modes of glHint in the context. The mode is checked before the target, so a call that
 * is wrong in both reports the mode.
 */
#include "core/hints.h"

void gl_Hint(gl_context* ctx, GLenum target, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glHint")) return;
  if (mode != GL_DONT_CARE && mode != GL_FASTEST && mode != GL_NICEST) {
    gl_error(ctx, GL_INVALID_ENUM, "glHint(mode)");
    return;
  }
  switch (target) {
    case GL_PERSPECTIVE_CORRECTION_HINT: ctx->Hint.PerspectiveCorrection = mode; break;
    case GL_POINT_SMOOTH_HINT: ctx->Hint.PointSmooth = mode; break;
    case GL_LINE_SMOOTH_HINT: ctx->Hint.LineSmooth = mode; break;
    case GL_POLYGON_SMOOTH_HINT: ctx->Hint.PolygonSmooth = mode; break;
    case GL_FOG_HINT: ctx->Hint.Fog = mode; break;
    default: gl_error(ctx, GL_INVALID_ENUM, "glHint(target)");
  }
  // Marks all state for validation, whichever hint was given.
  ctx->NewState = NEW_ALL;
}
