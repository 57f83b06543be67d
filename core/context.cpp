/*
 * Creates, binds and destroys the contexts, visuals and framebuffers that a driver works with. A
 * new context first gets the parts that can fail, then its shared state, and only then its
 * defaults, which read both the visual and the shared textures. Making it current attaches a
 * framebuffer, validates, and brings the driver's buffer and clear value into line. On
 * destruction, textures are unbound while the shared state is still held, and then the reference
 * is given back.
 */
#include "core/context.h"

#include <cstdio>
#include <cstdlib>

#include "core/clear.h"
#include "core/dispatch.h"
#include "core/list/lists.h"
#include "core/shared_state.h"
#include "fragment/color_buffer.h"
#include "fragment/pixel_buffer.h"
#include "geometry/eval/maps.h"
#include "geometry/lighting.h"
#include "geometry/material.h"
#include "geometry/vertex_buffer.h"
#include "geometry/viewport.h"
#include "image/texture/objects.h"
#include "velk/upcalls.h"
#include "velk/wide_loops.h"

// The current context, or null. Replaced in gl_make_current and cleared when that context is
// destroyed.
gl_context* CC = nullptr;

namespace {

// The first three are both the most a visual may ask for and what any smaller request above zero
// is raised to: depth_bits of 1 yields 16, 0 yields none, and 24 is refused.
constexpr GLint DEPTH_BITS = 16, STENCIL_BITS = 8, ACCUM_BITS = 16, SOFTWARE_ALPHA_BITS = 8;

// On failure, whatever was already made stays in the context's owned pointers and goes with it.
bool make_proxy_textures(gl_context* ctx) {
  for (GLuint dimensions = 1; dimensions <= MAX_TEXTURE_DIMENSIONS; ++dimensions) {
    owned<gl_texture_object>& proxy = ctx->ProxyTexture[dimensions - 1];
    proxy.reset(gl_alloc_texture_object(nullptr, 0, dimensions));
    if (!proxy) return false;
    for (owned<gl_texture_image>& level : proxy->Image) {
      level = make_record<gl_texture_image>();
      if (!level) return false;
    }
  }
  return true;
}

void set_light_defaults(gl_light& light, GLuint number) {
  constexpr GLfloat white[4] = {1, 1, 1, 1};
  // OpenGL gives light 0 alone a white diffuse and specular colour; the rest keep the values of
  // their record.
  if (number == 0) {
    copy_array(light.Diffuse, white);
    copy_array(light.Specular, white);
  }
  gl_compute_spot_exp_table(&light);
}

void set_texture_unit_defaults(gl_context* ctx, GLuint unit) {
  ctx->Texture.Unit[unit].EnvCoordSet = unit;
  copy_array(ctx->Texture.Unit[unit].Bound, ctx->Shared->Default[unit]);
}

void read_environment(gl_context* ctx) {
  // A variable counts as set whatever its value, so VELK_NO_RASTER=0 also sets the flag.
  ctx->NoRaster = std::getenv("VELK_NO_RASTER") != nullptr;
  // Remembered in the context as well, because restoring a saved colour group could otherwise turn
  // dithering on again.
  ctx->NoDither = std::getenv("VELK_NO_DITHER") != nullptr;
  if (ctx->NoDither) {
    if (gl_debugging()) std::fputs("VELK_NO_DITHER set - dithering disabled\n", stderr);
    ctx->Color.DitherFlag = false;
  }
}

// The defaults that the records' own initialisers cannot give.
void set_context_defaults(gl_context* ctx) {
  ctx->Color.DrawBuffer = ctx->Pixel.ReadBuffer = ctx->Visual->DoubleBuffer ? GL_BACK : GL_FRONT;
  ctx->PolygonStipple.fill(~0u);
  for (GLuint i = 0; i < MAX_LIGHTS; ++i) set_light_defaults(ctx->Light.Source[i], i);
  for (gl_material& material : ctx->Light.Material) gl_compute_material_shine_table(&material);
  for (GLuint unit = 0; unit < MAX_TEX_SETS; ++unit) set_texture_unit_defaults(ctx, unit);
  gl_init_eval(ctx);
  read_environment(ctx);
}

// A texture that a dead context still counted could never be deleted by those that share it.
void unbind_textures(gl_context* ctx) {
  for (GLuint unit = 0; unit < MAX_TEX_SETS; ++unit) {
    for (GLuint dimensions = 1; dimensions <= MAX_TEXTURE_DIMENSIONS; ++dimensions) {
      gl_bind_texture_object(ctx, unit, dimensions, ctx->Shared->Default[unit][dimensions - 1]);
    }
  }
}

}  // namespace

