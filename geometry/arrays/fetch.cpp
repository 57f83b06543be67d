/*
 * Converts elements of client vertex arrays into tightly packed rows of one fixed type. The
 * functions for coordinates, normals, colours and indexes pick a component count and a converter,
 * and fetch_rows does the work: it resolves the component type once through with_array_type, then
 * loops over the element numbers. Edge flags and element numbers have simpler loops of their own.
 */
#include "geometry/arrays/fetch.h"

#include "velk/numbers.h"

namespace {

// Calls visit with a value of the C type. The pointer commands let no other type in.
auto with_array_type(GLenum type, auto visit) {
  // The result type is deduced, so visit must return the same type in every case. GL_FLOAT takes
  // the default.
  switch (type) {
    case GL_BYTE: return visit(GLbyte{});
    case GL_UNSIGNED_BYTE: return visit(GLubyte{});
    case GL_SHORT: return visit(GLshort{});
    case GL_UNSIGNED_SHORT: return visit(GLushort{});
    case GL_INT: return visit(GLint{});
    case GL_UNSIGNED_INT: return visit(GLuint{});
    case GL_DOUBLE: return visit(GLdouble{});
    default: return visit(GLfloat{});
  }
}

// Converts Size components of each element into a row of Width, and completes the row with zeros
// and, in its fourth place, `one`.
template <int Size, int Width, class Out>
void fetch_rows(gl_client_array array, element_numbers elements, void* out, Out one, auto convert) {
  with_array_type(array.Type, [=]<class T>(T) {
    auto* next = static_cast<GLubyte*>(out);
    for (const int64_t element : elements) {
      const GLubyte* source = element_address(array, element);
      // Zeros and `one` go in first and the components over them: two components (3, 7) give (3,
      // 7, 0, 1), and a source with four keeps its own fourth value.
      std::array<Out, Width> row{};
      if constexpr (Width == 4) row[3] = one;
      for (int k = 0; k < Size; ++k) row[k] = convert(load<T>(source + k * sizeof(T)));
      store(next, row);
      next += sizeof row;
    }
  });
}

// Three components get the opaque alpha. Any other size is read as four.
template <class Out>
void fetch_rgba(const gl_client_array& array, element_numbers elements, Out out[][4], Out opaque,
                auto convert) {
  if (array.Size == 3) return fetch_rows<3, 4>(array, elements, out, opaque, convert);
  fetch_rows<4, 4>(array, elements, out, opaque, convert);
}

constexpr auto as_coordinate = [](auto c) { return GLfloat(c); };
constexpr auto as_fraction = [](auto c) { return normalized(c); };

// Unsigned bytes already have the output form and skip the detour through floats.
constexpr auto as_color_byte = []<class T>(T c) {
  if constexpr (std::is_same_v<T, GLubyte>) {
    return c;
  } else {
    return float_to_color_byte(normalized(c));
  }
};

// Integers convert modulo 2^32, so a GLbyte of -1 becomes 0xFFFFFFFF.
constexpr auto as_index = []<class T>(T c) {
  if constexpr (std::floating_point<T>) {
    return to_index(c);
  } else {
    return GLuint(c);
  }
};

// `start` counts indices, not bytes: 10 with GLushort begins at byte 20. Widening from an unsigned
// type keeps 0xFFFFFFFF as 4294967295 instead of -1.
template <class Index>
void widen_indices(const void* indices, size_t start, std::span<int64_t> out) {
  const auto* source = static_cast<const GLubyte*>(indices) + start * sizeof(Index);
  for (size_t k = 0; k < out.size(); ++k) out[k] = load<Index>(source + k * sizeof(Index));
}

}  // namespace

GLsizei array_component_size(GLenum type) {
  return with_array_type(type, [](auto component) { return GLsizei{sizeof component}; });
}

// The switch turns the size into a template constant, so the component loop has a fixed length.
void fetch_coordinates(const gl_client_array& array, element_numbers elements, GLfloat out[][4]) {
  switch (array.Size) {
    case 1: return fetch_rows<1, 4>(array, elements, out, 1.0f, as_coordinate);
    case 2: return fetch_rows<2, 4>(array, elements, out, 1.0f, as_coordinate);
    case 3: return fetch_rows<3, 4>(array, elements, out, 1.0f, as_coordinate);
    default: return fetch_rows<4, 4>(array, elements, out, 1.0f, as_coordinate);
  }
}

// Reads three components whatever array.Size holds. `one` goes unused, since a row of three has no
// fourth place.
void fetch_normals(const gl_client_array& array, element_numbers elements, GLfloat out[][3]) {
  fetch_rows<3, 3>(array, elements, out, 1.0f, as_fraction);
}

void fetch_colors(const gl_client_array& array, element_numbers elements, GLubyte out[][4]) {
  fetch_rgba(array, elements, out, GLubyte{255}, as_color_byte);
}

void fetch_float_colors(const gl_client_array& array, element_numbers elements, GLfloat out[][4]) {
  fetch_rgba(array, elements, out, 1.0f, as_fraction);
}

void fetch_indexes(const gl_client_array& array, element_numbers elements, GLuint out[]) {
  fetch_rows<1, 1>(array, elements, out, 1u, as_index);
}

// Reads a single byte per flag without consulting array.Type. Comparing with 0 makes any nonzero
// byte, such as 2, a proper true.
void fetch_edge_flags(const gl_client_array& array, element_numbers elements, bool out[]) {
  for (const int64_t element : elements) *out++ = *element_address(array, element) != 0;
}

// GL_UNSIGNED_INT takes the default, as gl_DrawElements has refused other types before it gets
// here. The size of `out` sets how many indices are read.
void fetch_element_numbers(GLenum type, const void* indices, GLsizei start,
                           std::span<int64_t> out) {
  switch (type) {
    case GL_UNSIGNED_BYTE: return widen_indices<GLubyte>(indices, start, out);
    case GL_UNSIGNED_SHORT: return widen_indices<GLushort>(indices, start, out);
    default: return widen_indices<GLuint>(indices, start, out);
  }
}
