/*
 * Cuts image rectangles down to the rows and columns worth drawing or reading, places them at the
 * raster position, and puts that position in the feedback buffer. Parts are counted from the
 * rectangle's own corner, so that callers can use them as offsets into the image.
 */
#include "image/pixels/rectangle.h"

#include <algorithm>
#include <cmath>

#include "velk/float4.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

struct interval {
  int64_t first, count;
};

// Counted from `start`. The count is not positive when the two do not meet.
interval overlap(int64_t start, int64_t length, int64_t lowest, int64_t highest) {
  const int64_t begin = std::max(start, lowest);
  // `highest` is inclusive, hence the + 1. A start of -5 and a length of 10 against 0 to 99 give
  // begin 0 and end 5, so {5, 5}.
  const int64_t end = std::min(start + length, highest + 1);
  return {begin - start, end - begin};
}

}  // namespace

pixel_rect part_inside(const pixel_rect& rect, const pixel_box& bounds) {
  const interval columns = overlap(rect.x, rect.width, bounds.Xmin, bounds.Xmax);
  const interval rows = overlap(rect.y, rect.height, bounds.Ymin, bounds.Ymax);
  if (columns.count <= 0 || rows.count <= 0) return {};
  return {GLint(columns.first), GLint(rows.first), GLint(columns.count), GLint(rows.count)};
}

pixel_rect part_to_zoom(const pixel_rect& rect) {
  // Keeps y + row within GLint: at y = INT32_MAX - 10 no more than 10 rows remain. A negative y
  // leaves room enough and counts as 0.
  const pixel_rect part = {0, 0, rect.width,
                           std::min(rect.height, INT32_MAX - std::max(rect.y, 0))};
  return part.empty() ? pixel_rect{} : part;
}

pixel_rect rect_at_raster_position(const gl_context* ctx, GLsizei width, GLsizei height) {
  const GLdouble x = ctx->Current.RasterPos[0], y = ctx->Current.RasterPos[1];
  if (std::isnan(x) || std::isnan(y)) return {};
  return {to_int(x + 0.5), to_int(y + 0.5), width, height};
}

GLushort raster_depth(const gl_current_attrib& current) {
  return unit_to<GLushort>(current.RasterPos[2]);
}

void feed_back_rectangle(gl_context* ctx, GLenum token, const GLfloat texcoord[4]) {
  const gl_current_attrib& current = ctx->Current;
  GLfloat color[4];
  store_float4(color, color_as_floats(current.ByteColor));
  const auto& [x, y, z, w] = current.RasterPos;
  gl_feedback_token(ctx, GLfloat(token));
  gl_feedback_vertex(ctx, x, y, z, w, color, GLfloat(current.Index), texcoord);
}
