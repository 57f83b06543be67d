/*
 * Fills the driver table with functions that put colours or indexes into a server drawable or a
 * back image. The context gives the pixel format and the buffer gives the target; the templates
 * then make a set of functions for each combination, so that neither is tested again per pixel. A
 * writer mostly builds a function from position to pixel and hands it, with the mask, to the
 * target. Where whole lanes can be made at once it adds a second source, which has to agree with
 * the first pixel for pixel.
 */
#include "X/writers.h"

#include <utility>

#include "X/pixel_formats.h"
#include "X/targets.h"
#include "X/wide_formats.h"
#include "velk/reorder_bytes.h"

namespace {

// ---- Which row a writer dithers by. It varies for no reason, but pictures depend on it. ----

enum dither_row { BY_GL_ROW, BY_X_ROW };

// RGB spans also go by span, and scattered pixels of one colour also go by pixels, because they
// run through the same functions.
struct dither_rows {
  dither_row span = BY_GL_ROW, mono_span = BY_GL_ROW, pixels = BY_GL_ROW;
};

template <class Format>
constexpr dither_rows SERVER_ROWS = {BY_X_ROW, BY_X_ROW, BY_GL_ROW};
template <>
constexpr dither_rows SERVER_ROWS<dither_format> = {BY_GL_ROW, BY_X_ROW, BY_GL_ROW};

template <class Format>
constexpr dither_rows IMAGE_ROWS = {};
template <>
constexpr dither_rows IMAGE_ROWS<truedither_format> = {BY_X_ROW, BY_X_ROW, BY_X_ROW};
template <>
constexpr dither_rows IMAGE_ROWS<one_bit_format> = {BY_X_ROW, BY_X_ROW, BY_GL_ROW};

// For the colour cube on a visual that is not 8 deep.
constexpr dither_rows ODD_CUBE_IMAGE_ROWS = {BY_X_ROW, BY_X_ROW, BY_GL_ROW};

// Chooses the row for dithering only. The target is still given the GL row and places the pixel by
// itself.
GLint row_of(const gl_context* ctx, dither_row choice, GLint y) {
  return choice == BY_X_ROW ? x_row(x_buffer(ctx), y) : y;
}

// ---- Colours ----

template <int N>
struct stored_lanes {
  const GLubyte (*rgba)[4];

  // Loads N colours of 4 bytes and steps past them, so the calls have to run in order from the
  // start of the span. With N = 8 the second call reads rgba[8] to rgba[15].
  VELK_LANES u32<N> next() { return load_lanes<u32<N>>(std::exchange(rgba, rgba + N)); }
};

// Widens the colours in pieces of at most MAX_WIDTH, the size of the stack buffer. A span of
// MAX_WIDTH + 5 becomes two calls, the second with count 5 and with x and the mask moved on by
// MAX_WIDTH. A null mask is passed on as null, since an offset from it would no longer look like
// no mask.
template <bool Opaque>
void write_as_rgba(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgb[][3],
                   const GLubyte mask[], decltype(gl_driver_table::WriteRGBASpan) write) {
  static constexpr byte_shuffle ADD_ALPHA{
      3, 4, {0, 1, 2, byte_shuffle::constant(Opaque ? 255 : 0)}};
  for (GLuint first = 0; first < n; first += MAX_WIDTH) {
    const auto* from = rgb + first;
    GLubyte rgba[MAX_WIDTH][4];
    const GLuint count = std::min<GLuint>(n - first, MAX_WIDTH);
    // The wide form returns how many colours it has done and this loop finishes the rest: after 16
    // of 19 it converts numbers 16, 17 and 18.
    for (GLuint i = wide_reorder_bytes(count, from, rgba, ADD_ALPHA); i < count; ++i) {
      store_color(rgba[i], {from[i][0], from[i][1], from[i][2], Opaque ? 255 : 0});
    }
    write(ctx, count, x + GLint(first), y, rgba, mask ? mask + first : nullptr);
  }
}

template <class Format, class Target, dither_rows Rows>
struct color_writers {
  // Takes the colour as a function of the index, so that arrays of colours and a single colour
  // share it. The dither row is worked out for each pixel, as each has its own y.
  static void pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                     const GLubyte mask[], auto color) {
    const Format format(x_context(ctx));
    Target(x_buffer(ctx)).pixels(n, x, y, mask, [=](GLint i) {
      return format.pixel(color(i), x[i], row_of(ctx, Rows.pixels, y[i]));
    });
  }

