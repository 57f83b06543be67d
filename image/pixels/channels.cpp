/*
 * Converts runs of pixels from one arrangement of channels to another. Bytes that need no pixel
 * transfer are reordered directly; all else is spread into four planes of floats, one for each
 * channel, transferred if asked, and stored as bytes. Both ways rely on layout_of to tell where a
 * channel lies and which ones a format lacks.
 */
#include "image/pixels/channels.h"

#include "image/pixels/transfer.h"
#include "velk/numbers.h"
#include "velk/reorder_bytes.h"

namespace {

template <class T>
void spread_to_planes(GLuint n, GLenum format, const T* pixels, gl_color_planes& colors) {
  const channel_layout layout = layout_of(format);
  for (int channel = 0; channel < 4; ++channel) {
    if (!layout.has(channel)) {
      // A channel that the format lacks still needs a full plane, because the transfer and the
      // target may read it.
      std::fill_n(colors[channel], n, color_byte_to_float(OPAQUE_BLACK[channel]));
      continue;
    }
    // Several channels may share a component: for luminance, red, green and blue all read
    // component 0.
    const T* component = pixels + layout.source[channel];
    for (size_t i = 0; i < n; ++i) {
      colors[channel][i] = normalized(component[i * layout.components]);
    }
  }
}

void store_planes(GLuint n, const gl_color_planes& colors, GLenum format, GLubyte* to) {
  const channel_layout layout = layout_of(format);
  for (int component = 0; component < layout.components; ++component) {
    const GLfloat* plane = colors[layout.channel_in(component)];
    for (GLuint i = 0; i < n; ++i) to[i * layout.components + component] = truncate_color(plane[i]);
  }
}

}  // namespace

void reformat_bytes(size_t n, GLenum from_format, const GLubyte* from, GLenum to_format,
                    GLubyte* to, color_bytes absent) {
  const channel_layout in = layout_of(from_format), out = layout_of(to_format);
  // Layouts are compared rather than formats, so GL_RED to GL_COLOR_INDEX is a plain copy too.
  if (in == out) {
    std::memcpy(to, from, n * in.components);
    return;
  }
  std::array<int, 4> sources{};
  for (int component = 0; component < out.components; ++component) {
    const int channel = out.channel_in(component);
    // From GL_RGB to GL_RGBA the sources are 0, 1, 2 and, by default, the constant 255 for alpha.
    sources[component] =
        in.has(channel) ? in.source[channel] : byte_shuffle::constant(absent[channel]);
  }
  // The wide form reports how many pixels it has done, and the loops below finish the rest from
  // there.
  const size_t done = wide_reorder_bytes(n, from, to, {in.components, out.components, sources});
  for (int component = 0; component < out.components; ++component) {
    const int channel = out.channel_in(component);
    const GLubyte* source = in.has(channel) ? from + in.source[channel] : &absent[channel];
    // A step of 0 reads the same absent value for each pixel.
    const size_t step = in.has(channel) ? in.components : 0;
    for (size_t i = done; i < n; ++i) to[i * out.components + component] = source[i * step];
  }
}

template <class T>
void convert_colors(const gl_context* ctx, GLuint n, GLenum from_format, const T* from,
                    pixel_transfer transfer, GLenum to_format, GLubyte* to) {
  const bool transfers = transfer == pixel_transfer::on && transfers_colors(ctx->Pixel);
  if constexpr (std::is_same_v<T, GLubyte>) {
    // Bytes that skip the transfer never pass through floats, so no rounding can change them.
    if (!transfers) return reformat_bytes(n, from_format, from, to_format, to);
  }

  gl_color_planes colors;
  spread_to_planes(n, from_format, from, colors);
  // Runs on all four channels, before store_planes drops those that the target lacks.
  if (transfers) gl_transfer_colors(ctx, n, colors);
  store_planes(n, colors, to_format, to);
}

// The body is visible only in this file, so these two are the component types that other files can
// link to.
template void convert_colors(const gl_context*, GLuint, GLenum, const GLubyte*, pixel_transfer,
                             GLenum, GLubyte*);
template void convert_colors(const gl_context*, GLuint, GLenum, const GLfloat*, pixel_transfer,
                             GLenum, GLubyte*);
