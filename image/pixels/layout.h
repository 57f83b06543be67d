// How pixels lie in client memory: the formats, the types, and the address of a pixel.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "velk/color.h"
#include "velk/context.h"

// ---- Formats ----

struct gl_color_format {
  GLenum Name;
  GLenum Unpacked;  // the format with the same components in R, G, B, A order
  GLint Components;
  gl_channel Channel[4];  // in memory order
};

// Null for anything but the eleven colour formats.
const gl_color_format* gl_find_color_format(GLenum format);

// -1 for an unknown format.
GLint gl_components_in_format(GLenum format);

// ---- Types ----

// A type that holds a whole pixel in one element.
struct gl_packed_type {
  GLenum Name;
  GLint Bytes;
  GLint Fields;
  GLubyte Bits[4], Shift[4];  // of each field, in the order of the format's components

  constexpr GLuint largest(int field) const { return (1u << Bits[field]) - 1; }
};

// Null for anything but the twelve packed types.
const gl_packed_type* gl_find_packed_type(GLenum type);

// Bytes per element: 0 for GL_BITMAP, -1 for a packed or unknown type.
GLint gl_sizeof_type(GLenum type);

// Calls `action` with a zero of the C++ type that holds one component of `type`, so that its loops
// are compiled once per type. False, without a call, for a packed, bitmap or unknown type.
bool with_component_type(GLenum type, auto action) {
  switch (type) {
    case GL_UNSIGNED_BYTE: action(GLubyte{}); return true;
    case GL_BYTE: action(GLbyte{}); return true;
    case GL_UNSIGNED_SHORT: action(GLushort{}); return true;
    case GL_SHORT: action(GLshort{}); return true;
    case GL_UNSIGNED_INT: action(GLuint{}); return true;
    case GL_INT: action(GLint{}); return true;
    case GL_FLOAT: action(GLfloat{}); return true;
    default: return false;
  }
}

// The same for the element of a packed type.
void with_element_type(const gl_packed_type& type, auto action) {
  switch (type.Bytes) {
    case 1: return action(GLubyte{});
    case 2: return action(GLushort{});
    default: return action(GLuint{});
  }
}

// ---- Bit and byte order. Client memory needs no alignment. ----

template <class T>
T load_swapped(const void* address) {
  auto bytes = load<std::array<GLubyte, sizeof(T)>>(address);
  std::reverse(bytes.begin(), bytes.end());
  return std::bit_cast<T>(bytes);
}

// In place: the bits of each of n bytes, or the bytes of each of n 16- or 32-bit elements.
void gl_flip_bytes(GLubyte* bytes, std::size_t n);
void gl_swap2(void* elements, std::size_t n);
void gl_swap4(void* elements, std::size_t n);

template <class T>
void gl_swap_elements(void* elements, std::size_t n) {
  if constexpr (sizeof(T) == 2) gl_swap2(elements, n);
  if constexpr (sizeof(T) == 4) gl_swap4(elements, n);
}

// ---- Addresses ----

// Rows that follow each other without a gap, as in a gl_image.
inline constexpr gl_pixelstore_attrib tight_packing = {.Alignment = 1};

// What the direct paths of glDrawPixels and glReadPixels ask of the pixel-store state.
inline bool is_plain_packing(const gl_pixelstore_attrib& packing) {
  return packing.Alignment == 1 && !packing.SwapBytes && !packing.LsbFirst;
}

// The first byte of a pixel; for a bitmap, the byte that holds it. Null for a null image, for an
// unknown type or format, and for an offset beyond the address space.
const GLubyte* gl_pixel_addr_in_image(const gl_pixelstore_attrib* packing, const void* image,
                                      GLsizei width, GLsizei height, GLenum format, GLenum type,
                                      GLint slice, GLint row, GLint column);
GLubyte* gl_pixel_addr_in_image(const gl_pixelstore_attrib* packing, void* image, GLsizei width,
                                GLsizei height, GLenum format, GLenum type, GLint slice, GLint row,
                                GLint column);

// Records an error and returns true for an image that a command cannot go on with:
// GL_OUT_OF_MEMORY when it is null, GL_INVALID_VALUE when one of its sizes is not positive.
[[nodiscard]] bool gl_image_error_test(gl_context* ctx, const gl_image* image, const char* where);