  static void rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgba[][4],
                        const GLubyte mask[]) {
    const xvelk_context& context = x_context(ctx);
    // One row serves the whole span, so it is worked out once, outside the function called per
    // pixel.
    const GLint row = row_of(ctx, Rows.span, y);
    const auto pixel = [=, format = Format(context)](GLint i) {
      return format.pixel(to_color(rgba[i]), x + i, row);
    };
    // The target picks N. Encoder and colours both begin at the first pixel of the span, column x
    // and rgba[0], so they stay in step only if lanes are taken from there without gaps. Formats
    // without an encoder get the form for single pixels alone.
    if constexpr (has_encoder<Format>) {
      Target(x_buffer(ctx)).span(n, x, y, mask, pixel, [=, &context]<int N>(lanes<N>) VELK_LANES {
        return encoded_lanes<encoder<Format, N>, stored_lanes<N>>{{context, x, row}, {rgba}};
      });
    } else {
      Target(x_buffer(ctx)).span(n, x, y, mask, pixel);
    }
  }

  static void rgb_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgb[][3],
                       const GLubyte mask[]) {
    // Alpha becomes 0 for the server and 255 for an image. It matters only to a format that stores
    // it, such as abgr8888_format, whose encoder passes the whole word through.
    write_as_rgba<!std::is_same_v<Target, server_target>>(ctx, n, x, y, rgb, mask, rgba_span);
  }

  static void rgba_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          const GLubyte rgba[][4], const GLubyte mask[]) {
    pixels(ctx, n, x, y, mask, [=](GLint i) { return to_color(rgba[i]); });
  }

  static void mono_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte mask[]) {
    const xvelk_color color = x_context(ctx).mono_color;
    const GLint row = row_of(ctx, Rows.mono_span, y);
    const auto pixel = [=, format = Format(x_context(ctx))](GLint i) {
      return format.pixel(color, x + i, row);
    };
    // Four pixels are enough for a dithered colour: in a span from x = 6 they belong to columns 6
    // to 9, and column 10 takes the first again. The HPCR pattern does not repeat so, and is
    // worked out pixel by pixel.
    if constexpr (REPEATS_IN_FOUR<Format>) {
      Target(x_buffer(ctx)).span(n, x, y, mask, pixel, repeating_source(pixel));
    } else {
      Target(x_buffer(ctx)).span(n, x, y, mask, pixel);
    }
  }

  static void mono_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          const GLubyte mask[]) {
    const xvelk_color color = x_context(ctx).mono_color;
    pixels(ctx, n, x, y, mask, [=](GLint) { return color; });
  }
};

// ---- Indexes ----

template <class Target, class Index>
void write_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, const Index index[],
                      const GLubyte mask[]) {
  // An index is the pixel value itself, so it needs no format and no dither row.
  Target(x_buffer(ctx)).span(n, x, y, mask, [=](GLint i) { return index[i]; });
}

template <class Target>
void write_index_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                        const GLuint index[], const GLubyte mask[]) {
  Target(x_buffer(ctx)).pixels(n, x, y, mask, [=](GLint i) { return index[i]; });
}

// ---- One pixel value throughout, be it an index or an undithered colour ----

template <class Target>
struct plain_writers;

// The mono pixel is already encoded, so position does not matter. SpanKeeps only serves to match
// the target type: the target used inside is named without it and takes the default, not the bits
// that rgb888 colour spans keep.
template <class Row, uint32_t SpanKeeps>
struct plain_writers<image_target<Row, SpanKeeps>> {
  static void mono_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte mask[]) {
    const auto pixel = [value = x_context(ctx).mono_pixel](GLint) { return value; };
    image_target<Row>(x_buffer(ctx)).span(n, x, y, mask, pixel, repeating_source(pixel));
  }

  static void mono_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          const GLubyte mask[]) {
    const uint32_t pixel = x_context(ctx).mono_pixel;
    image_target<Row>(x_buffer(ctx)).pixels(n, x, y, mask, [=](GLint) { return pixel; });
  }
};

// The colour comes from mono_gc and not from mono_pixel, so the GC must hold the right foreground
// before these run.
template <>
struct plain_writers<server_target> {
  static void mono_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte mask[]) {
    const xvelk_buffer& buffer = x_buffer(ctx);
    // Each run of set mask bytes costs one request: the mask 1, 1, 0, 1 gives a rectangle 2 wide
    // at x and one 1 wide at x + 3.
    for_each_run(n, mask, [&](GLint first, GLint count) {
      XFillRectangle(buffer.display, buffer.draw_target, buffer.mono_gc, x + first,
                     x_row(buffer, y), count, 1);
    });
  }

  static void mono_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          const GLubyte mask[]) {
    const xvelk_buffer& buffer = x_buffer(ctx);
    for (GLuint i = 0; i < n; ++i) {
      // The mask is read for every pixel, so it must not be null here.
      if (mask[i]) {
        XDrawPoint(buffer.display, buffer.draw_target, buffer.mono_gc, x[i], x_row(buffer, y[i]));
      }
    }
  }
};

