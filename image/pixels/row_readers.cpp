/*
 * Reads framebuffer rows through the span readers of the fragment code and the driver. Each public
 * function passes its reader to read_row, which zeroes the row and narrows the position before the
 * call.
 */
#include "image/pixels/row_readers.h"

#include "fragment/color_read.h"
#include "fragment/stencil.h"
#include "velk/numbers.h"

namespace {

// With T = GLubyte[4], `values` is a pointer to four-byte pixels, so colour rows fit the same
// signature.
template <class T>
using span_reader = void (*)(gl_context* ctx, GLuint n, GLint x, GLint y, T values[]);

template <class T>
void read_row(span_reader<T> read_span, gl_context* ctx, GLint n, int64_t x, int64_t y,
              T values[]) {
  // The span readers leave alone the entries for which they have no value.
  std::memset(values, 0, n * sizeof(T));
  // Saturating keeps a far position far: x = 2147483648 becomes 2147483647, where a plain cast
  // would wrap to the other side of the window.
  read_span(ctx, n, saturate_to_int(x), saturate_to_int(y), values);
}

}  // namespace

void read_rgba_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLubyte rgba[][4]) {
  read_row(gl_read_rgba_span, ctx, n, x, y, rgba);
}

void read_index_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLuint index[]) {
  read_row(gl_read_index_span, ctx, n, x, y, index);
}

void read_stencil_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLubyte stencil[]) {
  read_row(gl_read_stencil_span, ctx, n, x, y, stencil);
}

void read_raw_depth_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLushort depth[]) {
  read_row(ctx->Driver.ReadDepthSpanInt, ctx, n, x, y, depth);
}

void read_depth_row(gl_context* ctx, GLint n, int64_t x, int64_t y, GLfloat depth[]) {
  read_row(ctx->Driver.ReadDepthSpanFloat, ctx, n, x, y, depth);
}
