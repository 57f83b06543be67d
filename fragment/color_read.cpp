/*
 * Reads rows or scattered pixels of the selected buffer through the driver, then, for colours,
 * lays the software alpha plane over the result when it is in use. That order matters, as the
 * driver fills whole colours.
 */
#include "fragment/color_read.h"

#include "fragment/alpha_buffer.h"

namespace {

// Clips the row to the window and passes read_inside only the part within it. The pixels land at
// colors + skip, so each keeps the place it has in the unclipped row.
template <class Color>
void read_span(const gl_framebuffer& buffer, GLuint n, GLint x, GLint y, Color colors[],
               auto read_inside) {
  const auto [skip, at] = window_clip_span(buffer, n, x, y);
  if (at.n > 0) {
    read_inside(at, colors + skip);
  } else if (y < 0 || y >= buffer.Height || x >= buffer.Width) {
    std::memset(colors, 0, n * sizeof(Color));
  }
}

}  // namespace

void gl_read_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]) {
  read_span(*ctx->Buffer, n, x, y, rgba, [ctx](row_positions at, GLubyte inside[][4]) {
    ctx->Driver.ReadRGBASpan(ctx, at.n, at.x, at.y, inside);
    if (ctx->RasterMask & RASTER_ALPHA_BUFFER) gl_read_alpha_span(ctx, at.n, at.x, at.y, inside);
  });
}

void gl_read_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]) {
  read_span(*ctx->Buffer, n, x, y, index, [ctx](row_positions at, GLuint inside[]) {
    ctx->Driver.ReadIndexSpan(ctx, at.n, at.x, at.y, inside);
  });
}

void read_destination(gl_context* ctx, scattered_positions at, GLubyte dest[][4],
                      const GLubyte mask[]) {
  // Cleared first because the driver is given the mask and may leave masked-off entries unwritten.
  std::memset(dest, 0, at.n * sizeof *dest);
  ctx->Driver.ReadRGBAPixels(ctx, at.n, at.x, at.y, dest, mask);
  if (ctx->RasterMask & RASTER_ALPHA_BUFFER) {
    gl_read_alpha_pixels(ctx, at.n, at.x, at.y, dest, mask);
  }
}

void read_destination(gl_context* ctx, scattered_positions at, GLuint dest[],
                      const GLubyte mask[]) {
  std::fill_n(dest, at.n, 0);
  ctx->Driver.ReadIndexPixels(ctx, at.n, at.x, at.y, dest, mask);
}
