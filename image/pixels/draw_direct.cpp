/*
 * Draws rows of client bytes by handing them to the driver's span functions, or to the zoom
 * functions when pixel zoom is on. gl_direct_DrawPixels first settles the calls that draw nothing,
 * then offers the whole rectangle to the driver, and only then tests whether the state leaves the
 * bytes unchanged. draw_bytes clips the rectangle, sorts out formats and passes each remaining row
 * to one row_writer. It returns false only before its first write, so the caller can start over
 * without drawing a pixel twice.
 */
#include "image/pixels/draw_direct.h"

#include "fragment/zoom.h"
#include "image/pixels/layout.h"
#include "image/pixels/rectangle.h"
#include "image/pixels/transfer.h"
#include "velk/upcalls.h"

namespace {

bool state_allows_direct_drawing(const gl_context* ctx, const gl_pixelstore_attrib& unpack) {
  return needs_no_fragment_operations(ctx, RASTER_SCISSOR | RASTER_WINDOW_CLIP) &&
         !transfers_colors(ctx->Pixel) && !shifts_or_offsets_indexes(ctx->Pixel) &&
         is_plain_packing(unpack);
}

bool is_direct_format(GLenum format) {
  // row_writer::write has a case for each of these, with colour indexes as its default, so a
  // format added here needs a case there.
  return format == GL_RGBA || format == GL_RGB || format == GL_LUMINANCE ||
         format == GL_LUMINANCE_ALPHA || format == GL_COLOR_INDEX;
}

// Writes rows of n client pixels that start in window column x. Unzoomed rows lie in the clip box.
class row_writer {
 public:
  row_writer(gl_context* ctx, GLint n, GLint x, GLint raster_y)
      : ctx_(ctx), n_(n), x_(x), raster_y_(raster_y), zoomed_(is_zoomed(ctx)) {
    // Only the zoom functions take depths, so an unzoomed writer leaves the array unset. The array
    // bounds n, which draw_bytes checks beforehand.
    if (zoomed_) std::fill_n(depths_, n, raster_depth(ctx->Current));
  }

  void write(GLenum format, GLint y, const GLubyte* client) {
    switch (format) {
      case GL_RGBA: return write_colors(y, reinterpret_cast<const GLubyte(*)[4]>(client));
      case GL_RGB: return write_colors(y, reinterpret_cast<const GLubyte(*)[3]>(client));
      case GL_LUMINANCE: return write_luminances<3>(y, client);
      case GL_LUMINANCE_ALPHA: return write_luminances<4>(y, client);
      default: return write_indexes(y, client);
    }
  }

 private:
  void write_colors(GLint y, const GLubyte rgba[][4]) {
    if (zoomed_) return gl_write_zoomed_rgba_span(ctx_, n_, x_, y, depths_, rgba, raster_y_);
    ctx_->Driver.WriteRGBASpan(ctx_, n_, x_, y, rgba, nullptr);
  }

  void write_colors(GLint y, const GLubyte rgb[][3]) {
    if (zoomed_) return gl_write_zoomed_rgb_span(ctx_, n_, x_, y, depths_, rgb, raster_y_);
    ctx_->Driver.WriteRGBSpan(ctx_, n_, x_, y, rgb, nullptr);
  }

  template <int Components>
  void write_luminances(GLint y, const GLubyte* client) {
    GLubyte colors[MAX_WIDTH][Components];
    for (GLint i = 0; i < n_; ++i) {
      // One luminance fills red, green and blue. With alpha, the client bytes 50, 200 become 50,
      // 50, 50, 200.
      std::fill_n(colors[i], 3, *client++);
      if constexpr (Components == 4) colors[i][CHANNEL_A] = *client++;
    }
    write_colors(y, colors);
  }

  void write_indexes(GLint y, const GLubyte index[]) {
    // Zoom needs no test here, because draw_bytes turns zoomed indexes away in colour-index mode.
    if (!ctx_->Visual->RGBAMode) {
      return ctx_->Driver.WriteIndex8Span(ctx_, n_, x_, y, index, nullptr);
    }
    GLubyte rgba[MAX_WIDTH][4];
    gl_map_ci8_to_rgba(ctx_, n_, index, rgba);
    write_colors(y, rgba);
  }

  gl_context* ctx_;
  GLint n_, x_, raster_y_;
  bool zoomed_;
  GLushort depths_[MAX_WIDTH];
};

bool draw_bytes(gl_context* ctx, const gl_pixelstore_attrib* unpack, const pixel_rect& target,
                GLenum format, GLenum type, const void* pixels) {
  const bool zoomed = is_zoomed(ctx);
  const pixel_rect part =
      zoomed ? part_to_zoom(target) : part_inside(target, clip_box(*ctx->Buffer));
  if (!zoomed && part.empty()) return true;
  if (type != GL_UNSIGNED_BYTE || !is_direct_format(format)) return false;
  if (!ctx->Visual->RGBAMode) {
    // Colours draw nothing in a colour-index window, and the call counts as complete.
    if (format != GL_COLOR_INDEX) return true;
    if (zoomed) return false;
  }
  // The arrays of row_writer hold MAX_WIDTH pixels.
  if (part.width > MAX_WIDTH) return false;
  if (!pixels) return true;

  row_writer writer(ctx, part.width, target.x + part.x, target.y);
  for (GLint row = part.y; row < part.y + part.height; ++row) {
    // The full target width sets the distance between rows, while part.x skips the columns that
    // were cut off on the left.
    const GLubyte* client = gl_pixel_addr_in_image(unpack, pixels, target.width, target.height,
                                                   format, type, 0, row, part.x);
    // The image, format and type are known to be good by now, so null means an offset that
    // overflows.
    if (!client) {
      gl_error(ctx, GL_OUT_OF_MEMORY, "glDrawPixels");
      break;
    }
    writer.write(format, target.y + row, client);
  }
  return true;
}

}  // namespace

bool gl_direct_DrawPixels(gl_context* ctx, const gl_pixelstore_attrib* unpack, GLsizei width,
                          GLsizei height, GLenum format, GLenum type, const void* pixels) {
  if (refused_inside_begin_end(ctx, "glDrawPixels")) return true;
  if (width < 0 || height < 0) return false;
  // An invalid raster position ends the call in every render mode, so this comes before the test
  // of the mode.
  if (!ctx->Current.RasterPosValid) return true;
  if (ctx->RenderMode != GL_RENDER) return false;
  gl_validate_state(ctx);

  const pixel_rect target = rect_at_raster_position(ctx, width, height);
  // The driver is asked before the state tests below, so it gets the call whatever the fragment
  // and transfer state is.
  if (ctx->Driver.DrawPixels && pixels &&
      ctx->Driver.DrawPixels(ctx, target.x, target.y, target.width, target.height, format, type,
                             unpack, pixels)) {
    return true;
  }
  return state_allows_direct_drawing(ctx, *unpack) &&
         draw_bytes(ctx, unpack, target, format, type, pixels);
}
