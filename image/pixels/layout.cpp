/*
 * Describes pixel formats and types in two constant tables and computes from them where a pixel
 * lies in client memory. The size functions build on the table lookups, bits_per_pixel joins them
 * into one number, and gl_pixel_addr_in_image turns that number and the pixel-store state into an
 * offset. Unknown names travel through as -1 and end as a null address. The functions for bit and
 * byte order work in place and do not depend on the tables.
 */
#include "image/pixels/layout.h"

#include <initializer_list>

namespace {

// Only the first `Components` channels of an entry mean anything; the rest are zero-filled and
// look like a real channel.
constexpr gl_color_format COLOR_FORMATS[] = {
    {GL_RGBA, GL_RGBA, 4, {CHANNEL_R, CHANNEL_G, CHANNEL_B, CHANNEL_A}},
    {GL_RGB, GL_RGB, 3, {CHANNEL_R, CHANNEL_G, CHANNEL_B}},
    {GL_BGRA, GL_RGBA, 4, {CHANNEL_B, CHANNEL_G, CHANNEL_R, CHANNEL_A}},
    {GL_BGR, GL_RGB, 3, {CHANNEL_B, CHANNEL_G, CHANNEL_R}},
    {GL_ABGR_EXT, GL_RGBA, 4, {CHANNEL_A, CHANNEL_B, CHANNEL_G, CHANNEL_R}},
    {GL_LUMINANCE, GL_LUMINANCE, 1, {CHANNEL_LUMINANCE}},
    {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, 2, {CHANNEL_LUMINANCE, CHANNEL_A}},
    {GL_RED, GL_RED, 1, {CHANNEL_R}},
    {GL_GREEN, GL_GREEN, 1, {CHANNEL_G}},
    {GL_BLUE, GL_BLUE, 1, {CHANNEL_B}},
    {GL_ALPHA, GL_ALPHA, 1, {CHANNEL_A}},
};

enum first_field { AT_TOP, AT_BOTTOM };

// Derives the shifts from the widths, which are given in component order. For {5, 6, 5} the shifts
// are 11, 5, 0 from the top and 0, 5, 11 from the bottom. The total must be known first, because
// shifts from the top count down from it.
constexpr gl_packed_type packed(GLenum name, first_field start, std::initializer_list<int> widths) {
  int element_bits = 0;
  for (const int bits : widths) element_bits += bits;

  gl_packed_type type = {name, element_bits / 8, 0, {}, {}};
  int taken = 0;
  for (const int bits : widths) {
    type.Bits[type.Fields] = GLubyte(bits);
    type.Shift[type.Fields++] = GLubyte(start == AT_BOTTOM ? taken : element_bits - taken - bits);
    taken += bits;
  }
  return type;
}

// Widths follow the components, not the digits of the name. So 1_5_5_5_REV lists its single bit
// last, and counting from the bottom puts it at shift 15.
constexpr gl_packed_type PACKED_TYPES[] = {
    packed(GL_UNSIGNED_BYTE_3_3_2, AT_TOP, {3, 3, 2}),
    packed(GL_UNSIGNED_BYTE_2_3_3_REV, AT_BOTTOM, {3, 3, 2}),
    packed(GL_UNSIGNED_SHORT_5_6_5, AT_TOP, {5, 6, 5}),
    packed(GL_UNSIGNED_SHORT_5_6_5_REV, AT_BOTTOM, {5, 6, 5}),
    packed(GL_UNSIGNED_SHORT_4_4_4_4, AT_TOP, {4, 4, 4, 4}),
    packed(GL_UNSIGNED_SHORT_4_4_4_4_REV, AT_BOTTOM, {4, 4, 4, 4}),
    packed(GL_UNSIGNED_SHORT_5_5_5_1, AT_TOP, {5, 5, 5, 1}),
    packed(GL_UNSIGNED_SHORT_1_5_5_5_REV, AT_BOTTOM, {5, 5, 5, 1}),
    packed(GL_UNSIGNED_INT_8_8_8_8, AT_TOP, {8, 8, 8, 8}),
    packed(GL_UNSIGNED_INT_8_8_8_8_REV, AT_BOTTOM, {8, 8, 8, 8}),
    packed(GL_UNSIGNED_INT_10_10_10_2, AT_TOP, {10, 10, 10, 2}),
    packed(GL_UNSIGNED_INT_2_10_10_10_REV, AT_BOTTOM, {10, 10, 10, 2}),
};

template <class Row, std::size_t N>
const Row* find_row(const Row (&table)[N], GLenum name) {
  for (const Row& row : table) {
    if (row.Name == name) return &row;
  }
  return nullptr;
}

template <class T>
void reverse_each(void* elements, std::size_t n) {
  auto* element = static_cast<GLubyte*>(elements);
  // Loads and stores go through bytes, because the elements may lie at any address.
  for (; n > 0; --n, element += sizeof(T)) store(element, load_swapped<T>(element));
}

// As gl_sizeof_type, but it knows the packed types too.
GLint gl_sizeof_packed_type(GLenum type) {
  const gl_packed_type* packed_type = gl_find_packed_type(type);
  return packed_type ? packed_type->Bytes : gl_sizeof_type(type);
}

// -1 for an unknown type or format.
GLint bits_per_pixel(GLenum format, GLenum type) {
  // Bitmaps come first, as their element size of 0 would make every pixel empty.
  if (type == GL_BITMAP) return 1;
  const GLint components = gl_components_in_format(format), bytes = gl_sizeof_packed_type(type);
  if (components < 0 || bytes < 0) return -1;
  // A packed element is a whole pixel. GL_RGB takes 48 bits as GL_UNSIGNED_SHORT, but 16 as
  // GL_UNSIGNED_SHORT_5_6_5.
  return 8 * bytes * (gl_find_packed_type(type) ? 1 : components);
}

}  // namespace

