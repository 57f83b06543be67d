/*
 * Turns client pixels into a gl_image whose rows follow each other without gaps, in one byte order
 * and one component order. gl_unpack_image3D checks the arguments, joins them with the unpack
 * state in a client_image and picks an unpacker by type and format. The unpacker supplies a
 * conversion for one row, and unpack_rows does the rest: it allocates the result, finds each
 * client row, converts it and reorders colours. The result is held by an owning pointer
 * throughout, so an early return frees whatever was allocated.
 */
#include "image/pixels/unpack.h"

#include "image/pixels/layout.h"
#include "velk/numbers.h"

namespace {

// An image as the application described it.
struct client_image {
  // Refers to the context's own unpack state, so a client_image must not outlive the call that
  // builds it.
  const gl_pixelstore_attrib& packing;
  GLsizei width, height, depth;
  GLenum format, type;
  const void* pixels;

  GLint components() const { return type == GL_BITMAP ? 0 : gl_components_in_format(format); }

  // The elements in a row of the unpacked image.
  std::ptrdiff_t row_length() const {
    // Bits round up to whole bytes: a width of 10 gives (10 + 7) / 8 = 2. Both branches widen
    // before the arithmetic, so it is not done in GLsizei.
    return type == GL_BITMAP ? (std::ptrdiff_t{width} + 7) / 8
                             : std::ptrdiff_t{width} * components();
  }
};

bool type_suits_format(GLenum type, GLenum format) {
  if (type == GL_BITMAP) return format == GL_COLOR_INDEX || format == GL_STENCIL_INDEX;
  const GLint components = gl_components_in_format(format);
  // A packed type fixes the number of components: one with three fields goes with a
  // three-component format and is refused for GL_RGBA.
  if (const gl_packed_type* packed = gl_find_packed_type(type)) return packed->Fields == components;
  return gl_sizeof_type(type) > 0 && components > 0;
}

owned<gl_image> alloc_image(GLsizei width, GLsizei height, GLsizei depth, GLenum format,
                            GLenum type) {
  owned<gl_image> image = make_record<gl_image>();
  if (!image) return nullptr;
  image->Width = width;
  image->Height = height;
  image->Depth = depth;
  image->Format = format;
  image->Type = type;
  return image;
}

// Channel[c] is the place where the client's component c belongs. With Channel {2, 1, 0} the pixel
// (10, 20, 30) becomes (30, 20, 10). The pixel is copied first because writing in place would
// overwrite components that have not been moved yet.
template <int Components, class T>
void put_in_rgba_order(const gl_color_format format, GLsizei width, T* pixel) {
  for (GLsizei i = 0; i < width; ++i, pixel += Components) {
    T given[Components];
    copy_array(given, pixel);
    for (int c = 0; c < Components; ++c) pixel[format.Channel[c]] = given[c];
  }
}

// The walk that all unpackers share. convert_row(from, n, to) makes the n elements of one row.
template <class Stored>
owned<gl_image> unpack_rows(const client_image& client, GLenum stored_type, auto convert_row) {
  const gl_color_format* color = gl_find_color_format(client.format);
  owned<gl_image> image = alloc_image(client.width, client.height, client.depth,
                                      color ? color->Unpacked : client.format, stored_type);
  if (!image) return nullptr;
  image->Components = client.components();
  if (!client.pixels) return image;

  const std::ptrdiff_t length = client.row_length();
  image->Data = make_array<GLubyte>(sizeof(Stored), length, client.height, client.depth);
  if (!image->Data) return nullptr;

  // Without a colour format the image keeps the client's format, so this is false and the null
  // `color` is not followed below.
  const bool reordered = image->Format != client.format;
  // Runs on from one slice to the next, so row r of slice s begins at element (s * height + r) *
  // length.
  auto* to = reinterpret_cast<Stored*>(image->Data.get());
  for (GLint slice = 0; slice < client.depth; ++slice) {
    for (GLint row = 0; row < client.height; ++row, to += length) {
      const GLubyte* from =
          gl_pixel_addr_in_image(&client.packing, client.pixels, client.width, client.height,
                                 client.format, client.type, slice, row, 0);
      // Drops the whole image rather than returning one that is partly filled.
      if (!from) return nullptr;
      convert_row(from, length, to);
      // Reordering follows the conversion, so it works on Stored elements whatever the client's
      // type was.
      if (reordered && color->Components == 3) put_in_rgba_order<3>(*color, client.width, to);
      if (reordered && color->Components == 4) put_in_rgba_order<4>(*color, client.width, to);
    }
  }
  return image;
}

// For the types with one element per component: stores convert(element).
template <class Stored>
owned<gl_image> unpack_components(const client_image& client, GLenum stored_type, auto convert) {
  const auto convert_row = [&](const GLubyte* from, std::ptrdiff_t n, Stored* to) {
    // The lambda's unnamed argument only carries the type T, so the byte-order test is made once
    // per row and not for each element.
    with_component_type(client.type, [&]<class T>(T) {
      if (client.packing.SwapBytes) {
        for (std::ptrdiff_t i = 0; i < n; ++i) {
          to[i] = convert(load_swapped<T>(from + i * sizeof(T)));
        }
      } else {
        for (std::ptrdiff_t i = 0; i < n; ++i) to[i] = convert(load<T>(from + i * sizeof(T)));
      }
    });
  };
  return unpack_rows<Stored>(client, stored_type, convert_row);
}

// For elements that are stored as they come.
template <class T>
owned<gl_image> unpack_unchanged(const client_image& client) {
  // T must have the size of the client's type, since that type is also recorded as the stored one.
  // Bytes are swapped in the copy because the client's memory is read-only here.
  return unpack_rows<T>(client, client.type, [&](const GLubyte* from, std::ptrdiff_t n, T* to) {
    std::memcpy(to, from, n * sizeof(T));
    if (client.packing.SwapBytes) gl_swap_elements<T>(to, n);
  });
}

// Packed elements are always read in the machine's byte order.
owned<gl_image> unpack_fields(const client_image& client, const gl_packed_type& type) {
  // The element count is ignored: it counts components, while a packed pixel is one element. For a
  // width of 4 and three fields it would be 12, but only 4 elements may be read.
  const auto convert_row = [&](const GLubyte* from, std::ptrdiff_t, GLfloat* to) {
    with_element_type(type, [&]<class T>(T) {
      for (int field = 0; field < type.Fields; ++field) {
        // With a mask of 31 and a shift of 11, the element 0xF800 gives 31, which the scale brings
        // to 1. A field of all zeros gives 0.
        const GLuint mask = type.largest(field), shift = type.Shift[field];
        const GLfloat scale = 1.0f / GLfloat(mask);
        for (std::ptrdiff_t i = 0; i < client.width; ++i) {
          const GLuint element = load<T>(from + i * sizeof(T));
          to[i * type.Fields + field] = GLfloat(element >> shift & mask) * scale;
        }
      }
    });
  };
  return unpack_rows<GLfloat>(client, GL_FLOAT, convert_row);
}

owned<gl_image> unpack_bitmap_image(const client_image& client) {
  const auto convert_row = [&](const GLubyte* from, std::ptrdiff_t n, GLubyte* to) {
    std::memcpy(to, from, n);
    if (client.packing.LsbFirst) gl_flip_bytes(to, n);
  };
  return unpack_rows<GLubyte>(client, GL_BITMAP, convert_row);
}

owned<gl_image> unpack_ubyte_image(const client_image& client) {
  return unpack_unchanged<GLubyte>(client);
}

owned<gl_image> unpack_float_image(const client_image& client) {
  if (const gl_packed_type* packed = gl_find_packed_type(client.type)) {
    return unpack_fields(client, *packed);
  }
  // Indexes keep their value, so 5 is stored as 5.0. Normalizing them would turn them into
  // fractions that no longer select a map entry.
  if (client.format == GL_COLOR_INDEX) {
    return unpack_components<GLfloat>(client, GL_FLOAT, [](auto index) { return GLfloat(index); });
  }
  return unpack_components<GLfloat>(client, GL_FLOAT, [](auto value) { return normalized(value); });
}

// Short and int depths stay integers because a GLfloat has 24 significant bits and would round a
// 32-bit depth. Users of the image must therefore look at its Type.
owned<gl_image> unpack_depth_image(const client_image& client) {
  switch (client.type) {
    case GL_UNSIGNED_SHORT: return unpack_unchanged<GLushort>(client);
    case GL_UNSIGNED_INT: return unpack_unchanged<GLuint>(client);
    default: return unpack_float_image(client);
  }
}

owned<gl_image> unpack_stencil_image(const client_image& client) {
  return unpack_components<GLubyte>(client, GL_UNSIGNED_BYTE, []<class T>(T value) {
    // A float outside the range of GLubyte must not be cast to it directly, so it becomes an int
    // first. Integers just keep their low eight bits: 257 is stored as 1.
    if constexpr (std::floating_point<T>) {
      return GLubyte(to_int(value));
    } else {
      return GLubyte(value);
    }
  });
}

}  // namespace

