#include "X/graphics_contexts.h"

namespace {

constexpr int STIPPLE_SIZE = 32;

constexpr GC xvelk_buffer::*ALL_GCS[] = {&xvelk_buffer::mono_gc, &xvelk_buffer::pixel_gc,
                                         &xvelk_buffer::stipple_gc, &xvelk_buffer::clear_gc,
                                         &xvelk_buffer::copy_gc};

// Every validation comes through these two, mostly with nothing new.
void set_plane_mask(xvelk_buffer& buffer, unsigned long mask) {
  if (buffer.plane_mask == mask) return;
  buffer.plane_mask = mask;
  for (GC gc : {buffer.mono_gc, buffer.pixel_gc, buffer.stipple_gc, buffer.clear_gc}) {
    XSetPlaneMask(buffer.display, gc, mask);
  }
}

void set_function(xvelk_buffer& buffer, int function) {
  if (buffer.gc_function == function) return;
  buffer.gc_function = function;
  for (GC gc : {buffer.mono_gc, buffer.pixel_gc, buffer.stipple_gc}) {
    XSetFunction(buffer.display, gc, function);
  }
}

// The core chooses a primitive's path once for both buffers, so the server must draw in both.
bool server_draws_everything(const gl_context* ctx) {
  const xvelk_buffer& buffer = x_buffer(ctx);
  return !draws_into_image(buffer) &&
         !(buffer.back_image && ctx->Color.DrawBuffer == GL_FRONT_AND_BACK);
}

// Planes are channels only in true colour, and the alpha plane is not in the server.
bool server_can_mask_colors(const gl_context* ctx, bool writes_alpha) {
  return server_draws_everything(ctx) && is_true_color(x_context(ctx).xv_visual->visinfo.c_class) &&
         (writes_alpha || !ctx->Visual->SWFrontAlpha);
}

bool server_can_apply_logic_op(const gl_context* ctx) {
  if (!server_draws_everything(ctx)) return false;
  if (!ctx->Visual->RGBAMode) return true;
  // The core masks by writing old values back, which the op would then change.
  const GLubyte* mask = ctx->Color.ColorMask;
  const bool unmasked = mask[0] && mask[1] && mask[2] && mask[3];
  return !ctx->Visual->SWFrontAlpha && (unmasked || server_can_mask_colors(ctx, mask[3]));
}

[[nodiscard]] bool send_stipple(xvelk_buffer& buffer, std::array<GLuint, STIPPLE_SIZE> rows) {
  // Each row is a word of this machine, with the leftmost pixel in its top bit.
  XImage image{};
  image.width = image.height = STIPPLE_SIZE;
  image.format = ZPixmap;
  image.depth = image.bits_per_pixel = 1;
  image.bitmap_unit = image.bitmap_pad = STIPPLE_SIZE;
  image.byte_order = NATIVE_BYTE_ORDER;
  image.bitmap_bit_order = MSBFirst;
  image.data = reinterpret_cast<char*>(rows.data());
  XInitImage(&image);

  Display* display = buffer.display;
  const Pixmap bitmap = XCreatePixmap(display, buffer.root, STIPPLE_SIZE, STIPPLE_SIZE, 1);
  const GC gc = XCreateGC(display, bitmap, 0, nullptr);
  if (gc) {
    XPutImage(display, bitmap, gc, &image, 0, 0, 0, 0, STIPPLE_SIZE, STIPPLE_SIZE);
    XFreeGC(display, gc);
    XSetStipple(display, buffer.stipple_gc, bitmap);
    buffer.stipple_rows = rows;
  }
  // The graphics context keeps what it needs of it.
  XFreePixmap(display, bitmap);
  return gc != nullptr;
}

}  // namespace

bool make_graphics_contexts(xvelk_buffer& buffer) {
  XGCValues values{};
  values.graphics_exposures = False;
  for (const auto gc : ALL_GCS) {
    buffer.*gc = make_gc(buffer.display, buffer.root, buffer.xv_visual->visinfo.depth,
                         GCGraphicsExposures, values);
    if (!(buffer.*gc)) return false;
  }
  XSetFillStyle(buffer.display, buffer.stipple_gc, FillStippled);
  return true;
}

void free_graphics_contexts(xvelk_buffer& buffer) {
  for (const auto gc : ALL_GCS) {
    if (buffer.*gc) XFreeGC(buffer.display, buffer.*gc);
  }
  if (buffer.hpcr_clear_pixmap) XFreePixmap(buffer.display, buffer.hpcr_clear_pixmap);
}

GLboolean xvelk_index_mask(gl_context* ctx, GLuint mask) {
  const bool accepted = server_draws_everything(ctx);
  set_plane_mask(x_buffer(ctx), accepted ? mask : AllPlanes);
  return accepted;
}

GLboolean xvelk_color_mask(gl_context* ctx, GLboolean r, GLboolean g, GLboolean b, GLboolean a) {
  const bool accepted = server_can_mask_colors(ctx, a);
  const XVisualInfo& info = x_context(ctx).xv_visual->visinfo;
  const unsigned long channels =
      (r ? info.red_mask : 0) | (g ? info.green_mask : 0) | (b ? info.blue_mask : 0);
  set_plane_mask(x_buffer(ctx), accepted && !(r && g && b) ? channels : AllPlanes);
  return accepted;
}

GLboolean xvelk_logic_op(gl_context* ctx, GLenum op) {
  // A logic op replaces blending, but the core stops blending only for an op that it does itself.
  const bool blending = ctx->Visual->RGBAMode && ctx->Color.BlendEnabled;
  const bool accepted = !blending && op >= GL_CLEAR && op <= GL_SET &&
                        (op == GL_COPY || server_can_apply_logic_op(ctx));
  // X has the same sixteen functions in the same order.
  set_function(x_buffer(ctx), accepted ? static_cast<int>(op - GL_CLEAR) : GXcopy);
  return accepted;
}

bool xvelk_setup_polygon_stipple(gl_context* ctx) {
  // The server lays the pattern out from the top of the drawable, GL from the bottom.
  xvelk_buffer& buffer = x_buffer(ctx);
  std::array<GLuint, STIPPLE_SIZE> rows;
  for (int row = 0; row < STIPPLE_SIZE; ++row) {
    rows[row] = ctx->PolygonStipple[x_row(buffer, row) & (STIPPLE_SIZE - 1)];
  }
  return buffer.stipple_rows == rows || send_stipple(buffer, rows);
}
