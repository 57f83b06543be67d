/*
 * Carries pixels between the core and the caller's image. Codecs describe how one pixel is stored,
 * and the span, scattered-pixel and clear templates are compiled for each codec, so that no loop
 * has to ask for the layout. osvelk_install_device picks the set that fits the format and enters
 * it in the driver table; after that, osvelk_update_state exchanges just the line and triangle
 * functions. The hooks share the osvelk_context of the core context: its row table gives the
 * addresses, and mono_pixel and clear_pixel hold values that the setters prepared before the
 * drawing.
 */
#include "offscreen/device.h"

#include <GL/osvelk.h>

#include "offscreen/lines.h"
#include "offscreen/triangles.h"
#include "velk/fill.h"
#include "velk/mask.h"
#include "velk/reorder_bytes.h"

namespace {

// A three-byte pixel is the first three bytes of a pixel word.
constexpr osvelk_format FORMATS[] = {
    {GL_RGBA, 4, 0, 1, 2, 3},           {OSVELK_ORDER_ARGB, 4, 1, 2, 3, 0},
    {OSVELK_ORDER_BGRA, 4, 2, 1, 0, 3}, {GL_RGB, 3, 0, 1, 2, 3},
    {OSVELK_ORDER_BGR, 3, 2, 1, 0, 3},  {GL_COLOR_INDEX, 1, 0, 0, 0, 0},
};

// ---- Codecs: one pixel to and from memory ----

template <int Index>
struct color_codec {
  static constexpr osvelk_format FORMAT = FORMATS[Index];
  static constexpr int BYTES = FORMAT.bytes_per_pixel;

  // Whether an array of such values is already a row of the image.
  template <class Value>
  static constexpr bool VERBATIM =
      (sizeof(Value) == BYTES) && FORMAT.red_offset == 0 && FORMAT.blue_offset == 2;

  // Copies BYTES bytes and no more, so with three-byte pixels the alpha in the word is dropped and
  // the next pixel stays untouched.
  static void write_word(GLubyte* pixel, GLuint word) { std::memcpy(pixel, &word, BYTES); }

  // Moves each channel from its place in the RGBA value to its place in the image. For
  // OSVELK_ORDER_ARGB the bytes 11 22 33 44 become 44 11 22 33.
  static GLuint word(const GLubyte (&c)[4]) {
    const GLuint rgba =
        load<GLuint>(c);  // one load and shifts vectorise far better than four loads
    const auto channel = [=](int k) { return rgba >> shift_of_byte(k) & 0xFF; };
    return pack_pixel_word(FORMAT, channel(0), channel(1), channel(2), channel(3));
  }
  // Colours without alpha count as opaque, hence the 255. WRITING has to put in the same constant,
  // or the wide part of a row would differ from its end.
  static GLuint word(const GLubyte (&c)[3]) {
    return pack_pixel_word(FORMAT, c[0], c[1], c[2], 255);
  }

  // Where the image has no alpha, the core adds its own afterwards.
  static void read(const GLubyte* pixel, GLubyte (&c)[4]) {
    const GLubyte alpha = BYTES == 4 ? pixel[FORMAT.alpha_offset] : 0;
    store(c, std::array{pixel[FORMAT.red_offset], pixel[FORMAT.green_offset],
                        pixel[FORMAT.blue_offset], alpha});
  }

  // The same for whole rows.
  template <class Value>
  static constexpr byte_shuffle WRITING = [] {
    // Indexed by the byte of the image, with the byte of the value as content. Three-byte values
    // going to OSVELK_ORDER_BGRA give 2, 1, 0 and the constant 255. For three-byte pixels the
    // alpha entry is number 3, beyond the BYTES in use.
    std::array<int, 4> sources{};
    sources[FORMAT.red_offset] = 0;
    sources[FORMAT.green_offset] = 1;
    sources[FORMAT.blue_offset] = 2;
    sources[FORMAT.alpha_offset] = sizeof(Value) == 4 ? 3 : byte_shuffle::constant(255);
    return byte_shuffle(sizeof(Value), BYTES, sources);
  }();
  // The opposite direction, indexed by channel: OSVELK_ORDER_ARGB gives 1, 2, 3, 0. The constant 0
  // must agree with the alpha that read() supplies.
  static constexpr byte_shuffle READING{
      BYTES,
      4,
      {FORMAT.red_offset, FORMAT.green_offset, FORMAT.blue_offset,
       BYTES == 4 ? FORMAT.alpha_offset : byte_shuffle::constant(0)}};
};

// Keeps the low byte of an index, so 0x1FF is stored as 0xFF. Arrays of byte indices are copied as
// they are, while GLuint indices go through the plain loop one by one.
struct index_codec {
  static constexpr int BYTES = 1;
  template <class Value>
  static constexpr bool VERBATIM = sizeof(Value) == 1;