owned<gl_image> make_error_image(GLsizei width, GLsizei height, GLsizei depth, GLenum format,
                                 GLenum type) {
  owned<gl_image> image = alloc_image(width, height, depth, format, type);
  if (image) image->ErrorFlag = true;
  return image;
}

owned<gl_image> gl_unpack_image3D(gl_context* ctx, GLsizei width, GLsizei height, GLsizei depth,
                                  GLenum format, GLenum type, const void* pixels) {
  if (width <= 0 || height <= 0 || depth <= 0 || !type_suits_format(type, format)) {
    return make_error_image(width, height, depth, format, type);
  }
  const client_image first_slice = {ctx->Unpack, width, height, 1, format, type, pixels};
  // This test must precede the one for stencil, because GL_BITMAP also goes with GL_STENCIL_INDEX
  // and its bits are no elements that unpack_components could load.
  if (type == GL_BITMAP) return unpack_bitmap_image(first_slice);
  if (format == GL_DEPTH_COMPONENT) return unpack_depth_image(first_slice);
  if (format == GL_STENCIL_INDEX) return unpack_stencil_image(first_slice);

  const client_image client = {ctx->Unpack, width, height, depth, format, type, pixels};
  // Colours and indexes thus end up as either GLubyte or GLfloat, the two types that texture
  // conversion reads.
  return type == GL_UNSIGNED_BYTE ? unpack_ubyte_image(client) : unpack_float_image(client);
}

owned<gl_image> gl_unpack_image(gl_context* ctx, GLsizei width, GLsizei height, GLenum format,
                                GLenum type, const void* pixels) {
  return gl_unpack_image3D(ctx, width, height, 1, format, type, pixels);
}

owned<gl_image> gl_unpack_bitmap(gl_context* ctx, GLsizei width, GLsizei height,
                                 const GLubyte* bitmap) {
  return gl_unpack_image(ctx, width, height, GL_COLOR_INDEX, GL_BITMAP, bitmap);
}
