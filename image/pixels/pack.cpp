/*
 * Writes spans of colours, depths, indexes and stencil values into client memory in the requested
 * type. gl_pack_rgba_span copies or reorders bytes directly where it can; otherwise it turns them
 * into float planes piece by piece, applies pixel transfer and goes on to gl_pack_color_span. That
 * function expects colours that are already transferred, and chooses between packed elements and
 * separate components. Component values are stored first and byte-swapped in place afterwards.
 */
#include "image/pixels/pack.h"

#include "image/pixels/layout.h"
#include "velk/box.h"
#include "velk/numbers.h"
#include "velk/reorder_bytes.h"

namespace {

template <class T>
void apply_byte_order(const gl_context* ctx, void* elements, std::size_t n) {
  // One-byte elements pass through unchanged, since gl_swap_elements acts only on sizes 2 and 4.
  if (ctx->Pack.SwapBytes) gl_swap_elements<T>(elements, n);
}

// Stores values from [0, 1] in every `stride`-th element.
template <class T>
void store_unit_values(GLuint n, const GLfloat values[], std::size_t stride, GLubyte* out) {
  // The stride counts elements, not bytes. Green of a GL_RGB byte span starts at byte 1 and goes
  // to bytes 1, 4, 7 and so on.
  for (GLuint i = 0; i < n; ++i) store(out + i * stride * sizeof(T), unit_to<T>(values[i]));
}

template <class Integer>
void pack_integers(const gl_context* ctx, GLuint n, const Integer values[], GLenum type,
                   void* destination) {
  auto* out = static_cast<GLubyte*>(destination);
  with_component_type(type, [&]<class T>(T) {
    // Integers are cast, not scaled or clamped: an index of 300 stored as GLubyte becomes 44.
    for (GLuint i = 0; i < n; ++i) store(out + i * sizeof(T), static_cast<T>(values[i]));
    apply_byte_order<T>(ctx, out, n);
  });
}

// Looking at the first channel is enough, as both luminance formats begin with it.
bool has_luminance(const gl_color_format& format) { return format.Channel[0] == CHANNEL_LUMINANCE; }

// The unweighted sum, rounded once so that the luminance of bytes is the sum of the bytes.
void compute_luminance(GLuint n, const gl_color_planes& colors, GLfloat luminance[]) {
  const auto& [red, green, blue, alpha] = colors;
  for (GLuint i = 0; i < n; ++i) {
    // Sums above 1 are cut: 0.5, 0.5 and 0.25 give 1.
    luminance[i] = GLfloat(clamp01(GLdouble(red[i]) + green[i] + blue[i]));
  }
}

void pack_components(const gl_context* ctx, GLuint n, const gl_color_planes& colors,
                     const gl_color_format& format, GLenum type, GLubyte* out) {
  // The array limits n to MAX_WIDTH, so longer spans must arrive in pieces.
  GLfloat luminance[MAX_WIDTH];
  if (has_luminance(format)) compute_luminance(n, colors, luminance);
  with_component_type(type, [&]<class T>(T) {
    for (int c = 0; c < format.Components; ++c) {
      const gl_channel channel = format.Channel[c];
      // Luminance has no plane among the colours, so it must not be used to index them.
      const GLfloat* values = channel == CHANNEL_LUMINANCE ? luminance : colors[channel];
      store_unit_values<T>(n, values, format.Components, out + c * sizeof(T));
    }
    // The swap waits until all components are in place, and so covers n times `Components`
    // elements.
    apply_byte_order<T>(ctx, out, n * format.Components);
  });
}

// Null when the type does not go with the format. The 8- and 16-bit types go with GL_RGB alone,
// and put alpha into a fourth field where they have one.
const gl_color_format* field_order(const gl_packed_type& type, GLenum format) {
  // Ordering GL_RGB by GL_RGBA supplies alpha as the fourth channel. Types with three fields never
  // reach it.
  if (type.Bytes < 4) return format == GL_RGB ? gl_find_color_format(GL_RGBA) : nullptr;
  return gl_components_in_format(format) == 4 ? gl_find_color_format(format) : nullptr;
}

// Packed elements always keep the machine's byte order.
void pack_fields(GLuint n, const gl_color_planes& colors, GLenum format, const gl_packed_type& type,
                 GLubyte* out) {
  const gl_color_format* order = field_order(type, format);
  if (!order) return;
  with_element_type(type, [&]<class T>(T) {
    for (GLuint i = 0; i < n; ++i) {
      GLuint element = 0;
      for (int field = 0; field < type.Fields; ++field) {
        const GLdouble value = colors[order->Channel[field]][i];
        // Full intensity fills a field: 1.0 in the first field of 5_6_5 is 31 << 11, or 0xF800.
        // Nothing masks the result, so values must lie in [0, 1] or they spill into neighbouring
        // fields.
        element |= to_index(value * type.largest(field)) << type.Shift[field];
      }
      store(out + i * sizeof(T), T(element));
    }
  });
}

template <int Components>
void gather_bytes(GLuint n, const GLubyte rgba[][4], const gl_color_format format,
                  GLubyte* __restrict out) {
  std::array<int, 4> sources{};
  std::copy_n(std::begin(format.Channel), Components, sources.begin());
  // The wide routine returns how many pixels it has done, and the loop finishes the rest one by
  // one.
  for (std::size_t i = wide_reorder_bytes(n, rgba, out, {4, Components, sources}); i < n; ++i) {
    for (int c = 0; c < Components; ++c) out[i * Components + c] = rgba[i][format.Channel[c]];
  }
}

// Bytes that no stage changes need not become floats. False when the format needs arithmetic.
bool select_bytes(GLuint n, const GLubyte rgba[][4], GLenum format_name, GLubyte* out) {
  if (format_name == GL_RGBA) {
    std::memcpy(out, rgba, n * sizeof rgba[0]);
    return true;
  }
  const gl_color_format* format = gl_find_color_format(format_name);
  if (!format || has_luminance(*format)) return false;
  // Two components cannot occur here, since the one format that has them contains luminance.
  switch (format->Components) {
    case 1: gather_bytes<1>(n, rgba, *format, out); break;
    case 3: gather_bytes<3>(n, rgba, *format, out); break;
    default: gather_bytes<4>(n, rgba, *format, out);
  }
  return true;
}

}  // namespace