gl_visual* gl_create_visual(bool rgba_mode, bool software_alpha, bool double_buffer, bool stereo,
                            GLint depth_bits, GLint stencil_bits, GLint accum_bits,
                            GLint index_bits, GLint red_bits, GLint green_bits, GLint blue_bits,
                            GLint alpha_bits) {
  if (stereo) {
    gl_warning(nullptr, "stereo not supported");
    return nullptr;
  }
  if (depth_bits > DEPTH_BITS || stencil_bits > STENCIL_BITS || accum_bits > ACCUM_BITS) {
    return nullptr;
  }
  owned<gl_visual> visual = make_record<gl_visual>();
  if (!visual) return nullptr;
  *visual = {.RGBAMode = rgba_mode,
             .DoubleBuffer = double_buffer,
             .Stereo = false,
             .RedBits = red_bits,
             .GreenBits = green_bits,
             .BlueBits = blue_bits,
             .AlphaBits = software_alpha ? SOFTWARE_ALPHA_BITS : alpha_bits,
             .IndexBits = index_bits,
             .AccumBits = accum_bits > 0 ? ACCUM_BITS : 0,
             .DepthBits = depth_bits > 0 ? DEPTH_BITS : 0,
             .StencilBits = stencil_bits > 0 ? STENCIL_BITS : 0,
             .SWFrontAlpha = software_alpha,
             .SWBackAlpha = software_alpha && double_buffer};
  return visual.release();
}

void gl_destroy_visual(gl_visual* visual) { destroy(visual); }

gl_context* gl_create_context(const gl_visual* visual, gl_context* share, void* driver_ctx,
                              bool direct) {
  // Chosen with the first context; a value that is already there is left alone.
  if (gl_lane_count == 0) gl_lane_count = gl_widest_lanes();

  owned<gl_context> ctx = make_record<gl_context>();
  if (!ctx) return nullptr;
  ctx->Visual = visual;
  ctx->DriverCtx = driver_ctx;
  ctx->DirectContext = direct;
  ctx->VB = gl_alloc_vb();
  ctx->PB = gl_alloc_pb();
  if (!ctx->VB || !ctx->PB || !make_proxy_textures(ctx.get())) return nullptr;

  // The last step that can fail, so a failure never has a reference to give back.
  ctx->Shared = share ? share->Shared : make_shared_state();
  if (!ctx->Shared) return nullptr;
  // This context's own reference, given back by release_shared_state in gl_destroy_context.
  ++ctx->Shared->RefCount;

  set_context_defaults(ctx.get());
  gl_init_api_function_pointers(ctx.get());
  // API holds its own copy of the table, so a later change to Exec alone does not reach it.
  ctx->API = ctx->Exec;
  return ctx.release();
}

void gl_destroy_context(gl_context* ctx) {
  if (!ctx) return;
  gl_discard_open_list(ctx);
  unbind_textures(ctx);
  release_shared_state(ctx->Shared);
  // Keeps the next gl_make_current from writing to a destroyed context.
  if (CC == ctx) CC = nullptr;
  destroy(ctx);
}

gl_framebuffer* gl_create_framebuffer(const gl_visual* visual) {
  owned<gl_framebuffer> buffer = make_record<gl_framebuffer>();
  if (buffer) buffer->Visual = visual;
  return buffer.release();
}

void gl_destroy_framebuffer(gl_framebuffer* buffer) { destroy(buffer); }

void gl_make_current(gl_context* ctx, gl_framebuffer* buffer) {
  // The outgoing context loses its framebuffer, so that restoring its attributes no longer calls
  // the driver. This must come before the new binding, since ctx may be CC itself.
  if (CC) CC->Buffer = nullptr;
  CC = ctx;
  if (!ctx || !buffer) return;
  ctx->Buffer = buffer;
  ctx->NewState = NEW_ALL;
  gl_update_state(ctx);

  // The drawable may have been left on the other side by another context, or may have no back.
  if (!gl_select_color_buffer(ctx, ctx->Color.DrawBuffer)) gl_select_color_buffer(ctx, GL_FRONT);
  gl_send_clear_value(ctx);
}

void gl_set_first_viewport(gl_context* ctx, GLsizei width, GLsizei height) {
  // Width 0 stands for a viewport that was never set, so binding again does not undo one that the
  // application chose.
  if (ctx->Viewport.Width != 0) return;
  gl_Viewport(ctx, 0, 0, width, height);
  // Taken from the framebuffer, not from the arguments, so one must be bound and already sized.
  ctx->Scissor.Width = ctx->Buffer->Width;
  ctx->Scissor.Height = ctx->Buffer->Height;
}
