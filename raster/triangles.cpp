/*
 * Picks the function that draws filled triangles from the current context state and puts it in the
 * driver's slot. Untextured drawing is split off first; then a texture that meets all the
 * conditions of has_fast_texture gets a specialised path, and any other goes to the sampled
 * triangles. The choice reflects the state at the time it is made, so a change to anything tested
 * here calls for a new one.
 */
#include "raster/triangles.h"

#include "raster/choice.h"
#include "raster/fast_texture.h"
#include "raster/fast_texture_triangles.h"
#include "raster/feedback.h"
#include "raster/sampled_triangles.h"
#include "raster/untextured_triangles.h"

// The textured paths round differently, so the rules below show in the pixels.
namespace {

void empty_triangle(gl_context*, GLuint, GLuint, GLuint, GLuint) {}

gl_triangle_func choose_untextured(const gl_context* ctx) {
  const bool smooth = ctx->Light.ShadeModel == GL_SMOOTH;
  if (ctx->Visual->RGBAMode) return smooth ? smooth_color_triangle : flat_color_triangle;
  return smooth ? smooth_index_triangle : flat_index_triangle;
}

bool has_fast_texture(const gl_context* ctx) {
  // An exact comparison, so a second unit or another target enabled beside this one rules out the
  // fast paths.
  if (ctx->Texture.Enabled != TEXTURE0_2D || ctx->Light.Model.ColorControl != GL_SINGLE_COLOR) {
    return false;
  }
  // Only a complete texture is sure to have a base image.
  const gl_texture_object& texture = fast_texture_object(ctx);
  return texture.Complete && texture.WrapS == GL_REPEAT && texture.WrapT == GL_REPEAT &&
         texture.MinFilter == texture.MagFilter && base_image(texture).Border == 0 &&
         is_fast_format(base_image(texture).Format);
}

// Only valid after has_fast_texture, since the base image is read unchecked. Any hint but
// GL_FASTEST, GL_DONT_CARE included, gets perspective correction.
gl_triangle_func choose_fast_texture(const gl_context* ctx) {
  if (ctx->Hint.PerspectiveCorrection != GL_FASTEST) return persp_texture_triangle;

  const gl_texture_object& texture = fast_texture_object(ctx);
  const GLenum mode = ctx->Texture.Unit[0].EnvMode;
  // For an RGB texture, replace and decal both yield the texel itself, so the fragment colour is
  // not needed. Testing MinFilter is enough, as both filters are known to be equal.
  const bool bare_texels = texture.MinFilter == GL_NEAREST &&
                           base_image(texture).Format == GL_RGB &&
                           (mode == GL_REPLACE || mode == GL_DECAL) && !ctx->Polygon.StippleFlag;
  if (bare_texels && ctx->RasterMask == 0) return nearest_rgb_triangle;
  if (bare_texels && only_depth_less(ctx)) return nearest_rgb_less_triangle;
  return affine_texture_triangle;
}

gl_triangle_func choose_sampled(const gl_context* ctx) {
  // Comes before the specular test because the two-unit path has no variant with a separate
  // specular colour. It is taken even if unit 0 is off.
  if (ctx->Texture.Enabled & texture_unit_bits(1)) return multi_texture_triangle;

  const bool with_lambda = needs_lambda(ctx->Texture.Unit[0]);
  if (ctx->Light.Model.ColorControl == GL_SINGLE_COLOR) {
    return with_lambda ? mipmap_texture_triangle : sampled_texture_triangle;
  }
  return with_lambda ? mipmap_spec_texture_triangle : spec_texture_triangle;
}

gl_triangle_func choose_triangle(const gl_context* ctx) {
  if (!ctx->Texture.Enabled) return choose_untextured(ctx);
  return has_fast_texture(ctx) ? choose_fast_texture(ctx) : choose_sampled(ctx);
}

}  // namespace

void gl_set_triangle_function(gl_context* ctx) {
  // choose_triangle is passed as a function, not called here.
  fill_rasterizer_slot(
      ctx, ctx->Driver.TriangleFunc,
      {feedback_mode_triangle, select_mode_triangle, empty_triangle, choose_triangle});
}
