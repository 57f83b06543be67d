#include "X/image_primitives.h"

#include "X/pixel_formats.h"
#include "X/targets.h"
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
  if constexpr (!Format::DITHERS) {
    return [pixel = format.pixel(color, 0, 0)](GLint, GLint) { return pixel; };
  } else if constexpr (IS_ONE_OF<Format, dither_format>) {
    std::array<uint32_t, 16> cells;
    for (GLint cell = 0; cell < 16; ++cell) cells[cell] = format.pixel(color, cell % 4, cell / 4);
    return [cells](GLint x, GLint row) { return cells[dither_cell(x, row)]; };
  } else {
    return [format, color](GLint x, GLint row) { return format.pixel(color, x, row); };
  }
}

// Where each channel is a byte of the pixel, the channels are interpolated in the pixel's order and
// come out finished.
template <class Format>
constexpr bool HAS_BYTE_CHANNELS = IS_ONE_OF<Format, abgr8888_format, rgb888_format>;

template <class Format>
color_plane channel_plane(const triangle& t) {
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
  if constexpr (HAS_BYTE_CHANNELS<Format>)
    return std::bit_cast<uint32_t>(c);
  else
    return format.pixel({c[0], c[1], c[2], 0}, x, row);
}

// ---- The primitives ----

// Such rows can be handed to the vector loops.
template <class Row>
constexpr bool HAS_WORD_PIXELS = IS_ONE_OF<Row, memory_row<uint32_t>>;

// draw_row gets a depth ramp as its last argument only under the depth test.
template <bool DepthTest>
void scan(const triangle& t, auto draw_row, auto... planes) {
  if constexpr (DepthTest)
    scan_triangle(t, draw_row, planes..., depth_plane(t));
  else
    scan_triangle(t, draw_row, planes...);
}

template <class Format, class Row, bool DepthTest>
void smooth_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  const Format format(x_context(ctx));
  const xvelk_buffer& buffer = x_buffer(ctx);
  const image_target<Row> image(buffer);

  const auto draw_row = [&](triangle_row row, color_ramp color, auto... z) {
    const GLint dither_row = IS_ONE_OF<Format, truedither_format> ? row.y : x_row(buffer, row.y);
    const Row pixels = image.row(row.y);
    [[maybe_unused]] const auto plot = [=](GLint i, color_bytes c) {
      pixels.put(row.x + i, shaded_pixel(format, c, row.x + i, dither_row));
    };
    constexpr bool words = HAS_BYTE_CHANNELS<Format> && HAS_WORD_PIXELS<Row>;
    if constexpr (words && DepthTest)
      shade_words_less(row.n, z..., depth_row(ctx, row), color, pixels.bytes_from(row.x));
    else if constexpr (words)
      fill_colors(row.n, color, pixels.bytes_from(row.x));
    else if constexpr (DepthTest)
      shade_row_less(row.n, z..., depth_row(ctx, row), color, plot);
    else
      shade_row(row.n, color, plot);
  };
  scan<DepthTest>(t, draw_row, channel_plane<Format>(t));
}

template <class Format, class Row, bool DepthTest>
void flat_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  const auto pixel_at = flat_pixels<Format>(ctx, pv);
  const xvelk_buffer& buffer = x_buffer(ctx);
  const image_target<Row> image(buffer);

  scan<DepthTest>(t, [&](triangle_row row, auto... z) {
    const Row pixels = image.row(row.y);
    [[maybe_unused]] const auto plot = [&, pixels, dither_row = x_row(buffer, row.y)](GLint i) {
      pixels.put(row.x + i, pixel_at(row.x + i, dither_row));
    };
    if constexpr (DepthTest && !Format::DITHERS && HAS_WORD_PIXELS<Row>)
      fill_words_less(row.n, z..., depth_row(ctx, row), std::bit_cast<color_bytes>(pixel_at(0, 0)),
                      pixels.bytes_from(row.x));
    else if constexpr (DepthTest)
      fill_row_less(row.n, z..., depth_row(ctx, row), plot);
    else
      for (GLint i = 0; i < row.n; ++i) plot(i);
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
  const XImage& image = *context.xv_buffer->back_image;
  if (context.pixel_format == PIXFMT_LOOKUP && image.depth != 8) return;
  with_format(context.pixel_format, [&]<class Format>() {
    with_row_type<Format::DIRECT_BITS>(image, [&]<class Row>() {
      constexpr bool any_layout =
          IS_ONE_OF<Format, truecolor_format, truedither_format, dither_format>;
      if constexpr (!IS_ONE_OF<Format, grayscale_format> &&
                    (any_layout || !std::is_same_v<Row, xlib_row>))
        visit.template operator()<Format, Row>();
    });
  });
}

}  // namespace

gl_triangle_func image_triangle_func(const xvelk_context& context, bool flat, bool depth_test) {
  gl_triangle_func function = nullptr;
  with_drawing_format(context, [&]<class Format, class Row>() {
    // Flat true colour is never dithered.
    using Flat = std::conditional_t<IS_ONE_OF<Format, truedither_format>, truecolor_format, Format>;
    if (flat)
      function = depth_test ? flat_triangle<Flat, Row, true> : flat_triangle<Flat, Row, false>;
    else
      function =
          depth_test ? smooth_triangle<Format, Row, true> : smooth_triangle<Format, Row, false>;
  });
  return function;
}

gl_line_func image_line_func(const xvelk_context& context, bool depth_test) {
  if (context.pixel_format == PIXFMT_DITHER && context.xv_visual->visinfo.depth != 8)
    return nullptr;
  gl_line_func function = nullptr;
  with_drawing_format(context, [&]<class Format, class Row>() {
    if constexpr (!IS_ONE_OF<Format, truedither_format>)
      function = depth_test ? flat_line<Format, Row, line_depth::test_and_write>
                            : flat_line<Format, Row, line_depth::none>;
  });
  return function;
}
