/*
 * Matches the current GL state against the primitives the driver can draw itself, and returns null
 * for the rest. Lines and triangles first try the X server, which needs a drawable target and an
 * empty RasterMask, and then loops that store into the back image, which also allow a plain depth
 * test. Points have only the server path.
 */
#include "X/rasterizer_choice.h"

#include "X/graphics_contexts.h"
#include "X/image_primitives.h"
#include "X/server_primitives.h"
#include "raster/choice.h"

namespace {

bool server_can_draw(const gl_context* ctx) {
  return !draws_into_image(x_buffer(ctx)) && ctx->RasterMask == 0;
}

bool can_store_directly(const gl_context* ctx) {
  return draws_into_image(x_buffer(ctx)) && (ctx->RasterMask == 0 || only_depth_less(ctx));
}

bool tests_depth(const gl_context* ctx) { return ctx->RasterMask & RASTER_DEPTH_TEST; }

bool is_flat(const gl_context* ctx) { return ctx->Light.ShadeModel == GL_FLAT; }

}  // namespace

gl_points_func xvelk_get_points_func(gl_context* ctx) {
  const bool plain = ctx->Point.Size == 1 && !ctx->Point.SmoothFlag && !ctx->Texture.Enabled;
  return plain && server_can_draw(ctx) ? pixmap_points : nullptr;
}

gl_line_func xvelk_get_line_func(gl_context* ctx) {
  if (ctx->Line.SmoothFlag || ctx->Line.StippleFlag || ctx->Texture.Enabled || !is_flat(ctx)) {
    return nullptr;
  }
  if (server_can_draw(ctx)) {
    // flat_pixmap_line itself sets only a colour, so the width must be in the graphics contexts
    // before it is returned.
    setup_line_gc(ctx);
    return flat_pixmap_line;
  }
  if (!can_store_directly(ctx) || ctx->Line.Width != 1) return nullptr;
  return image_line_func(x_context(ctx), tests_depth(ctx));
}

gl_triangle_func xvelk_get_triangle_func(gl_context* ctx) {
  if (ctx->Polygon.SmoothFlag || ctx->Texture.Enabled) return nullptr;
  const bool stippled = ctx->Polygon.StippleFlag;
  if (server_can_draw(ctx) && is_flat(ctx)) {
    // A stippled triangle is accepted only once stipple_gc is ready; if the setup fails, the core
    // draws it.
    return !stippled || xvelk_setup_polygon_stipple(ctx) ? flat_pixmap_triangle : nullptr;
  }
  if (!can_store_directly(ctx) || stippled) return nullptr;
  return image_triangle_func(x_context(ctx), is_flat(ctx), tests_depth(ctx));
}
