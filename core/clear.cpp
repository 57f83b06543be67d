/*
 * Clears buffers within the clip box and keeps the clear colour and index. glClear first offers
 * the work to the driver, which returns the bits it did not handle; the core then finishes those,
 * colour span by span through the write masks, the other planes by their own functions. Where both
 * front and back are drawn, the back gets a second, colour-only pass. These decisions rest on
 * RasterMask, so the state is validated first.
 */
#include "core/clear.h"

#include <algorithm>

#include "fragment/accum.h"
#include "fragment/alpha_buffer.h"
#include "fragment/color_buffer.h"
#include "fragment/depth.h"
#include "fragment/masking.h"
#include "fragment/stencil.h"
#include "velk/box.h"
#include "velk/color.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

// Spans must be at most MAX_WIDTH pixels, the size of the local array. Masking works on rgba in
// place, so the driver and the alpha planes both get the masked values.
void clear_rgba_span_masked(gl_context* ctx, GLint n, GLint x, GLint y) {
  GLubyte rgba[MAX_WIDTH][4];
  const auto color = truncated_color_bytes(ctx->Color.ClearColor);
  for (GLint i = 0; i < n; ++i) store(rgba[i], color);
  gl_mask_rgba_span(ctx, n, x, y, rgba);
  ctx->Driver.WriteRGBASpan(ctx, n, x, y, rgba, nullptr);
  if (ctx->RasterMask & RASTER_ALPHA_BUFFER) gl_write_alpha_span(ctx, n, x, y, rgba, nullptr);
}

void clear_index_span_masked(gl_context* ctx, GLint n, GLint x, GLint y) {
  GLuint index[MAX_WIDTH];
  GLubyte every_pixel[MAX_WIDTH];
  std::fill_n(index, n, ctx->Color.ClearIndex);
  std::fill_n(every_pixel, n, 1);
  gl_mask_index_span(ctx, n, x, y, index);
  ctx->Driver.WriteIndexSpan(ctx, n, x, y, index, every_pixel);
}

void clear_color_buffer_masked(gl_context* ctx) {
  const auto clear_span = ctx->Visual->RGBAMode ? clear_rgba_span_masked : clear_index_span_masked;
  for_each_span_in(clip_box(*ctx->Buffer),
                   [&](GLint n, GLint x, GLint y) { clear_span(ctx, n, x, y); });
}

// Offers the buffers to the driver, and sees to the selected colour buffer in any case. Returns the
// ancillary buffers that are left.
GLbitfield clear_selected_side(gl_context* ctx, GLbitfield mask) {
  // A driver knows nothing of the write masks that it has declined.
  const GLbitfield withheld = ctx->Color.SWMaskingEnabled ? mask & GL_COLOR_BUFFER_BIT : 0;
  const pixel_box box = clip_box(*ctx->Buffer);
  // For colour and depth under software masking, the driver is offered depth alone. If it clears
  // that and returns 0, remaining is the colour bit, the spans are written, and 0 goes back to the
  // caller.
  const GLbitfield remaining =
      withheld | ctx->Driver.Clear(ctx, mask & ~withheld, !ctx->Scissor.Enabled, box.Xmin, box.Ymin,
                                   box.width(), box.height());
  if (remaining & GL_COLOR_BUFFER_BIT) {
    clear_color_buffer_masked(ctx);
  } else if ((mask & GL_COLOR_BUFFER_BIT) && (ctx->RasterMask & RASTER_ALPHA_BUFFER)) {
    // The driver has cleared the colour but not the alpha planes that the core keeps; the span
    // path above writes those as it goes.
    gl_clear_alpha_buffers(ctx);
  }
  return remaining & ~GL_COLOR_BUFFER_BIT;
}

// As clear_selected_side, and then the back buffer where both sides are drawn.
GLbitfield clear_all_color_buffers(gl_context* ctx, GLbitfield mask) {
  // Dropping the bit here stops both the first colour pass and the one for the back buffer.
  if (ctx->RasterMask & RASTER_NO_DRAW) mask &= ~GL_COLOR_BUFFER_BIT;
  const GLbitfield remaining = clear_selected_side(ctx, mask);
  if ((mask & GL_COLOR_BUFFER_BIT) && (ctx->RasterMask & RASTER_MULTI_DRAW)) {
    const color_buffer_scope back(ctx, GL_BACK);
    clear_selected_side(ctx, GL_COLOR_BUFFER_BIT);
  }
  return remaining;
}

}  // namespace

void gl_send_clear_value(gl_context* ctx) {
  if (ctx->Visual->RGBAMode) {
    // The same conversion as in clear_rgba_span_masked, so that the driver and the spans clear to
    // the same colour.
    const auto [r, g, b, a] = truncated_color_bytes(ctx->Color.ClearColor);
    ctx->Driver.ClearColor(ctx, r, g, b, a);
  } else {
    ctx->Driver.ClearIndex(ctx, ctx->Color.ClearIndex);
  }
}

void gl_ClearIndex(gl_context* ctx, GLfloat index) {
  if (refused_inside_begin_end(ctx, "glClearIndex")) return;
  ctx->Color.ClearIndex = to_index(index);
  if (!ctx->Visual->RGBAMode) gl_send_clear_value(ctx);
}

void gl_ClearColor(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  if (refused_inside_begin_end(ctx, "glClearColor")) return;
  const GLfloat color[4] = {clamp01(red), clamp01(green), clamp01(blue), clamp01(alpha)};
  copy_array(ctx->Color.ClearColor, color);
  if (ctx->Visual->RGBAMode) gl_send_clear_value(ctx);
}

void gl_Clear(gl_context* ctx, GLbitfield mask) {
  // Feedback and selection draw nothing, so the call is ignored there without an error.
  if (refused_inside_begin_end(ctx, "glClear") || ctx->RenderMode != GL_RENDER) return;
  gl_validate_state(ctx);
  if (clip_box(*ctx->Buffer).empty()) return;

  const GLbitfield remaining = clear_all_color_buffers(ctx, mask);
  if (remaining & GL_DEPTH_BUFFER_BIT) gl_clear_depth_buffer(ctx);
  if (remaining & GL_ACCUM_BUFFER_BIT) gl_clear_accum_buffer(ctx);
  if (remaining & GL_STENCIL_BUFFER_BIT) gl_clear_stencil_buffer(ctx);
}
