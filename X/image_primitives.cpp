/*
 * Compiles a separate rasterizer for each supported combination of pixel format, row type and
 * depth test, and picks one at run time. A triangle goes through scan, which hands its rows to a
 * row function; a line goes through draw_direct_line. Long rows in memory start in a vector body,
 * and the scalar row function finishes what that leaves over, so both must agree on colours,
 * depths and dither phase. A chosen function is tied to the format and image layout it was chosen
 * for, and must be chosen again when either changes.
 */
#include "X/image_primitives.h"

#include "X/pixel_formats.h"
#include "X/targets.h"
#include "X/wide_formats.h"
#include "raster/scan_triangle.h"
#include "raster/step_line.h"

namespace {

template <class Format, class... Others>
constexpr bool IS_ONE_OF = (std::is_same_v<Format, Others> || ...);

xvelk_color color_of(const gl_context* ctx, GLuint vertex) {
  const GLubyte* c = ctx->VB->Color[vertex];
  return {c[0], c[1], c[2], 0};
}

// ---- Colours to pixels ----

// The pixels of one colour, as a function of column and dither row.
template <class Format>
auto flat_pixels(const gl_context* ctx, GLuint vertex) {
  const Format format(x_context(ctx));
  const xvelk_color color = color_of(ctx, vertex);
  // Without dithering the position does not matter, so one pixel, worked out at 0, 0, serves the
  // whole primitive.
  if constexpr (!Format::DITHERS) {
    return [pixel = format.pixel(color, 0, 0)](GLint, GLint) { return pixel; };
  } else if constexpr (IS_ONE_OF<Format, dither_format>) {
    // The pattern repeats every four columns and four rows, so sixteen pixels cover it. They are
    // stored row by row: cell 6 is column 2 of row 1. dither_cell has to number them the same way.
    std::array<uint32_t, 16> cells;
    for (GLint cell = 0; cell < 16; ++cell) cells[cell] = format.pixel(color, cell % 4, cell / 4);
    return [cells](GLint x, GLint row) { return cells[dither_cell(x, row)]; };
  } else {
    // Captured by value, because the returned function outlives these locals.
    return [format, color](GLint x, GLint row) { return format.pixel(color, x, row); };
  }
}

// Where each channel is a byte of the pixel, the channels are interpolated in the pixel's order and
// come out finished.
template <class Format>
constexpr bool HAS_BYTE_CHANNELS = IS_ONE_OF<Format, abgr8888_format, rgb888_format>;

template <class Format>
color_plane channel_plane(const triangle& t) {
  // Each vertex colour is encoded as a pixel first, and then the pixel's four bytes are
  // interpolated in memory order. shaded_pixel only casts them back, so the byte order of the
  // machine cancels out.
  if constexpr (HAS_BYTE_CHANNELS<Format>) {
    return color_plane(t, [&](GLuint vertex) {
      const auto bytes = std::bit_cast<color_bytes>(Format::pixel(color_of(t.ctx, vertex), 0, 0));
      return widen_bytes(bytes.data());
    });
  } else {
    return color_plane(t);
  }
}

template <class Format>
uint32_t shaded_pixel(const Format& format, color_bytes c, GLint x, GLint row) {
  if constexpr (HAS_BYTE_CHANNELS<Format>) {
    return std::bit_cast<uint32_t>(c);
  } else {
    return format.pixel({c[0], c[1], c[2], 0}, x, row);
  }
}

template <class Format>
auto shaded_source(const xvelk_context& context, color_ramp color, GLint x, GLint row) {
  if constexpr (HAS_BYTE_CHANNELS<Format>) {
    return color_source(color);
  } else {
    // The number of lanes is left for the caller of the source to choose. The context is held by
    // reference and must outlive the source; the encoder also gets the run's first column and
    // dither row, since a dithered pixel depends on its position.
    return [=, &context]<int N>(lanes<N>) VELK_LANES {
      return encoded_lanes<encoder<Format, N>, color_lanes<N>>{{context, x, row},
                                                               color_lanes<N>(color)};
    };
  }
}

// ---- The primitives ----

// The row functions get a depth ramp as their last argument only under the depth test.
template <bool DepthTest>
[[gnu::always_inline]] inline void scan(const triangle& t, auto draw_row, auto... planes) {
  // The depth plane goes last so that it lands in the row functions' trailing pack. They tell from
  // an empty pack that there is no depth test.
  if constexpr (DepthTest) {
    scan_triangle(t, draw_row, planes..., depth_plane(t));
  } else {
    scan_triangle(t, draw_row, planes...);
  }
}

// Runs the vector body on a row, and returns what is left of that.
template <class Row>
triangle_row start_wide(const gl_context* ctx, triangle_row row, auto source, auto... z) {
  // Only memory_row has address(), so callers must rule out xlib_row at compile time.
  auto* units = image_target<Row>(x_buffer(ctx)).row(row.y).address(row.x);
  GLint done;
  if constexpr (sizeof...(z) > 0) {
    done = wide_row_less(row.n, z..., depth_row(ctx, row), units, source);
  } else {
    done = wide_row(row.n, units, source);
  }
  // If 32 pixels of a 37 pixel row at column 10 are done, the rest is 5 pixels at column 42.
  return {row.x + done, row.y, row.n - done};
}

template <class Format>
GLint smooth_dither_row(const xvelk_buffer& buffer, GLint y) {
  // truedither_format counts its pattern in GL rows, the others in X rows. Short and long rows
  // both ask here, so the pattern does not shift between them.
  return IS_ONE_OF<Format, truedither_format> ? y : x_row(buffer, y);
}

template <class Format, class Row>
[[gnu::always_inline]] inline void smooth_row(const gl_context* ctx, Format format, Row pixels,
                                              GLint dither_row, triangle_row row, color_ramp color,
                                              auto... z) {
  const auto plot = [=](GLint i, color_bytes c) {
    pixels.put(row.x + i, shaded_pixel(format, c, row.x + i, dither_row));
  };
  // The depth row is looked up for the row as passed in, so for a leftover piece the depths start
  // at the same column as the pixels.
  if constexpr (sizeof...(z) > 0) {
    shade_row_less(row.n, z..., depth_row(ctx, row), color, plot);
  } else {
    shade_row(row.n, color, plot);
  }
}

// Out of line, so that short rows keep their registers.
template <class Format, class Row>
[[gnu::noinline]] void long_smooth_row(const gl_context* ctx, triangle_row row, color_ramp color,
                                       auto... z) {
  const xvelk_context& context = x_context(ctx);
  const GLint dither_row = smooth_dither_row<Format>(x_buffer(ctx), row.y);
  const triangle_row rest =
      start_wide<Row>(ctx, row, shaded_source<Format>(context, color, row.x, dither_row), z...);
  if (rest.n == 0) return;
  // The ramps still stand at the start of the whole row. Without this advance the rest would
  // repeat the colours and depths of the first pixels.
  const GLint done = rest.x - row.x;
  smooth_row(ctx, Format(context), image_target<Row>(x_buffer(ctx)).row(row.y), dither_row, rest,
             color.from(done), z.from(done)...);
}

template <class Format, class Row, bool DepthTest>
void smooth_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  const Format format(x_context(ctx));
  const xvelk_buffer& buffer = x_buffer(ctx);
  const image_target<Row> image(buffer);

