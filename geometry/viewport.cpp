/*
 * Keeps the viewport and depth range and derives the scale and centre that window_mapping applies.
 * After division by w, visible coordinates run from -1 to 1, so the scale is half the extent and
 * the centre its middle. The reach test compares the same viewport with the size of the
 * framebuffer.
 */
#include "geometry/viewport.h"

#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

// Wide points and lines spill over the edge of the viewport, but never this far.
constexpr int64_t SPILL = MAX_WIDTH;

bool out_of_reach(int64_t start, int64_t extent, int64_t buffer_extent) {
  // The sums are made in 64 bits, since an x near the top of the int range would overflow once the
  // extent is added.
  return start + extent + SPILL < 0 || start - SPILL > buffer_extent;
}

}  // namespace

void gl_Viewport(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height) {
  if (width < 0 || height < 0) return gl_error(ctx, GL_INVALID_VALUE, "glViewport");
  if (refused_inside_begin_end(ctx, "glViewport")) return;

  gl_viewport_attrib& viewport = ctx->Viewport;
  viewport.X = x;
  viewport.Y = y;
  viewport.Width = clamp_to(width, 1, MAX_WIDTH);
  viewport.Height = clamp_to(height, 1, MAX_HEIGHT);
  // With x 10 and width 100, Sx is 50 and Tx 60, so -1 maps to 10 and 1 to 110.
  viewport.Sx = 0.5f * GLfloat(viewport.Width);
  viewport.Sy = 0.5f * GLfloat(viewport.Height);
  viewport.Tx = viewport.Sx + GLfloat(x);
  viewport.Ty = viewport.Sy + GLfloat(y);
  ctx->NewState = NEW_ALL;

  // Applications answer a resized window with glViewport, so this is where we learn of it.
  gl_ResizeBuffersVELK(ctx);
  if (ctx->Driver.Viewport) ctx->Driver.Viewport(ctx, x, y, viewport.Width, viewport.Height);
}

void gl_DepthRange(gl_context* ctx, GLdouble z_near, GLdouble z_far) {
  if (refused_inside_begin_end(ctx, "glDepthRange")) return;

  gl_viewport_attrib& viewport = ctx->Viewport;
  viewport.Near = GLfloat(clamp01(z_near));
  viewport.Far = GLfloat(clamp01(z_far));
  // Negative when near lies beyond far, which is legal and reverses depth; window_mapping takes
  // the magnitude for its limits. Near 0.2 and far 0.6 give a half range of 0.2 about 0.4.
  const GLdouble half_range = 0.5 * (viewport.Far - viewport.Near);
  viewport.Sz = GLfloat(DEPTH_SCALE * half_range);
  viewport.Tz = GLfloat(DEPTH_SCALE * (viewport.Near + half_range));
  if (ctx->Driver.DepthRange) ctx->Driver.DepthRange(ctx, z_near, z_far);
}

bool viewport_is_out_of_reach(const gl_context* ctx) {
  const gl_viewport_attrib& viewport = ctx->Viewport;
  return out_of_reach(viewport.X, viewport.Width, ctx->Buffer->Width) ||
         out_of_reach(viewport.Y, viewport.Height, ctx->Buffer->Height);
}