  static void write_word(GLubyte* pixel, GLuint index) { *pixel = GLubyte(index); }
  static GLuint word(GLuint index) { return index; }
  static void read(const GLubyte* pixel, GLuint& index) { index = *pixel; }
};

// For colours that stray into a colour-index image, whose pixels are too small for them.
struct no_color_codec {
  // Matches the one-byte pixels of the index image. It also keeps this codec off the paths for
  // words and for wide reordering, which need a WRITING or READING that it lacks.
  static constexpr int BYTES = 1;
  template <class Value>
  static constexpr bool VERBATIM = false;

  static void write_word(GLubyte*, GLuint) {}
  static GLuint word(const GLubyte*) { return 0; }
  // Colours read from an index image are zero in all four channels.
  static void read(const GLubyte*, GLubyte (&c)[4]) { store<GLuint>(c, 0); }
};

// ---- The loops ----

template <class Codec>
void fill_pixels(GLubyte* pixels, std::size_t count, GLuint word) {
  // The write_word of no_color_codec stores nothing, so `pixel` would be spread over the image
  // without ever having been set.
  if constexpr (!std::is_same_v<Codec, no_color_codec>) {
    std::array<GLubyte, Codec::BYTES> pixel;
    Codec::write_word(pixel.data(), word);
    fill_run(pixels, count, pixel);
  }
}

// Writes `count` neighbouring pixels with no mask; write_row has already applied it. The choice
// between copying and converting is made at compile time from the codec and the value type.
template <class Codec, class Value>
void write_run(GLubyte* pixels, GLuint count, const Value values[]) {
  if constexpr (Codec::template VERBATIM<Value>) {
    std::memcpy(pixels, values, count * sizeof(Value));
  } else {
    std::size_t i = 0;
    if constexpr (Codec::BYTES > 1) {
      // Deals with the leading pixels and returns how many; the loop below continues from there,
      // or does the whole row if that is 0.
      i = wide_reorder_bytes(count, values, pixels, Codec::template WRITING<Value>);
    }
    for (; i < count; ++i) Codec::write_word(pixels + i * Codec::BYTES, Codec::word(values[i]));
  }
}

// Calls write(pixels, first, count) for each run that the mask selects. But where the mask has gaps
// and the pixels are words, those are made by word(i) and merged in.
template <class Codec>
void write_row(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte mask[], auto write,
               auto word) {
  // Nothing here clips: x + i and y must lie within the image, because the row table is filled
  // only below its height.
  const auto address = [=](GLuint i) { return offscreen(ctx).pixel_at(x + GLint(i), y); };
  const auto write_at = [=](GLuint first, GLuint count) { write(address(first), first, count); };
  // Merging works on whole 32-bit words. Smaller pixels are written run by run instead, so that a
  // masked neighbour is never touched.
  if constexpr (Codec::BYTES == sizeof(GLuint)) {
    const mask_extent drawn = extent_of(n, mask);
    if (drawn.has_gaps) {
      // Mask and address start at the first selected pixel, but word() counts from the start of
      // the span. With drawn.first = 3, the merged pixel 2 takes value 5.
      merge_words(drawn.count, mask + drawn.first, address(drawn.first),
                  [=](std::size_t i) { return word(drawn.first + i); });
    } else if (drawn.count > 0) {
      write_at(drawn.first, drawn.count);
    }
  } else {
    for_each_run(n, mask, write_at);
  }
}

// Hands write_row two ways to the same pixels: whole runs through write_run, and single words for
// a mask with gaps. Both must give equal bytes.
template <class Codec, class Value>
void osvelk_write_span(gl_context* ctx, GLuint n, GLint x, GLint y, const Value values[],
                       const GLubyte mask[]) {
  const auto write = [=](GLubyte* pixels, GLuint first, GLuint count) {
    write_run<Codec>(pixels, count, values + first);
  };
  write_row<Codec>(ctx, n, x, y, mask, write, [=](auto i) { return Codec::word(values[i]); });
}

template <class Codec>
void osvelk_write_mono_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte mask[]) {
  // One pixel value serves the whole span. It must have been packed for this format by
  // osvelk_set_mono_color or osvelk_set_mono_index.
  const GLuint word = offscreen(ctx).mono_pixel;
  const auto write = [=](GLubyte* pixels, GLuint, GLuint count) {
    fill_pixels<Codec>(pixels, count, word);
  };
  write_row<Codec>(ctx, n, x, y, mask, write, [=](auto) { return word; });
}

