/*
 * Fills depth-tested triangles directly in images with whole-word pixels, with one colour or with
 * interpolated ones. osvelk_get_triangle_func rejects states that these loops do not cover, then
 * picks the shading, the channel order and the widest compiled form. The scan passes each row on
 * with its depth and colour ramps, and a row function tests and stores the pixels.
 */
#include "offscreen/triangles.h"

#include <GL/osvelk.h>

#include "offscreen/whole_pixels.h"
#include "raster/choice.h"
#include "raster/scan_triangle.h"
#include "velk/wide_loops.h"

namespace {

// Interpolated in the order of the image's bytes, the channels come out as finished pixels.
template <gl_channel... Order>
void osvelk_smooth_z_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  // Lane k of the plane becomes byte k of the pixel. For OSVELK_ORDER_ARGB lane 0 carries alpha,
  // so no reordering is needed per pixel.
  const color_plane channels(t, [&](GLuint v) {
    const int4 color = widen_bytes(ctx->VB->Color[v]);
    return int4{color[int{Order}]...};
  });

  const osvelk_context& os = offscreen(ctx);
  // Read once: as far as the compiler knows, any stored byte may have changed the records.
  GLushort* const depths = ctx->Buffer->DepthBuffer.get();
  // Depth rows are spaced by the width of the buffer, whereas image rows may be longer and are
  // found through the row table.
  const std::ptrdiff_t width = ctx->Buffer->Width;
  const auto draw_row = [&os, depths, width](triangle_row row, depth_ramp z, color_ramp color) {
    const auto pixels = whole_pixel_row(os, row.y) + row.x;
    shade_words_less(row.n, z, depths + (row.y * width + row.x), color, pixels);
  };
  scan_triangle(t, draw_row, depth_plane(t), channels);
}

// Takes its colour from vertex pv alone and converts it once; only the depth varies along a row.
void osvelk_flat_z_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const osvelk_context& os = offscreen(ctx);
  const color_bytes pixel = pixel_bytes(os.format, ctx->VB->Color[pv]);
  scan_triangle<depth_plane>(ctx, va, vb, vc, [&](triangle_row row, depth_ramp z) {
    const auto pixels = whole_pixel_row(os, row.y) + row.x;
    fill_words_less(row.n, z, depth_row(ctx, row), pixel, pixels);
  });
}

}  // namespace

gl_triangle_func osvelk_get_triangle_func(gl_context* ctx) {
  if (!has_whole_pixels(offscreen(ctx)) || ctx->Polygon.SmoothFlag || ctx->Polygon.StippleFlag ||
      ctx->Texture.Enabled || !only_depth_less(ctx)) {
    return nullptr;
  }
  // The lane count is looked at here, when the function is chosen, and not for each triangle.
  if (ctx->Light.ShadeModel != GL_SMOOTH) return widest_form<osvelk_flat_z_triangle>();
  // The template arguments must list the channels in the byte order that FORMATS gives for the
  // name.
  switch (offscreen(ctx).format.name) {
    case OSVELK_ORDER_ARGB:
      return widest_form<osvelk_smooth_z_triangle<CHANNEL_A, CHANNEL_R, CHANNEL_G, CHANNEL_B>>();
    case OSVELK_ORDER_BGRA:
      return widest_form<osvelk_smooth_z_triangle<CHANNEL_B, CHANNEL_G, CHANNEL_R, CHANNEL_A>>();
    default:
      return widest_form<osvelk_smooth_z_triangle<CHANNEL_R, CHANNEL_G, CHANNEL_B, CHANNEL_A>>();
  }
}
