/*
 * Takes the buffered fragments of a batch through scissoring, texturing, the alpha, stencil and
 * depth tests, fog and the colour write. A shared mask records which fragments are still alive. A
 * batch of one colour can skip the per-fragment colour work.
 */
#include "fragment/pixel_buffer.h"

#include "fragment/alpha_test.h"
#include "fragment/color_write.h"
#include "fragment/fog.h"
#include "fragment/scissor.h"
#include "fragment/stencil.h"
#include "velk/upcalls.h"

namespace {

using batch_mask = fragment_mask<scattered_positions>;

// The steps that follow the alpha test. False when no colour is to be written.
bool test_fragments(gl_context* ctx, scattered_positions at, batch_mask& mask) {
  const GLushort* z = ctx->PB->Z;
  if (ctx->Stencil.Enabled) {
    if (!gl_stencil_pixels(ctx, at.n, at.x, at.y, mask.bytes)) return false;
    // With stencilling on, this call stands in for the driver's depth test, and is made whether or
    // not Depth.Test is set.
    gl_depth_stencil_pixels(ctx, at.n, at.x, at.y, z, mask.bytes);
  } else if (ctx->Depth.Test) {
    ctx->Driver.DepthTestPixels(ctx, at.n, at.x, at.y, z, mask.bytes);
  }
  // Checked last, so that the stencil and depth steps have run even when no colour is to be
  // written.
  return !(ctx->RasterMask & RASTER_NO_DRAW);
}

template <class Color>
void flush_colors(gl_context* ctx, scattered_positions at, Color colors[], batch_mask& mask) {
  const pixel_buffer& pb = *ctx->PB;
  const bool textured = is_rgba<Color> && ctx->Texture.Enabled;
  if constexpr (is_rgba<Color>) {
    // Before the alpha test, since texturing can change alpha.
    if (textured) gl_texture_pixels(ctx, 0, at.n, pb.TexS, pb.TexT, pb.TexR, pb.Lambda, colors);
    if (ctx->Color.AlphaEnabled && !gl_alpha_test(ctx, at.n, colors, mask.bytes)) return;
  }
  if (!test_fragments(ctx, at, mask)) return;
  if (batch_needs_fog(ctx, pb.Primitive, textured)) fog_fragments(ctx, at.n, pb.Z, colors);
  write_colors(ctx, at, colors, mask);
}

void flush_mono(gl_context* ctx, scattered_positions at, const rgba_color& color,
                batch_mask& mask) {
  // One colour means one alpha test for the whole batch. A failure also skips the stencil and
  // depth steps.
  if (!passes_alpha_test(ctx, color) || !test_fragments(ctx, at, mask)) return;
  ctx->Driver.SetMonoColor(ctx, color[0], color[1], color[2], color[3]);
  write_mono_color(ctx, at, color, mask);
}

void flush_mono(gl_context* ctx, scattered_positions at, index_color index, batch_mask& mask) {
  if (!test_fragments(ctx, at, mask)) return;
  ctx->Driver.SetMonoIndex(ctx, index);
  write_mono_color(ctx, at, index, mask);
}

template <class Color>
void flush(gl_context* ctx, Color colors[], const Color& mono_color) {
  const pixel_buffer& pb = *ctx->PB;
  const scattered_positions at{pb.Count, pb.X, pb.Y};
  batch_mask mask(at);
  // Must come first: positions may lie outside the window, and later steps use them to address
  // planes.
  gl_scissor_pixels(ctx, at.n, at.x, at.y, mask.bytes);
  mask.in_use = true;

  if (pb.MonoFlag) {
    // flush_mono applies neither texture nor fog. With MutablePixels set, the colour is instead
    // copied to each entry, so that later steps can change them separately.
    if (!ctx->MutablePixels) return flush_mono(ctx, at, mono_color, mask);
    repeat_color(colors, at.n, mono_color);
  }
  flush_colors(ctx, at, colors, mask);
}

}  // namespace

owned<pixel_buffer> gl_alloc_pb() { return make_record<pixel_buffer>(); }

void gl_flush_pb(gl_context* ctx) {
  pixel_buffer& pb = *ctx->PB;
  if (pb.Count == 0) return;
  if (ctx->Visual->RGBAMode) {
    flush(ctx, pb.Rgba, pb.MonoColor);
  } else {
    flush(ctx, pb.Index, pb.MonoIndex);
  }
  pb.Count = 0;
}