// ---- Installing ----

// For the slots of the other colour mode, which a pixel rectangle of the wrong kind can reach.
constexpr auto write_nothing = [](auto...) {};

template <class Format, class Target, dither_rows Rows>
void install_color_writers(gl_driver_table& driver) {
  using writers = color_writers<Format, Target, Rows>;
  // A dithering format needs the position of each pixel even for a single colour, while the others
  // can use the one encoded value. HPCR on the server takes the encoded value too.
  constexpr bool server_hpcr =
      std::is_same_v<Format, hpcr_format> && std::is_same_v<Target, server_target>;
  using mono = std::conditional_t<Format::DITHERS && !server_hpcr, writers, plain_writers<Target>>;

  // All ten slots are set, here and in the index form, so nothing remains of an earlier format or
  // target.
  driver.WriteRGBASpan = writers::rgba_span;
  driver.WriteRGBSpan = writers::rgb_span;
  driver.WriteRGBAPixels = writers::rgba_pixels;
  driver.WriteMonoColorSpan = mono::mono_span;
  driver.WriteMonoColorPixels = mono::mono_pixels;
  driver.WriteIndexSpan = write_nothing;
  driver.WriteIndex8Span = write_nothing;
  driver.WriteIndexPixels = write_nothing;
  driver.WriteMonoIndexSpan = write_nothing;
  driver.WriteMonoIndexPixels = write_nothing;
}

template <class Target>
void install_index_writers(gl_driver_table& driver) {
  driver.WriteIndexSpan = write_index_span<Target, GLuint>;
  driver.WriteIndex8Span = write_index_span<Target, GLubyte>;
  driver.WriteIndexPixels = write_index_pixels<Target>;
  driver.WriteMonoIndexSpan = plain_writers<Target>::mono_span;
  driver.WriteMonoIndexPixels = plain_writers<Target>::mono_pixels;
  driver.WriteRGBASpan = write_nothing;
  driver.WriteRGBSpan = write_nothing;
  driver.WriteRGBAPixels = write_nothing;
  driver.WriteMonoColorSpan = write_nothing;
  driver.WriteMonoColorPixels = write_nothing;
}

bool install_server_writers(gl_driver_table& driver, xvelk_pixel_format format) {
  // Index mode has no format class to pass on, so it is settled before with_format.
  if (format == PIXFMT_INDEX) {
    install_index_writers<server_target>(driver);
    return true;
  }
  return with_format(format, [&]<class Format>() {
    install_color_writers<Format, server_target, SERVER_ROWS<Format>>(driver);
  });
}

bool install_image_writers(gl_driver_table& driver, xvelk_pixel_format format,
                           const XImage& image) {
  if (format == PIXFMT_INDEX) {
    with_row_type<ALL_DIRECT_BITS>(
        image, [&]<class Row>() { install_index_writers<image_target<Row>>(driver); });
    return true;
  }
  // A cube image of another depth always goes through xlib_row, and its spans dither by the X row
  // where those of an 8 deep image use the GL row.
  if (format == PIXFMT_DITHER && image.depth != 8) {
    install_color_writers<dither_format, image_target<xlib_row>, ODD_CUBE_IMAGE_ROWS>(driver);
    return true;
  }
  return with_format(format, [&]<class Format>() {
    with_row_type<Format::DIRECT_BITS>(image, [&]<class Row>() {
      // The top byte, which the rgb888 encoder always leaves zero: red 0x11, green 0x22 and blue
      // 0x33 give 0x00112233.
      constexpr uint32_t kept_bits = std::is_same_v<Format, rgb888_format> ? 0xFF000000 : 0;
      install_color_writers<Format, image_target<Row, kept_bits>, IMAGE_ROWS<Format>>(driver);
    });
  });
}

}  // namespace

// The choice rests on the context's format and on where the buffer draws, so a change of either
// needs a new call. The back image is dereferenced only when the buffer draws into it.
bool install_writers(gl_context* ctx) {
  const xvelk_buffer& buffer = x_buffer(ctx);
  const xvelk_pixel_format format = x_context(ctx).pixel_format;
  return draws_into_image(buffer) ? install_image_writers(ctx->Driver, format, *buffer.back_image)
                                  : install_server_writers(ctx->Driver, format);
}
