/*
 * Sends rows that the caller has put in the writer's buffers to the framebuffer. The constructor
 * places the rectangle, works out the part to draw and reserves a row in each buffer. The write
 * functions then go through write_row, which hands a zoomed row over whole and cuts an unzoomed
 * one into spans.
 */
#include "image/pixels/rectangle_writer.h"

#include <algorithm>

#include "fragment/span.h"
#include "fragment/stencil.h"
#include "fragment/zoom.h"
#include "image/pixels/transfer.h"
#include "velk/box.h"
#include "velk/fill.h"

rectangle_writer::rectangle_writer(gl_context* ctx, GLsizei width, GLsizei height,
                                   const char* where)
    : ctx_(ctx),
      target_(rect_at_raster_position(ctx, width, height)),
      part_(is_zoomed(ctx) ? part_to_zoom(target_)
                           : part_inside(target_, window_box(*ctx->Buffer))) {
  // An empty part has width 0: the reserves succeed and the fill does nothing.
  const GLint n = part_.width;
  if (rgba_.reserve(n) && indexes_.reserve(n) && stencil_.reserve(n) && depths_.reserve(n)) {
    // Filled once for the whole rectangle, so a caller that changes depths() changes them for
    // later rows too.
    std::fill_n(depths(), n, raster_depth(ctx->Current));
  } else {
    // With an empty part the caller has no rows to fill, and so does not touch a buffer that could
    // not be reserved.
    part_ = {};
    gl_error(ctx, GL_OUT_OF_MEMORY, where);
  }
}

// Calls write_zoomed(n, x, y) for the row, or write_piece(first, n, x, y) for its spans.
void rectangle_writer::write_row(GLint row, auto write_zoomed, auto write_piece) {
  // `row` counts from the target, while buffer entry 0 belongs to column part_.x: a target at x =
  // -5 with part_.x = 5 starts at window column 0.
  const GLint x = target_.x + part_.x, y = target_.y + row;
  if (is_zoomed(ctx_)) return write_zoomed(part_.width, x, y);
  for_each_piece(part_.width, [&](GLint first, GLint n) { write_piece(first, n, x + first, y); });
}

void rectangle_writer::write_rgba(GLint row) {
  write_row(
      row,
      [&](GLint n, GLint x, GLint y) {
        gl_write_zoomed_rgba_span(ctx_, n, x, y, depths(), rgba(), target_.y);
      },
      [&](GLint first, GLint n, GLint x, GLint y) {
        if (needs_no_fragment_operations(ctx_)) {
          // This path drops the depths, which is why it needs the test above.
          ctx_->Driver.WriteRGBASpan(ctx_, n, x, y, rgba() + first, nullptr);
        } else {
          gl_write_rgba_span(ctx_, n, x, y, depths() + first, rgba() + first, GL_BITMAP);
        }
      });
}

void rectangle_writer::write_indexes(GLint row) {
  write_row(
      row,
      [&](GLint n, GLint x, GLint y) {
        gl_write_zoomed_index_span(ctx_, n, x, y, depths(), indexes(), target_.y);
      },
      [&](GLint first, GLint n, GLint x, GLint y) {
        gl_write_index_span(ctx_, n, x, y, depths() + first, indexes() + first, GL_BITMAP);
      });
}

void rectangle_writer::write_stencil(GLint row) {
  write_row(
      row,
      [&](GLint n, GLint x, GLint y) {
        gl_write_zoomed_stencil_span(ctx_, n, x, y, stencil(), target_.y);
      },
      [&](GLint first, GLint n, GLint x, GLint y) {
        gl_write_stencil_span(ctx_, n, x, y, stencil() + first);
      });
}

void rectangle_writer::write_depths(GLint row, const GLubyte color[4], GLuint index) {
  if (ctx_->Visual->RGBAMode) {
    // Only the colour is constant. The caller must have put the row's own depths in depths();
    // rgba() or indexes() is overwritten.
    fill_run(rgba(), part_.width, load<GLuint>(color));
    write_rgba(row);
  } else {
    std::fill_n(indexes(), part_.width, index);
    write_indexes(row);
  }
}
