#include "image/pixels/read_pixels.h"

#include "fragment/color_buffer.h"
#include "image/pixels/layout.h"
#include "image/pixels/pack.h"
#include "image/pixels/rectangle.h"
#include "image/pixels/row_readers.h"
#include "image/pixels/transfer.h"
#include "velk/box.h"
#include "velk/upcalls.h"

namespace {

constexpr const char* COMMAND = "glReadPixels";

struct read_request {
  pixel_rect source;
  GLenum format, type;
  void* pixels;
};

// Calls read(n, x, y, destination) for the spans of a part of the source: n pixels from window
// position (x, y), and their place in client memory.
void for_each_span(gl_context* ctx, const read_request& request, const pixel_rect& part,
                   auto read) {
  if (part.empty()) return;
  const pixel_rect& source = request.source;
  bool addressable = true;
  for (GLint row = part.y; addressable && row < part.y + part.height; ++row) {
    for_each_piece(part.width, [&](GLint first, GLint n) {
      const GLint column = part.x + first;
      GLubyte* destination =
          gl_pixel_addr_in_image(&ctx->Pack, request.pixels, source.width, source.height,
                                 request.format, request.type, 0, row, column);
      addressable = destination != nullptr;
      if (addressable) read(n, int64_t{source.x} + column, int64_t{source.y} + row, destination);
    });
  }
  if (!addressable) gl_error(ctx, GL_OUT_OF_MEMORY, COMMAND);
}

void for_each_span(gl_context* ctx, const read_request& request, auto read) {
  for_each_span(ctx, request, {0, 0, request.source.width, request.source.height}, read);
}

// ---- Colours ----

// Lets the driver write into client memory. Unlike the general reader it keeps to the clip box and
// ignores the software alpha plane. False when the general reader must do the work.
bool read_direct_rgba_pixels(gl_context* ctx, const read_request& request) {
  if (!ctx->Visual->RGBAMode || transfers_colors(ctx->Pixel) || !is_plain_packing(ctx->Pack)) {
    return false;
  }
  const pixel_rect part = part_inside(request.source, clip_box(*ctx->Buffer));
  if (part.empty()) return true;
  if (request.format != GL_RGBA || request.type != GL_UNSIGNED_BYTE) return false;

  for_each_span(ctx, request, part, [&](GLint n, int64_t x, int64_t y, GLubyte* destination) {
    ctx->Driver.ReadRGBASpan(ctx, n, GLint(x), GLint(y),
                             reinterpret_cast<GLubyte(*)[4]>(destination));
  });
  return true;
}

void read_rgba_pixels(gl_context* ctx, const read_request& request) {
  if (gl_sizeof_type(request.type) <= 0) {
    return gl_error(ctx, GL_INVALID_ENUM, "glReadPixels(type)");
  }

  if (ctx->Visual->RGBAMode) {
    for_each_span(ctx, request, [&](GLint n, int64_t x, int64_t y, GLubyte* destination) {
      GLubyte rgba[MAX_WIDTH][4];
      read_rgba_row(ctx, n, x, y, rgba);
      gl_pack_rgba_span(ctx, n, rgba, request.format, request.type, destination);
    });
  } else {
    for_each_span(ctx, request, [&](GLint n, int64_t x, int64_t y, GLubyte* destination) {
      GLuint index[MAX_WIDTH];
      gl_color_planes colors;
      read_index_row(ctx, n, x, y, index);
      gl_shift_and_offset_ci(ctx, n, index);
      gl_map_ci_to_color(ctx, n, index, colors[CHANNEL_R], colors[CHANNEL_G], colors[CHANNEL_B],
                         colors[CHANNEL_A]);
      gl_pack_color_span(ctx, n, colors, request.format, request.type, destination);
    });
  }
}

// ---- Colour indexes, stencil values and depths ----

// Records the error and returns true when the visual lacks the plane or the type cannot be stored.
bool refused(gl_context* ctx, const read_request& request, bool has_plane) {
  if (!has_plane) {
    gl_error(ctx, GL_INVALID_OPERATION, COMMAND);
    return true;
  }
  if (gl_sizeof_type(request.type) > 0) return false;
  // Once per row, so not at all without rows; an absurd height must not stall the call.
  for (GLint row = 0; row < std::min(request.source.height, MAX_HEIGHT); ++row) {
    gl_error(ctx, GL_INVALID_ENUM, "glReadPixels(type)");
  }
  return true;
}

template <class T>
void read_values(gl_context* ctx, const read_request& request, auto read_row, auto transfer,
                 auto pack) {
  for_each_span(ctx, request, [&](GLint n, int64_t x, int64_t y, GLubyte* destination) {
    T values[MAX_WIDTH];
    read_row(ctx, n, x, y, values);
    transfer(ctx, n, values);
    pack(ctx, n, values, request.type, destination);
  });
}

void read_index_pixels(gl_context* ctx, const read_request& request) {
  if (refused(ctx, request, !ctx->Visual->RGBAMode)) return;
  read_values<GLuint>(ctx, request, read_index_row, gl_transfer_indexes, gl_pack_index_span);
}

void read_stencil_pixels(gl_context* ctx, const read_request& request) {
  if (refused(ctx, request, ctx->Visual->StencilBits > 0)) return;
  read_values<GLubyte>(ctx, request, read_stencil_row, gl_transfer_stencil, gl_pack_stencil_span);
}

void read_depth_pixels(gl_context* ctx, const read_request& request) {
  if (refused(ctx, request, ctx->Visual->DepthBits > 0)) return;
  if (request.type != GL_UNSIGNED_SHORT || transfers_depths(ctx->Pixel) || ctx->Pack.SwapBytes) {
    return read_values<GLfloat>(ctx, request, read_depth_row, gl_transfer_depths,
                                gl_pack_depth_span);
  }
  // Only this case is exact: the way through floats lowers about half of all depths by one.
  for_each_span(ctx, request, [&](GLint n, int64_t x, int64_t y, GLubyte* destination) {
    GLushort depth[MAX_WIDTH];  // client memory may not be aligned for the reader
    read_raw_depth_row(ctx, n, x, y, depth);
    std::memcpy(destination, depth, n * sizeof depth[0]);
  });
}

}  // namespace

void gl_ReadPixels(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                   GLenum type, void* pixels) {
  if (refused_inside_begin_end(ctx, COMMAND)) return;
  if (!pixels) return gl_error(ctx, GL_INVALID_VALUE, "glReadPixels(pixels)");
  gl_validate_state(ctx);

  const color_buffer_scope reading(ctx, ctx->Pixel.ReadBuffer);
  const read_request request = {{x, y, width, height}, format, type, pixels};
  switch (format) {
    case GL_COLOR_INDEX: return read_index_pixels(ctx, request);
    case GL_STENCIL_INDEX: return read_stencil_pixels(ctx, request);
    case GL_DEPTH_COMPONENT: return read_depth_pixels(ctx, request);
    default:
      if (!gl_find_color_format(format)) {
        return gl_error(ctx, GL_INVALID_ENUM, "glReadPixels(format)");
      }
      if (!read_direct_rgba_pixels(ctx, request)) read_rgba_pixels(ctx, request);
  }
}
