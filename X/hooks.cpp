/*
 * Connects the core's driver table to X for one context. xvelk_update_state puts in the fixed
 * hooks first, then chooses points, lines and triangles for the slots that are still empty, and
 * last the writers and readers. The hooks for the drawing colour keep it in two places, the
 * context and mono_gc, so that reload_mono_pixel can load another buffer's graphics context from
 * what the context remembers.
 */
#include "X/hooks.h"

#include "X/back_buffer.h"
#include "X/buffer.h"
#include "X/clear.h"
#include "X/graphics_contexts.h"
#include "X/pixel_formats.h"
#include "X/rasterizer_choice.h"
#include "X/readers.h"
#include "X/writers.h"
#include "velk/upcalls.h"

namespace {

const char* renderer_string() { return "X11"; }

void get_buffer_size(gl_context* ctx, GLuint* width, GLuint* height) {
  xvelk_buffer& buffer = x_buffer(ctx);
  update_buffer_size(buffer);
  *width = buffer.width;
  *height = buffer.height;
}

// Waits until the server has handled the requests sent so far, where flush only sends them. False
// leaves queued events in place for the application.
void finish(gl_context* ctx) { XSync(x_buffer(ctx).display, False); }

void flush(gl_context* ctx) { XFlush(x_buffer(ctx).display); }

GLboolean set_buffer(gl_context* ctx, GLenum side) {
  xvelk_buffer& buffer = x_buffer(ctx);
  // A refused side returns before anything has changed. The back is accepted only if the buffer
  // has one.
  if (side != GL_FRONT && (side != GL_BACK || buffer.back_kind == BACK_NONE)) return GL_FALSE;
  // Has to be read before select_side, which can change the answer.
  const bool drew_into_image = draws_into_image(buffer);
  select_side(buffer, side == GL_BACK);
  // A window and a pixmap are served by the same functions; an image needs others.
  if (draws_into_image(buffer) != drew_into_image) ctx->NewState |= NEW_RASTEROPS;
  gl_validate_state(ctx);
  return GL_TRUE;
}

void set_mono_index(gl_context* ctx, GLuint pixel) {
  x_context(ctx).mono_pixel = pixel;
  XSetForeground(x_buffer(ctx).display, x_buffer(ctx).mono_gc, pixel);
}

void set_mono_color(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
  x_context(ctx).mono_color = {r, g, b, a};
  set_mono_index(ctx, xvelk_color_to_pixel(&x_context(ctx), r, g, b, a));
}

void dither(gl_context* ctx, GLboolean enable) {
  xvelk_context& context = x_context(ctx);
  const xvelk_visual& visual = *context.xv_visual;
  const xvelk_pixel_format format = enable ? visual.dithered_pf : visual.undithered_pf;
  if (format == context.pixel_format) return;
  // Stored before the pixels are worked out again, because xvelk_color_to_pixel takes the format
  // from the context.
  context.pixel_format = format;
  // The clear and drawing pixels were those of the other format.
  if (!context.xv_buffer || !ctx->Visual->RGBAMode) return;
  const xvelk_color clear = context.clear_color;
  xvelk_set_clear_color(ctx, clear.r, clear.g, clear.b, clear.a);
  reload_mono_pixel(ctx);
}

void install_hooks(gl_driver_table& driver) {
  driver.RendererString = renderer_string;
  driver.UpdateState = xvelk_update_state;
  driver.GetBufferSize = get_buffer_size;
  driver.Finish = finish;
  driver.Flush = flush;
  driver.SetBuffer = set_buffer;
  driver.SetMonoIndex = set_mono_index;
  driver.SetMonoColor = set_mono_color;
  driver.ClearIndex = xvelk_set_clear_index;
  driver.ClearColor = xvelk_set_clear_color;
  driver.Clear = xvelk_clear;
  driver.IndexMask = xvelk_index_mask;
  driver.ColorMask = xvelk_color_mask;
  driver.LogicOp = xvelk_logic_op;
  driver.Dither = dither;
}

}  // namespace

void xvelk_update_state(gl_context* ctx) {
  gl_driver_table& driver = ctx->Driver;
  install_hooks(driver);
  // A function already in its slot is kept, so a new choice takes effect only if the slot was
  // emptied beforehand.
  if (!driver.PointsFunc) driver.PointsFunc = xvelk_get_points_func(ctx);
  if (!driver.LineFunc) driver.LineFunc = xvelk_get_line_func(ctx);
  if (!driver.TriangleFunc) driver.TriangleFunc = xvelk_get_triangle_func(ctx);
  // Readers go in only once the format has writers.
  if (install_writers(ctx)) {
    install_readers(driver);
  } else if (draws_into_image(x_buffer(ctx))) {
    gl_problem(nullptr, "Bad pixel format in xvelk_update_state (2)");
  } else {
    gl_problem(nullptr, "Bad pixel format in xvelk_update_state (1)");
  }
}

void reload_mono_pixel(gl_context* ctx) {
  const xvelk_context& context = x_context(ctx);
  const xvelk_color color = context.mono_color;
  // The same colour can be a different pixel in another palette, so it is converted anew. An index
  // is already the pixel.
  if (ctx->Visual->RGBAMode) {
    set_mono_color(ctx, color.r, color.g, color.b, color.a);
  } else {
    set_mono_index(ctx, context.mono_pixel);
  }
}
