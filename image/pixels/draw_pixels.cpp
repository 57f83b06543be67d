/*
 * Draws an unpacked gl_image at the raster position. gl_DrawPixels checks the image and branches
 * on the render mode, and render_image picks a drawing function by format. These share
 * for_each_row, which makes one rectangle_writer per image; for each row they fill a buffer of
 * that writer with converted values and then tell it to write the row. Colours try the direct path
 * first and are converted only when it declines.
 */
#include "image/pixels/draw_pixels.h"

#include "image/pixels/channels.h"
#include "image/pixels/draw_direct.h"
#include "image/pixels/layout.h"
#include "image/pixels/rectangle_writer.h"
#include "image/pixels/transfer.h"
#include "velk/box.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

constexpr const char* COMMAND = "glDrawPixels";

// Calls draw_row(writer, row) for each row of the image that can reach the window.
void for_each_row(gl_context* ctx, const gl_image& image, auto draw_row) {
  // An image without data draws nothing and raises no error.
  if (!image.Data) return;
  rectangle_writer writer(ctx, image.Width, image.Height, COMMAND);
  const pixel_rect& part = writer.part();
  // Rows count from the image's own first row, and part.x from its first column, so the callbacks
  // can use both to address the image.
  for (GLint row = part.y; row < part.y + part.height; ++row) draw_row(writer, row);
}

template <class T>
const T* image_pixel(const gl_image& image, GLint row, std::ptrdiff_t column) {
  // The column counts pixels, not elements: column 10 of a three-component image starts at element
  // 30.
  return image_row<T>(image, row) + column * image.Components;
}

// ---- Colour indexes and stencil values ----

template <class Integer>
void fetch_integers(const gl_image& image, GLint row, const pixel_rect& part, Integer values[]) {
  // Bitmaps and floats need a conversion. Any other type is read as bytes.
  if (image.Type == GL_BITMAP) {
    const GLubyte* bits = image_row<GLubyte>(image, row);
    for (GLint i = 0; i < part.width; ++i) {
      const GLint column = part.x + i;
      // The leftmost pixel sits in the highest bit. Column 10 is in byte 1, shifted right by 7 - 2
      // = 5.
      values[i] = bits[column / 8] >> (7 - column % 8) & 1;
    }
  } else if (image.Type == GL_FLOAT) {
    const GLfloat* floats = image_pixel<GLfloat>(image, row, part.x);
    // The cast keeps the low bits that fit, so a stencil value of 260 becomes 4.
    for (GLint i = 0; i < part.width; ++i) values[i] = Integer(to_int(floats[i]));
  } else {
    std::copy_n(image_pixel<GLubyte>(image, row, part.x), part.width, values);
  }
}

void draw_index_pixels(gl_context* ctx, const gl_image& image) {
  for_each_row(ctx, image, [&](rectangle_writer& writer, GLint row) {
    const GLint n = writer.part().width;
    fetch_integers(image, row, writer.part(), writer.indexes());
    // An RGBA window has no use for indexes, so they are looked up as colours after shift and
    // offset. Otherwise they stay indexes to the end.
    if (ctx->Visual->RGBAMode) {
      gl_shift_and_offset_ci(ctx, n, writer.indexes());
      gl_map_ci_to_rgba(ctx, n, writer.indexes(), writer.rgba());
      writer.write_rgba(row);
    } else {
      gl_transfer_indexes(ctx, n, writer.indexes());
      writer.write_indexes(row);
    }
  });
}

void draw_stencil_pixels(gl_context* ctx, const gl_image& image) {
  for_each_row(ctx, image, [&](rectangle_writer& writer, GLint row) {
    fetch_integers(image, row, writer.part(), writer.stencil());
    gl_transfer_stencil(ctx, writer.part().width, writer.stencil());
    writer.write_stencil(row);
  });
}

// ---- Depths ----

template <class T>
void convert_depths(const gl_context* ctx, const gl_image& image, GLint row, const pixel_rect& part,
                    GLushort z[]) {
  // The float buffer holds MAX_WIDTH values, so a wider row goes through it in pieces. Adding
  // `first` on both sides keeps the pieces adjacent.
  for_each_piece(part.width, [&](GLint first, GLint n) {
    const T* values = image_pixel<T>(image, row, part.x + first);
    GLfloat depth[MAX_WIDTH];
    std::transform(values, values + n, depth, normalized<T>);
    gl_transfer_depths(ctx, n, depth);
    std::transform(depth, depth + n, z + first, unit_to<GLushort>);
  });
}