// The mirror image of write_run, but without a mask: all n values are overwritten.
template <class Codec, class Value>
void osvelk_read_span(gl_context* ctx, GLuint n, GLint x, GLint y, Value values[]) {
  const GLubyte* pixels = offscreen(ctx).pixel_at(x, y);
  if constexpr (Codec::template VERBATIM<Value>) {
    std::memcpy(values, pixels, n * sizeof(Value));
  } else {
    std::size_t i = 0;
    if constexpr (Codec::BYTES > 1) i = wide_reorder_bytes(n, pixels, values, Codec::READING);
    for (; i < n; ++i) Codec::read(pixels + i * Codec::BYTES, values[i]);
  }
}

// Calls visit(address, i) for each scattered pixel that the mask selects.
template <class Codec>
void for_each_pixel(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                    const GLubyte mask[], auto visit) {
  // Scattered pixels may each lie in another row, so every address is looked up anew. The same
  // pixel may occur twice; the later entry then wins when writing.
  GLubyte* const* rows = offscreen(ctx).row_address;
  for (GLuint i = 0; i < n; ++i) {
    if (mask[i]) visit(rows[y[i]] + x[i] * Codec::BYTES, i);
  }
}

template <class Codec, class Value>
void osvelk_write_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                         const Value values[], const GLubyte mask[]) {
  for_each_pixel<Codec>(ctx, n, x, y, mask, [=](GLubyte* pixel, GLuint i) {
    Codec::write_word(pixel, Codec::word(values[i]));
  });
}

template <class Codec>
void osvelk_write_mono_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                              const GLubyte mask[]) {
  const GLuint word = offscreen(ctx).mono_pixel;
  for_each_pixel<Codec>(ctx, n, x, y, mask,
                        [=](GLubyte* pixel, GLuint) { Codec::write_word(pixel, word); });
}

// Entries that the mask leaves out keep their old contents in `values`.
template <class Codec, class Value>
void osvelk_read_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[], Value values[],
                        const GLubyte mask[]) {
  for_each_pixel<Codec>(ctx, n, x, y, mask,
                        [=](GLubyte* pixel, GLuint i) { Codec::read(pixel, values[i]); });
}

// Clears the colour buffer if asked to, and returns the bits that remain for the core to handle.
// Without the colour bit the mask goes back unchanged.
template <class Codec>
GLbitfield osvelk_clear(gl_context* ctx, GLbitfield mask, GLboolean all, GLint x, GLint y,
                        GLint width, GLint height) {
  if (!(mask & GL_COLOR_BUFFER_BIT)) return mask;
  const osvelk_context& os = offscreen(ctx);
  // With no gap between the rows the image is one run, in either direction: 640 by 480 is a single
  // fill of 307200 pixels. With a longer row length, the bytes between the rows are the caller's
  // and must survive, so each row is filled separately.
  if (all && os.row_length == os.width) {
    fill_pixels<Codec>(os.image, std::size_t(os.width) * os.height, os.clear_pixel);
  } else {
    for (GLint row = y; row < y + height; ++row) {
      fill_pixels<Codec>(os.pixel_at(x, row), width, os.clear_pixel);
    }
  }
  return mask & ~GL_COLOR_BUFFER_BIT;
}

// ---- The simple hooks ----

const char* osvelk_renderer_string() { return "OffScreen"; }

// The visual is single-buffered, so there is no buffer but the front one to accept.
GLboolean osvelk_set_buffer(gl_context*, GLenum buffer) { return buffer == GL_FRONT; }

void osvelk_get_buffer_size(gl_context* ctx, GLuint* width, GLuint* height) {
  *width = offscreen(ctx).width;
  *height = offscreen(ctx).height;
}

