// What the choosers of rasterizers have in common.
#pragma once

#include "velk/context.h"

// The depth test is GL_LESS, and there is a buffer to test: its allocation may have failed.
inline bool can_test_less(const gl_context* ctx) {
  return ctx->Depth.Func == GL_LESS && ctx->Buffer->DepthBuffer;
}

// Nothing but that test and its write stands between a fragment and the colour buffer.
inline bool only_depth_less(const gl_context* ctx) {
  return ctx->RasterMask == RASTER_DEPTH_TEST && ctx->Depth.Mask && can_test_less(ctx);
}

template <class Function>
struct rasterizer_choices {
  Function feedback, selection, empty;
  Function (*choose)(const gl_context* ctx);  // the core's own, for the current state
};

// Feedback, selection and VELK_NO_RASTER overrule what the driver has put into the slot.
template <class Function>
void fill_rasterizer_slot(const gl_context* ctx, Function& slot,
                          const rasterizer_choices<Function>& choices) {
  if (ctx->RenderMode != GL_RENDER) {
    slot = ctx->RenderMode == GL_FEEDBACK ? choices.feedback : choices.selection;
  } else if (ctx->NoRaster) {
    slot = choices.empty;
  } else if (!slot) {
    slot = choices.choose(ctx);
  }
}