  const auto draw_row = [&](triangle_row row, color_ramp color, auto... z) {
    // Tested at compile time, since the vector path cannot even be instantiated for xlib_row or
    // for a format without an encoder.
    if constexpr (IS_IN_MEMORY<Row> && has_encoder<Format>) {
      if (row.n >= LONG_ROW) [[unlikely]] {
        return long_smooth_row<Format, Row>(ctx, row, color, z...);
      }
    }
    smooth_row(ctx, format, image.row(row.y), smooth_dither_row<Format>(buffer, row.y), row, color,
               z...);
  };
  scan<DepthTest>(t, draw_row, channel_plane<Format>(t));
}

template <class Row>
[[gnu::always_inline]] inline void flat_row(const gl_context* ctx, const auto& pixel_at, Row pixels,
                                            GLint dither_row, triangle_row row, auto... z) {
  const auto plot = [&](GLint i) { pixels.put(row.x + i, pixel_at(row.x + i, dither_row)); };
  if constexpr (sizeof...(z) > 0) {
    fill_row_less(row.n, z..., depth_row(ctx, row), plot);
  } else {
    for (GLint i = 0; i < row.n; ++i) plot(i);
  }
}

template <class Row>
[[gnu::noinline]] void long_flat_row(const gl_context* ctx, auto pixel_at, triangle_row row,
                                     auto... z) {
  const GLint dither_row = x_row(x_buffer(ctx), row.y);
  // Offsets count from the row's first pixel, but pixel_at gets the true column, which keeps the
  // pattern in phase. flat_triangle sends only formats here that pass REPEATS_IN_FOUR.
  const auto source = repeating_source([&](GLint i) { return pixel_at(row.x + i, dither_row); });
  const triangle_row rest = start_wide<Row>(ctx, row, source, z...);
  if (rest.n == 0) return;
  // Only the depth ramp has to move on, as pixel_at works from absolute columns.
  flat_row(ctx, pixel_at, image_target<Row>(x_buffer(ctx)).row(row.y), dither_row, rest,
           z.from(rest.x - row.x)...);
}