// Packs once, when the colour changes, so that the mono hooks can store the finished value
// directly.
void osvelk_set_mono_color(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
  offscreen(ctx).mono_pixel = pack_pixel_word(offscreen(ctx).format, r, g, b, a);
}

void osvelk_clear_color(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
  offscreen(ctx).clear_pixel = pack_pixel_word(offscreen(ctx).format, r, g, b, a);
}

// Indices are kept unpacked; index_codec cuts them to a byte when they are stored.
void osvelk_set_mono_index(gl_context* ctx, GLuint index) { offscreen(ctx).mono_pixel = index; }
void osvelk_clear_index(gl_context* ctx, GLuint index) { offscreen(ctx).clear_pixel = index; }

// ---- Filling the table ----

template <class Codec, class ClearCodec = Codec>
void install_color_functions(gl_driver_table& driver) {
  // Clearing has a codec of its own because an index image must still be cleared, though
  // no_color_codec discards the colours drawn into it.
  driver.Clear = osvelk_clear<ClearCodec>;
  driver.WriteRGBASpan = osvelk_write_span<Codec, GLubyte[4]>;
  driver.WriteRGBSpan = osvelk_write_span<Codec, GLubyte[3]>;
  driver.WriteMonoColorSpan = osvelk_write_mono_span<Codec>;
  driver.WriteRGBAPixels = osvelk_write_pixels<Codec, GLubyte[4]>;
  driver.WriteMonoColorPixels = osvelk_write_mono_pixels<Codec>;
  driver.ReadRGBASpan = osvelk_read_span<Codec, GLubyte[4]>;
  driver.ReadRGBAPixels = osvelk_read_pixels<Codec, GLubyte[4]>;
}

// In the order of FORMATS.
constexpr void (*COLOR_INSTALLERS[])(gl_driver_table&) = {
    install_color_functions<color_codec<0>>, install_color_functions<color_codec<1>>,
    install_color_functions<color_codec<2>>, install_color_functions<color_codec<3>>,
    install_color_functions<color_codec<4>>, install_color_functions<no_color_codec, index_codec>,
};

// The image holds byte indices in either case; the hooks differ in whether the core passes GLuint
// or GLubyte values.
void install_index_functions(gl_driver_table& driver) {
  driver.WriteIndexSpan = osvelk_write_span<index_codec, GLuint>;
  driver.WriteIndex8Span = osvelk_write_span<index_codec, GLubyte>;
  driver.WriteMonoIndexSpan = osvelk_write_mono_span<index_codec>;
  driver.WriteIndexPixels = osvelk_write_pixels<index_codec, GLuint>;
  driver.WriteMonoIndexPixels = osvelk_write_mono_pixels<index_codec>;
  driver.ReadIndexSpan = osvelk_read_span<index_codec, GLuint>;
  driver.ReadIndexPixels = osvelk_read_pixels<index_codec, GLuint>;
}

// Only the rasterizers depend on the state.
void osvelk_update_state(gl_context* ctx) {
  // Both are set at every update, possibly to null, so no rasterizer chosen for an earlier state
  // lingers.
  ctx->Driver.LineFunc = osvelk_get_line_func(ctx);
  ctx->Driver.TriangleFunc = osvelk_get_triangle_func(ctx);
}

}  // namespace

// The result points into FORMATS, which osvelk_install_device relies on to work out an index.
const osvelk_format* osvelk_find_format(GLenum name) {
  for (const osvelk_format& format : FORMATS) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

void osvelk_install_device(gl_context* ctx) {
  gl_driver_table& driver = ctx->Driver;
  driver.RendererString = osvelk_renderer_string;
  driver.UpdateState = osvelk_update_state;
  driver.SetBuffer = osvelk_set_buffer;
  driver.GetBufferSize = osvelk_get_buffer_size;
  driver.SetMonoColor = osvelk_set_mono_color;
  driver.SetMonoIndex = osvelk_set_mono_index;
  driver.ClearColor = osvelk_clear_color;
  driver.ClearIndex = osvelk_clear_index;
  // The position in FORMATS selects the installer, so both lists must change together. The lookup
  // cannot fail here, as OSVelkCreateContext took the format from the same table.
  COLOR_INSTALLERS[osvelk_find_format(offscreen(ctx).format.name) - FORMATS](driver);
  install_index_functions(driver);
}
