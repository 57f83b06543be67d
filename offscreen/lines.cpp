/*
 * Draws flat lines straight into images whose pixels are whole words, opaque or blended by source
 * alpha. osvelk_get_line_func compares the state with the few cases covered and returns the
 * matching instance, or null. The instances differ in their use of depth and in the blend weights;
 * draw_direct_line supplies the positions, and a small function stores each pixel.
 */
#include "offscreen/lines.h"

#include "offscreen/whole_pixels.h"
#include "raster/choice.h"
#include "raster/step_line.h"

namespace {

// The colour of vertex pv is put into image order once, before the line starts, so each step is a
// plain store.
template <line_depth Depth>
void draw_opaque_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const osvelk_context& os = offscreen(ctx);
  const color_bytes pixel = pixel_bytes(os.format, ctx->VB->Color[pv]);
  draw_direct_line<Depth>(ctx, va, vb,
                          [&](GLint x, GLint y) { store_color(whole_pixel_row(os, y)[x], pixel); });
}

// The weights of source and destination add up to `Total`. The alpha byte becomes 0.
template <line_depth Depth, GLint Total>
void draw_blended_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const osvelk_context& os = offscreen(ctx);
  const GLubyte* color = ctx->VB->Color[pv];
  // Alpha comes from the vertex colour, where it is always channel 3, while the products are
  // already in the order of the image.
  int4 source = widen_bytes(pixel_bytes(os.format, color).data()) * GLint{color[3]};
  int4 weight = int4{} + (Total - color[3]);
  // Position in the image, not channel number. With both terms 0, the stored alpha byte is 0
  // whatever was there.
  source[os.format.alpha_offset] = weight[os.format.alpha_offset] = 0;

  draw_direct_line<Depth>(ctx, va, vb, [&](GLint x, GLint y) {
    GLubyte* const pixel = whole_pixel_row(os, y)[x];
    // For alpha 128 and a total of 256, 200 over 100 gives (25600 + 12800) >> 8 = 150.
    store_color(pixel, saturate_to_bytes((source + widen_bytes(pixel) * weight) >> 8));
  });
}

constexpr gl_line_func osvelk_flat_line = draw_opaque_line<line_depth::none>;
constexpr gl_line_func osvelk_flat_z_line = draw_opaque_line<line_depth::test_and_write>;
// The totals are not interchangeable: opaque 255 over 255 gives 65025 >> 8 = 254 with 255, but
// 65280 >> 8 = 255 with 256.
constexpr gl_line_func osvelk_flat_blend_line = draw_blended_line<line_depth::none, 255>;
constexpr gl_line_func osvelk_flat_blend_z_line = draw_blended_line<line_depth::test, 256>;
constexpr gl_line_func osvelk_flat_blend_z_write_line =
    draw_blended_line<line_depth::test_and_write, 256>;

bool blends_by_source_alpha(const gl_color_attrib& color) {
  return color.BlendSrc == GL_SRC_ALPHA && color.BlendDst == GL_ONE_MINUS_SRC_ALPHA &&
         color.BlendEquation == GL_FUNC_ADD_EXT;
}

}  // namespace

gl_line_func osvelk_get_line_func(gl_context* ctx) {
  // Any of these would need varying colours, coverage or more than one pixel per step, which the
  // loops above do not provide.
  if (!has_whole_pixels(offscreen(ctx)) || ctx->Line.SmoothFlag || ctx->Line.StippleFlag ||
      ctx->Line.Width != 1 || ctx->Texture.Enabled || ctx->Light.ShadeModel != GL_FLAT) {
    return nullptr;
  }
  if (ctx->RasterMask == 0) return osvelk_flat_line;
  if (only_depth_less(ctx)) return osvelk_flat_z_line;

  if (!blends_by_source_alpha(ctx->Color)) return nullptr;
  if (ctx->RasterMask == RASTER_BLEND) return osvelk_flat_blend_line;
  // An exact comparison, so any further raster bit leads to null.
  if (ctx->RasterMask == (RASTER_BLEND | RASTER_DEPTH_TEST) && can_test_less(ctx)) {
    return ctx->Depth.Mask ? osvelk_flat_blend_z_write_line : osvelk_flat_blend_z_line;
  }
  return nullptr;
}
