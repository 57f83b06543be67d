// Reading elements out of the client's arrays. Each function looks at the array's type and size
// once, and then writes one row of `out` per element.
#pragma once

#include <cstdint>
#include <span>

#include "velk/context.h"

// Wide enough for both a negative glArrayElement and a GL_UNSIGNED_INT index.
using element_numbers = std::span<const int64_t>;

// An array that was enabled but never given memory counts as disabled.
inline bool has_elements(const gl_client_array& array) { return array.Enabled && array.Pointer; }

// Not necessarily aligned.
inline const GLubyte* element_address(const gl_client_array& array, int64_t element) {
  return static_cast<const GLubyte*>(array.Pointer) + element * array.StrideB;
}

// The bytes of one component of a type that some array accepts.
GLsizei array_component_size(GLenum type);

// Vertices and texture coordinates. What the array lacks is taken from (0, 0, 0, 1).
void fetch_coordinates(const gl_client_array& array, element_numbers elements, GLfloat out[][4]);
void fetch_normals(const gl_client_array& array, element_numbers elements, GLfloat out[][3]);
void fetch_colors(const gl_client_array& array, element_numbers elements, GLubyte out[][4]);
void fetch_float_colors(const gl_client_array& array, element_numbers elements, GLfloat out[][4]);
void fetch_indexes(const gl_client_array& array, element_numbers elements, GLuint out[]);
void fetch_edge_flags(const gl_client_array& array, element_numbers elements, bool out[]);

// Fills `out` from the index list of glDrawElements, beginning with entry `start`.
void fetch_element_numbers(GLenum type, const void* indices, GLsizei start, std::span<int64_t> out);
