#include "offscreen/triangles.h"

#include "offscreen/whole_pixels.h"
#include "raster/choice.h"
#include "raster/scan_triangle.h"

namespace {

void osvelk_smooth_z_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;

  // Interpolated in the order of the image's bytes, the channels come out as finished pixels.
  const osvelk_context& os = offscreen(ctx);
  const color_plane channels(
      t, [&](GLuint v) { return widen_bytes(pixel_bytes(os.format, ctx->VB->Color[v]).data()); });

  const auto draw_row = [&](triangle_row row, depth_ramp z, color_ramp color) {
    const auto pixels = whole_pixel_row(os, row.y) + row.x;
    shade_row_less(row.n, z, depth_row(ctx, row), color,
                   [=](GLint i, color_bytes pixel) { store_color(pixels[i], pixel); });
  };
  scan_triangle(t, draw_row, depth_plane(t), channels);
}

void osvelk_flat_z_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const osvelk_context& os = offscreen(ctx);
  const color_bytes pixel = pixel_bytes(os.format, ctx->VB->Color[pv]);
  scan_triangle<depth_plane>(ctx, va, vb, vc, [&](triangle_row row, depth_ramp z) {
    const auto pixels = whole_pixel_row(os, row.y) + row.x;
    fill_row_less(row.n, z, depth_row(ctx, row), [=](GLint i) { store_color(pixels[i], pixel); });
  });
}

}  // namespace

gl_triangle_func osvelk_get_triangle_func(gl_context* ctx) {
  if (!has_whole_pixels(offscreen(ctx)) || ctx->Polygon.SmoothFlag || ctx->Polygon.StippleFlag ||
      ctx->Texture.Enabled || !only_depth_less(ctx)) {
    return nullptr;
  }
  return ctx->Light.ShadeModel == GL_SMOOTH ? osvelk_smooth_z_triangle : osvelk_flat_z_triangle;
}