void draw_depth_pixels(gl_context* ctx, const gl_image& image) {
  // Only this case is exact: the way through floats lowers about half of all depths by one.
  const bool raw = image.Type == GL_UNSIGNED_SHORT && !transfers_depths(ctx->Pixel) &&
                   !is_zoomed(ctx) && ctx->Visual->RGBAMode;
  // Chosen once per image, so the loops over pixels do not test the type. Whatever is neither of
  // the two integer types is read as floats.
  const auto convert = image.Type == GL_UNSIGNED_SHORT ? convert_depths<GLushort>
                       : image.Type == GL_UNSIGNED_INT ? convert_depths<GLuint>
                                                       : convert_depths<GLfloat>;
  const color_bytes color = truncated_color_bytes(ctx->Current.RasterColor);

  for_each_row(ctx, image, [&](rectangle_writer& writer, GLint row) {
    const pixel_rect& part = writer.part();
    if (raw) {
      std::copy_n(image_pixel<GLushort>(image, row, part.x), part.width, writer.depths());
    } else {
      convert(ctx, image, row, part, writer.depths());
    }
    // A depth image has no colours of its own, so each pixel takes the colour or index of the
    // raster position.
    writer.write_depths(row, color.data(), ctx->Current.RasterIndex);
  });
}

// ---- Colours ----

template <class T>
void draw_colors(gl_context* ctx, const gl_image& image) {
  for_each_row(ctx, image, [&](rectangle_writer& writer, GLint row) {
    const pixel_rect& part = writer.part();
    for_each_piece(part.width, [&](GLint first, GLint n) {
      const T* pixels = image_pixel<T>(image, row, part.x + first);
      // The writer's buffer is an array of four-byte pixels, while the conversion wants plain
      // bytes. Both count `first` in pixels.
      convert_colors(ctx, n, image.Format, pixels, pixel_transfer::on, GL_RGBA,
                     reinterpret_cast<GLubyte*>(writer.rgba() + first));
    });
    writer.write_rgba(row);
  });
}

void draw_rgba_pixels(gl_context* ctx, const gl_image& image) {
  // Rows of a gl_image follow each other without gaps, hence the tight packing. The render mode
  // and raster position were tested before, so false means that the bytes need conversion,
  // fragment work or a wider buffer than the direct path has.
  if (gl_direct_DrawPixels(ctx, &tight_packing, image.Width, image.Height, image.Format, image.Type,
                           image.Data.get())) {
    return;
  }
  // The colour writers of a colour-index driver may not fit its pixels.
  if (!ctx->Visual->RGBAMode) return;
  return image.Type == GL_FLOAT ? draw_colors<GLfloat>(ctx, image)
                                : draw_colors<GLubyte>(ctx, image);
}

// ---- The render modes ----

void render_image(gl_context* ctx, const gl_image& image) {
  gl_validate_state(ctx);
  // This lookup covers all the colour formats, so the switch needs only the formats that are not
  // colours.
  if (gl_find_color_format(image.Format)) return draw_rgba_pixels(ctx, image);
  switch (image.Format) {
    case GL_COLOR_INDEX: return draw_index_pixels(ctx, image);
    case GL_STENCIL_INDEX: return draw_stencil_pixels(ctx, image);
    case GL_DEPTH_COMPONENT: return draw_depth_pixels(ctx, image);
    default: return gl_error(ctx, GL_INVALID_ENUM, COMMAND);
  }
}

void feed_back_image(gl_context* ctx) {
  const auto& [s, t, r, q] = current_tex_coord(ctx);
  // A q of 0 would divide by zero, so the coordinates then stay as they are. Otherwise s, t and r
  // are divided and q is kept: (2, 4, 6, 2) becomes (1, 2, 3, 2).
  const GLfloat divisor = q != 0 ? q : 1;
  const GLfloat texcoord[4] = {s / divisor, t / divisor, r / divisor, q};
  feed_back_rectangle(ctx, GL_DRAW_PIXEL_TOKEN, texcoord);
}

}  // namespace

void gl_DrawPixels(gl_context* ctx, gl_image* image) {
  // The image test also catches a null image, so it must come before the first use of `image`.
  if (refused_inside_begin_end(ctx, COMMAND) || gl_image_error_test(ctx, image, COMMAND)) return;
  if (image->ErrorFlag) return gl_error(ctx, GL_INVALID_ENUM, COMMAND);
  // This follows the error tests, so a bad image is reported even when the raster position is
  // invalid.
  if (!ctx->Current.RasterPosValid) return;

  switch (ctx->RenderMode) {
    case GL_RENDER: return render_image(ctx, *image);
    case GL_FEEDBACK: return feed_back_image(ctx);
    default: return gl_update_hitflag(ctx, ctx->Current.RasterPos[2]);
  }
}
