/*
 * Passes glFinish and glFlush on to the driver, doing nothing where its hook is null.
 */
#include "core/flush.h"

void gl_Finish(gl_context* ctx) {
  if (refused_inside_begin_end(ctx, "glFinish")) return;
  if (ctx->Driver.Finish) ctx->Driver.Finish(ctx);
}

void gl_Flush(gl_context* ctx) {
  if (refused_inside_begin_end(ctx, "glFlush")) return;
  if (ctx->Driver.Flush) ctx->Driver.Flush(ctx);
}