const gl_color_format* gl_find_color_format(GLenum format) {
  return find_row(COLOR_FORMATS, format);
}

const gl_packed_type* gl_find_packed_type(GLenum type) { return find_row(PACKED_TYPES, type); }

GLint gl_components_in_format(GLenum format) {
  if (const gl_color_format* color = gl_find_color_format(format)) return color->Components;
  // The name of a packed type also counts as a format with one component.
  const bool single = format == GL_COLOR_INDEX || format == GL_STENCIL_INDEX ||
                      format == GL_DEPTH_COMPONENT ||
                      (format >= GL_COLOR_INDEX1_EXT && format <= GL_COLOR_INDEX16_EXT) ||
                      gl_find_packed_type(format);
  return single ? 1 : -1;
}

GLint gl_sizeof_type(GLenum type) {
  // with_component_type makes no call for bitmap, packed and unknown types, so the first value
  // stands for them.
  GLint bytes = type == GL_BITMAP ? 0 : -1;
  with_component_type(type, [&](auto component) { bytes = sizeof component; });
  return bytes;
}

void gl_flip_bytes(GLubyte* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // Swaps the halves of the byte, then pairs of bits, then neighbours: 0x01 becomes 0x10, 0x40
    // and at last 0x80.
    GLubyte byte = std::rotl(bytes[i], 4);
    byte = GLubyte((byte & 0xCC) >> 2 | (byte & 0x33) << 2);
    bytes[i] = GLubyte((byte & 0xAA) >> 1 | (byte & 0x55) << 1);
  }
}

void gl_swap2(void* elements, std::size_t n) { reverse_each<GLushort>(elements, n); }
void gl_swap4(void* elements, std::size_t n) { reverse_each<GLuint>(elements, n); }

const GLubyte* gl_pixel_addr_in_image(const gl_pixelstore_attrib* packing, const void* image,
                                      GLsizei width, GLsizei height, GLenum format, GLenum type,
                                      GLint slice, GLint row, GLint column) {
  const int64_t pixel_bits = bits_per_pixel(format, type);
  if (!image || pixel_bits < 0) return nullptr;

  const int64_t row_pixels = packing->RowLength > 0 ? packing->RowLength : width;
  const int64_t slice_rows = packing->ImageHeight > 0 ? packing->ImageHeight : height;
  const int64_t alignment = packing->Alignment;  // a power of two
  // Bits are rounded up to bytes, then bytes to the alignment. Five GL_RGB byte pixels take 15
  // bytes, or 16 at alignment 4. The mask works only for powers of two.
  const int64_t row_bytes = ((row_pixels * pixel_bits + 7) / 8 + alignment - 1) & -alignment;

  const int64_t rows_before =
      (int64_t{packing->SkipImages} + slice) * slice_rows + packing->SkipRows + row;
  // For a bitmap the division drops the bit position: column 10 gives byte 1, and the caller must
  // find bit 2 within it.
  const int64_t into_row = (int64_t{packing->SkipPixels} + column) * pixel_bits / 8;
  std::ptrdiff_t offset;
  // An offset that does not fit yields null rather than a wrapped address.
  if (__builtin_mul_overflow(rows_before, row_bytes, &offset) ||
      __builtin_add_overflow(offset, into_row, &offset)) {
    return nullptr;
  }
  return static_cast<const GLubyte*>(image) + offset;
}

GLubyte* gl_pixel_addr_in_image(const gl_pixelstore_attrib* packing, void* image, GLsizei width,
                                GLsizei height, GLenum format, GLenum type, GLint slice, GLint row,
                                GLint column) {
  // The const pointer selects the other overload. Passing `image` itself would make this function
  // call itself without end.
  const void* readable = image;
  return const_cast<GLubyte*>(
      gl_pixel_addr_in_image(packing, readable, width, height, format, type, slice, row, column));
}

bool gl_image_error_test(gl_context* ctx, const gl_image* image, const char* where) {
  if (image && image->Width > 0 && image->Height > 0 && image->Depth > 0) return false;
  gl_error(ctx, image ? GL_INVALID_VALUE : GL_OUT_OF_MEMORY, where);
  return true;
}