template <class Format, class Row, bool DepthTest>
void flat_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  // The vertex `pv` alone gives the colour, which is converted once for the whole triangle.
  const auto pixel_at = flat_pixels<Format>(ctx, pv);
  const xvelk_buffer& buffer = x_buffer(ctx);
  const image_target<Row> image(buffer);

  scan<DepthTest>(t, [&](triangle_row row, auto... z) {
    if constexpr (IS_IN_MEMORY<Row> && REPEATS_IN_FOUR<Format>) {
      if (row.n >= LONG_ROW) [[unlikely]] {
        return long_flat_row<Row>(ctx, pixel_at, row, z...);
      }
    }
    flat_row(ctx, pixel_at, image.row(row.y), x_row(buffer, row.y), row, z...);
  });
}

// Unlike the flat triangles, lines dither by the GL row.
template <class Format, class Row, line_depth Depth>
void flat_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const auto pixel_at = flat_pixels<Format>(ctx, pv);
  const image_target<Row> image(x_buffer(ctx));
  draw_direct_line<Depth>(ctx, va, vb,
                          [&](GLint x, GLint y) { image.row(y).put(x, pixel_at(x, y)); });
}

// ---- Choosing ----

// Calls the template `visit` with the format and the row type, if the format has primitives here.
void with_drawing_format(const xvelk_context& context, auto visit) {
  // The buffer and its back image are used unchecked, so both must exist before a function is
  // asked for.
  const XImage& image = *context.xv_buffer->back_image;
  if (context.pixel_format == PIXFMT_LOOKUP && image.depth != 8) return;
  with_format(context.pixel_format, [&]<class Format>() {
    with_row_type<Format::DIRECT_BITS>(image, [&]<class Row>() {
      constexpr bool any_layout =
          IS_ONE_OF<Format, truecolor_format, truedither_format, dither_format>;
      // Three formats draw through any row type, and the rest only straight into memory. An image
      // with 24 bits per pixel gets xlib_row: truecolor_format is visited there, but rgb888_format
      // is not, and the caller's function stays null.
      if constexpr (!IS_ONE_OF<Format, grayscale_format> &&
                    (any_layout || !std::is_same_v<Row, xlib_row>)) {
        visit.template operator()<Format, Row>();
      }
    });
  });
}

}  // namespace

gl_triangle_func image_triangle_func(const xvelk_context& context, bool flat, bool depth_test) {
  gl_triangle_func function = nullptr;
  with_drawing_format(context, [&]<class Format, class Row>() {
    // Flat true colour is never dithered.
    using Flat = std::conditional_t<IS_ONE_OF<Format, truedither_format>, truecolor_format, Format>;
    if (flat) {
      function = depth_test ? flat_triangle<Flat, Row, true> : flat_triangle<Flat, Row, false>;
    } else {
      function =
          depth_test ? smooth_triangle<Format, Row, true> : smooth_triangle<Format, Row, false>;
    }
  });
  return function;
}

gl_line_func image_line_func(const xvelk_context& context, bool depth_test) {
  // Dithered lines need a visual of depth 8, a limit that the triangles do not have.
  if (context.pixel_format == PIXFMT_DITHER && context.xv_visual->visinfo.depth != 8) {
    return nullptr;
  }
  gl_line_func function = nullptr;
  with_drawing_format(context, [&]<class Format, class Row>() {
    // Triangles replace this format by truecolor_format when flat; lines have no such substitute
    // and return null.
    if constexpr (!IS_ONE_OF<Format, truedither_format>) {
      function = depth_test ? flat_line<Format, Row, line_depth::test_and_write>
                            : flat_line<Format, Row, line_depth::none>;
    }
  });
  return function;
}
