#include "fragment/zoom.h"

#include <cmath>

#include "fragment/span.h"
#include "fragment/stencil.h"
#include "velk/numbers.h"

// All products with a factor or its reciprocal are single precision, like the factors themselves.
// Then 10 pixels at 0.7 give 7, and whole factors up to 24 repeat every pixel equally often.

namespace {

// One pixel of this size covers the window from any raster position, so a larger one looks the
// same. The limit keeps all positions within 64 bits.
constexpr GLfloat MAX_ZOOM = 0x1p32f;

int64_t zoomed(int64_t length, GLfloat factor) {
  constexpr GLfloat FAR_OUTSIDE = 0x1p62f;
  return truncate_to<int64_t>(clamp_to(GLfloat(length) * factor, -FAR_OUTSIDE, FAR_OUTSIDE));
}

// The window pixels that one source row covers, and the source entry of each column.
struct zoomed_row {
  GLint x;
  GLuint width;
  GLint first_row, end_row;
  GLuint source[MAX_WIDTH];
};

bool place_rows(const gl_context* ctx, GLint y, GLint y0, zoomed_row& row) {
  const auto edge = [&](int64_t source_row) {
    return GLint(clamp_to(y0 + zoomed(source_row - y0, ctx->Pixel.ZoomY), 0, ctx->Buffer->Height));
  };
  const GLint near_edge = edge(y), far_edge = edge(int64_t{y} + 1);
  row.first_row = std::min(near_edge, far_edge);
  row.end_row = std::max(near_edge, far_edge);
  return row.first_row < row.end_row;
}

bool place_columns(const gl_context* ctx, GLuint n, GLint x, zoomed_row& row) {
  const GLfloat factor = clamp_to(ctx->Pixel.ZoomX, -MAX_ZOOM, MAX_ZOOM);
  const int64_t length = zoomed(n, std::fabs(factor));
  const int64_t left = factor < 0 ? x - length : x;
  const int64_t begin = std::max<int64_t>(left, 0);
  const int64_t end = std::min<int64_t>({left + length, ctx->Buffer->Width, begin + MAX_WIDTH});
  if (begin >= end) return false;
  row.x = GLint(begin);
  row.width = GLuint(end - begin);

  const int64_t skip = begin - left, last = int64_t{n} - 1;
  if (factor == -1) {
    for (GLuint j = 0; j < row.width; ++j) row.source[j] = GLuint(last - (skip + j));
  } else {
    const GLfloat step = 1.0f / factor;
    const int64_t origin = factor < 0 ? last : 0;
    for (GLuint j = 0; j < row.width; ++j) {
      row.source[j] = GLuint(clamp_to(origin + zoomed(skip + j, step), 0, last));
    }
  }
  return true;
}

// False when the row covers nothing.
bool place_row(const gl_context* ctx, GLuint n, GLint x, GLint y, GLint y0, zoomed_row& row) {
  return std::isfinite(ctx->Pixel.ZoomX) && std::isfinite(ctx->Pixel.ZoomY) &&
         place_rows(ctx, y, y0, row) && place_columns(ctx, n, x, row);
}

// A colour of three bytes keeps the fourth byte that `to` already holds.
template <class To, class From>
void gather(const zoomed_row& row, const From from[], To* __restrict to) {
  for (GLuint j = 0; j < row.width; ++j) std::memcpy(&to[j], &from[row.source[j]], sizeof(From));
}

template <class Color, class Source>
void write_zoomed_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                       const Source source[], GLint y0, auto write_span) {
  zoomed_row row;
  if (!place_row(ctx, n, x, y, y0, row)) return;
  GLushort depths[MAX_WIDTH];
  Color colors[MAX_WIDTH];
  if constexpr (sizeof(Source) < sizeof(Color)) std::memset(colors, 255, row.width * sizeof(Color));
  gather(row, source, colors);
  gather(row, z, depths);
  for (GLint r = row.first_row; r < row.end_row; ++r) {
    write_span(ctx, row.width, row.x, r, depths, colors, GL_BITMAP);
  }
}

}  // namespace

void gl_write_zoomed_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                               const GLubyte rgba[][4], GLint y0) {
  write_zoomed_span<GLubyte[4]>(ctx, n, x, y, z, rgba, y0, gl_write_rgba_span);
}

void gl_write_zoomed_rgb_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                              const GLubyte rgb[][3], GLint y0) {
  write_zoomed_span<GLubyte[4]>(ctx, n, x, y, z, rgb, y0, gl_write_rgba_span);
}

void gl_write_zoomed_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                                const GLuint index[], GLint y0) {
  write_zoomed_span<GLuint>(ctx, n, x, y, z, index, y0, gl_write_index_span);
}

void gl_write_zoomed_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y,
                                  const GLubyte stencil[], GLint y0) {
  zoomed_row row;
  if (!place_row(ctx, n, x, y, y0, row)) return;
  GLubyte values[MAX_WIDTH];
  gather(row, stencil, values);
  for (GLint r = row.first_row; r < row.end_row; ++r) {
    gl_write_stencil_span(ctx, row.width, row.x, r, values);
  }
}
