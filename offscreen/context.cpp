// The OSVelk functions of GL/osvelk.h.
#include "offscreen/context.h"

#include <GL/osvelk.h>

#include "core/buffers.h"
#include "core/context.h"
#include "offscreen/device.h"
#include "velk/upcalls.h"

namespace {

// Unlike CC, this stays when an X11 context becomes current.
osvelk_context* osvelk_current = nullptr;

// A three-byte layout has no room for alpha, so its visual asks for software alpha. Index and
// colour modes exclude each other: the index gets 8 bits in GL_COLOR_INDEX, otherwise 0.
gl_visual* make_visual(const osvelk_format& format) {
  const bool rgba_mode = format.name != GL_COLOR_INDEX;
  return gl_create_visual(rgba_mode, /*software_alpha=*/format.bytes_per_pixel == 3,
                          /*double_buffer=*/false, /*stereo=*/false, /*depth_bits=*/16,
                          /*stencil_bits=*/8, /*accum_bits=*/16, /*index_bits=*/rgba_mode ? 0 : 8,
                          /*red_bits=*/8, /*green_bits=*/8, /*blue_bits=*/8, /*alpha_bits=*/0);
}

// Must run again after a change to the image, its size, the row length or the direction, since
// pixel_at trusts the table blindly. Entries from `height` upwards keep whatever they held.
void osvelk_build_row_table(osvelk_context& os) {
  os.row_length = os.user_row_length ? os.user_row_length : os.width;
  const std::ptrdiff_t row_bytes = std::ptrdiff_t{os.row_length} * os.format.bytes_per_pixel;
  for (GLint y = 0; y < os.height; ++y) {
    // Window row 0 is the first row in memory if bottom_up, else the last. With 50 rows of 128
    // four-byte pixels, top down, row 0 starts at 49 * 512 = 25088 bytes.
    os.row_address[y] = os.image + (os.bottom_up ? y : os.height - 1 - y) * row_bytes;
  }
}

}  // namespace

// Returns null for an unknown format or when any part cannot be made. The new context has no image
// yet and is not current; OSVelkMakeCurrent sees to both.
OSVelkContext OSVelkCreateContext(GLenum format, OSVelkContext share) {
  const osvelk_format* layout = osvelk_find_format(format);
  osvelk_context* os = layout ? make_record<osvelk_context>().release() : nullptr;
  if (!os) return nullptr;
  os->format = *layout;
  os->gl_visual = make_visual(*layout);
  if (os->gl_visual) {
    // The record itself goes along as the driver's data, which offscreen() gets back from
    // DriverCtx.
    os->gl_ctx = gl_create_context(os->gl_visual, share ? share->gl_ctx : nullptr, os, true);
    os->gl_buffer = gl_create_framebuffer(os->gl_visual);
  }
  if (!os->gl_ctx || !os->gl_buffer) {
    OSVelkDestroyContext(os);
    return nullptr;
  }
  // Needs os->format and the link from the core context to the record, so it comes last.
  osvelk_install_device(os->gl_ctx);
  return os;
}

void OSVelkDestroyContext(OSVelkContext ctx) {
  if (!ctx) return;
  gl_destroy_context(ctx->gl_ctx);
  gl_destroy_framebuffer(ctx->gl_buffer);
  gl_destroy_visual(ctx->gl_visual);
  // Otherwise OSVelkPixelStore and the queries would go on using a destroyed record.
  if (osvelk_current == ctx) osvelk_current = nullptr;
  destroy(ctx);
}

// Binds the caller's memory without copying it, so the image must outlive its use here. A refused
// call changes nothing: the former context stays current with its former image. The height limit
// also keeps the row table within its MAX_HEIGHT entries.
GLboolean OSVelkMakeCurrent(OSVelkContext ctx, void* image, GLenum type, GLsizei width,
                            GLsizei height) {
  if (!ctx || !image || type != GL_UNSIGNED_BYTE) return GL_FALSE;
  if (width < 1 || width > MAX_WIDTH || height < 1 || height > MAX_HEIGHT) return GL_FALSE;
  ctx->image = static_cast<GLubyte*>(image);
  ctx->width = width;
  ctx->height = height;
  osvelk_build_row_table(*ctx);
  osvelk_current = ctx;

  gl_context* core = ctx->gl_ctx;
  gl_make_current(core, ctx->gl_buffer);
  gl_set_first_viewport(core, width, height);
  // The core must never think the image larger than it is, not even until the next glViewport.
  gl_follow_buffer_size(core);
  gl_update_state(core);
  return GL_TRUE;
}

OSVelkContext OSVelkGetCurrentContext() { return osvelk_current; }

// Works on the current context, and without one does nothing. An error returns before the table is
// rebuilt; a valid change applies to the very next pixel drawn.
void OSVelkPixelStore(GLint pname, GLint value) {
  osvelk_context* os = osvelk_current;
  if (!os) return;
  switch (pname) {
    case OSVELK_IMAGE_ROW_LENGTH:
      if (value < 0) return gl_error(os->gl_ctx, GL_INVALID_VALUE, "OSVelkPixelStore(value)");
      os->user_row_length = value;
      break;
    case OSVELK_IMAGE_BOTTOM_UP: os->bottom_up = value != 0; break;
    default: return gl_error(os->gl_ctx, GL_INVALID_ENUM, "OSVelkPixelStore(pname)");
  }
  osvelk_build_row_table(*os);
}

void OSVelkGetIntegerv(GLint pname, GLint* value) {
  const osvelk_context* os = osvelk_current;
  if (!os) return;
  switch (pname) {
    // The length in use, not the one set: after a setting of 0 with an image 640 wide, this gives
    // 640.
    case OSVELK_IMAGE_ROW_LENGTH: *value = os->row_length; break;
    case OSVELK_IMAGE_BOTTOM_UP: *value = os->bottom_up; break;
    case OSVELK_IMAGE_WIDTH: *value = os->width; break;
    case OSVELK_IMAGE_HEIGHT: *value = os->height; break;
    case OSVELK_IMAGE_FORMAT: *value = GLint(os->format.name); break;
    case OSVELK_IMAGE_TYPE: *value = GL_UNSIGNED_BYTE; break;
    default: gl_error(os->gl_ctx, GL_INVALID_ENUM, "OSVelkGetIntergerv(pname)");
  }
}

GLboolean OSVelkGetDepthBuffer(OSVelkContext ctx, GLint* width, GLint* height,
                               GLint* bytes_per_value, void** buffer) {
  return gl_describe_depth_buffer(ctx ? ctx->gl_buffer : nullptr, width, height, bytes_per_value,
                                  buffer);
}
