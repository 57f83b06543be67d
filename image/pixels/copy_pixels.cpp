#include "image/pixels/copy_pixels.h"

#include "fragment/color_buffer.h"
#include "image/pixels/rectangle_writer.h"
#include "image/pixels/row_readers.h"
#include "image/pixels/transfer.h"
#include "velk/box.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

constexpr const char* COMMAND = "glCopyPixels";

// A zoomed copy reads every pixel of its source, and no client memory bounds the size. So the size
// is cut, far enough beyond that of the window to spare any copy that means something.
pixel_rect bounded_for_zoom(const gl_framebuffer& buffer, const pixel_rect& source) {
  constexpr GLint MARGIN = 2 * MAX_WIDTH;
  return {source.x, source.y, std::min(source.width, buffer.Width + MARGIN),
          std::min(source.height, buffer.Height + MARGIN)};
}

// Along one axis, and erring toward true.
bool zoomed_range_meets_source(GLdouble source, GLdouble target, GLdouble length, GLdouble zoom) {
  const GLdouble far_end = target + length * zoom;
  return std::min(target, far_end) <= source + length && std::max(target, far_end) >= source;
}

bool zoomed_copy_overlaps(const gl_context* ctx, const pixel_rect& source,
                          const pixel_rect& target) {
  return is_zoomed(ctx) &&
         zoomed_range_meets_source(source.x, target.x, source.width, ctx->Pixel.ZoomX) &&
         zoomed_range_meets_source(source.y, target.y, source.height, ctx->Pixel.ZoomY);
}

// The walk that all copies share. read_row(ctx, n, x, y, values) also applies pixel transfer;
// write_row(row) writes the writer's `buffer`.
template <class T>
void copy_rows(gl_context* ctx, const pixel_rect& source, const rectangle_writer& writer, T* buffer,
               auto read_row, auto write_row) {
  const pixel_rect& part = writer.part();
  if (part.empty()) return;
  const auto read = [&](GLint i, T* values) {
    read_row(ctx, part.width, int64_t{source.x} + part.x, int64_t{source.y} + part.y + i, values);
  };

  // Without zoom, the right order of rows keeps the source intact until it is read. With zoom there
  // may be no such order.
  owned<T[]> saved;
  const auto saved_row = [&](GLint i) { return saved.get() + std::ptrdiff_t{i} * part.width; };
  if (zoomed_copy_overlaps(ctx, source, writer.target())) {
    saved = make_array<T>(part.width, part.height);
    if (!saved) return gl_error(ctx, GL_OUT_OF_MEMORY, COMMAND);
    for (GLint i = 0; i < part.height; ++i) read(i, saved_row(i));
  }

  const bool top_first = writer.target().y > source.y;
  for (GLint done = 0; done < part.height; ++done) {
    const GLint i = top_first ? part.height - 1 - done : done;
    if (saved) {
      std::memcpy(buffer, saved_row(i), part.width * sizeof(T));
    } else {
      read(i, buffer);
    }
    write_row(part.y + i);
  }
}

void read_source_rgba(gl_context* ctx, GLint n, int64_t x, int64_t y, GLubyte rgba[][4]) {
  const color_buffer_scope reading(ctx, ctx->Pixel.ReadBuffer);
  read_rgba_row(ctx, n, x, y, rgba);
  gl_transfer_rgba(ctx, n, rgba);
}

void read_source_indexes(gl_context* ctx, GLint n, int64_t x, int64_t y, GLuint index[]) {
  const color_buffer_scope reading(ctx, ctx->Pixel.ReadBuffer);
  read_index_row(ctx, n, x, y, index);
  gl_transfer_indexes(ctx, n, index);
}

// Always by way of floats, which lowers about half of all depths by one.
void read_source_depths(gl_context* ctx, GLint n, int64_t x, int64_t y, GLushort z[]) {
  for_each_piece(n, [&](GLint first, GLint count) {
    GLfloat depth[MAX_WIDTH];
    read_depth_row(ctx, count, x + first, y, depth);
    gl_transfer_depths(ctx, count, depth);
    std::transform(depth, depth + count, z + first, unit_to<GLushort>);
  });
}

void read_source_stencil(gl_context* ctx, GLint n, int64_t x, int64_t y, GLubyte stencil[]) {
  read_stencil_row(ctx, n, x, y, stencil);
  gl_transfer_stencil(ctx, n, stencil);
}

void copy_rgba_pixels(gl_context* ctx, const pixel_rect& source) {
  rectangle_writer writer(ctx, source.width, source.height, COMMAND);
  copy_rows(ctx, source, writer, writer.rgba(), read_source_rgba,
            [&](GLint row) { writer.write_rgba(row); });
}

void copy_ci_pixels(gl_context* ctx, const pixel_rect& source) {
  rectangle_writer writer(ctx, source.width, source.height, COMMAND);
  copy_rows(ctx, source, writer, writer.indexes(), read_source_indexes,
            [&](GLint row) { writer.write_indexes(row); });
}

void copy_depth_pixels(gl_context* ctx, const pixel_rect& source) {
  if (!ctx->Buffer->DepthBuffer) return gl_error(ctx, GL_INVALID_OPERATION, COMMAND);
  rectangle_writer writer(ctx, source.width, source.height, COMMAND);
  copy_rows(ctx, source, writer, writer.depths(), read_source_depths, [&](GLint row) {
    writer.write_depths(row, ctx->Current.ByteColor, ctx->Current.Index);
  });
}

void copy_stencil_pixels(gl_context* ctx, const pixel_rect& source) {
  if (!ctx->Buffer->StencilBuffer) return gl_error(ctx, GL_INVALID_OPERATION, COMMAND);
  rectangle_writer writer(ctx, source.width, source.height, COMMAND);
  copy_rows(ctx, source, writer, writer.stencil(), read_source_stencil,
            [&](GLint row) { writer.write_stencil(row); });
}

void render_copy(gl_context* ctx, pixel_rect source, GLenum type) {
  if (!ctx->Current.RasterPosValid) return;
  if (is_zoomed(ctx)) source = bounded_for_zoom(*ctx->Buffer, source);
  switch (type) {
    case GL_COLOR:
      return ctx->Visual->RGBAMode ? copy_rgba_pixels(ctx, source) : copy_ci_pixels(ctx, source);
    case GL_DEPTH: return copy_depth_pixels(ctx, source);
    case GL_STENCIL: return copy_stencil_pixels(ctx, source);
    default: return gl_error(ctx, GL_INVALID_ENUM, COMMAND);
  }
}

}  // namespace

void gl_CopyPixels(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height, GLenum type) {
  if (refused_inside_begin_end(ctx, COMMAND)) return;
  if (width < 0 || height < 0) return gl_error(ctx, GL_INVALID_VALUE, COMMAND);
  gl_validate_state(ctx);

  // Feedback and selection test neither the type nor the raster position.
  switch (ctx->RenderMode) {
    case GL_RENDER: return render_copy(ctx, {x, y, width, height}, type);
    case GL_FEEDBACK: return feed_back_rectangle(ctx, GL_COPY_PIXEL_TOKEN, current_tex_coord(ctx));
    default: return gl_update_hitflag(ctx, ctx->Current.RasterPos[2]);
  }
}