void gl_pack_rgba_span(const gl_context* ctx, GLuint n, const GLubyte rgba[][4], GLenum format,
                       GLenum type, void* destination) {
  auto* out = static_cast<GLubyte*>(destination);
  const bool unchanged = type == GL_UNSIGNED_BYTE && !transfers_colors(ctx->Pixel);
  // When select_bytes returns false it has written nothing, so the way through floats can start at
  // the first pixel.
  if (unchanged && select_bytes(n, rgba, format, out)) return;

  // Pieces keep each count within the MAX_WIDTH buffers used further on.
  for_each_piece(n, [&](GLint first, GLint count) {
    gl_color_planes colors;
    for (int c = 0; c < 4; ++c) {
      for (GLint i = 0; i < count; ++i) colors[c][i] = color_byte_to_float(rgba[first + i][c]);
    }
    gl_transfer_colors(ctx, count, colors);
    // Treating the span as an image of one row gives the right offset for packed types too. Where
    // the address is null, the type or format is also turned down in the call, before any store.
    gl_pack_color_span(
        ctx, count, colors, format, type,
        gl_pixel_addr_in_image(&tight_packing, out, n, 1, format, type, 0, 0, first));
  });
}

void gl_pack_color_span(const gl_context* ctx, GLuint n, const gl_color_planes& colors,
                        GLenum format, GLenum type, void* destination) {
  auto* out = static_cast<GLubyte*>(destination);
  // Packed types must be looked up first, because gl_sizeof_type gives -1 for them and the next
  // test would reject them.
  if (const gl_packed_type* packed_type = gl_find_packed_type(type)) {
    pack_fields(n, colors, format, *packed_type, out);
  } else if (gl_sizeof_type(type) <= 0) {
    gl_problem(ctx, "bad type in gl_pack_rgba_span");
  } else if (const gl_color_format* color_format = gl_find_color_format(format)) {
    pack_components(ctx, n, colors, *color_format, type, out);
  } else {
    gl_problem(ctx, "bad format in gl_pack_rgba_span\n");
  }
}

void gl_pack_depth_span(const gl_context* ctx, GLuint n, const GLfloat depth[], GLenum type,
                        void* destination) {
  // A type without a component type, such as GL_BITMAP, makes no call and leaves the destination
  // untouched. No depth transfer happens here, so the values must be final.
  with_component_type(type, [&]<class T>(T) {
    store_unit_values<T>(n, depth, 1, static_cast<GLubyte*>(destination));
    apply_byte_order<T>(ctx, destination, n);
  });
}

void gl_pack_index_span(const gl_context* ctx, GLuint n, const GLuint index[], GLenum type,
                        void* destination) {
  pack_integers(ctx, n, index, type, destination);
}

void gl_pack_stencil_span(const gl_context* ctx, GLuint n, const GLubyte stencil[], GLenum type,
                          void* destination) {
  pack_integers(ctx, n, stencil, type, destination);
}
