// How client images lie in memory: formats, element types and the pixel-store state.
#pragma once

#include <GL/glu.h>

#include <cstdint>
#include <optional>

namespace glu {

// 0 for a format that the image functions do not know.
int components_of(GLenum format);

// Elements and floats convert by value: nothing is normalised. Client memory has no alignment.
struct element_type {
  GLenum name;
  int size;
  void (*to_floats)(const GLubyte* elements, int64_t count, GLfloat* values);
  void (*from_floats)(const GLfloat* values, int64_t count, GLubyte* elements);
};

// Null for an unknown type, and for GL_BITMAP.
const element_type* find_element_type(GLenum type);

// There the pixel-store state can be neither asked nor set, so no image may be touched.
bool between_begin_and_end();

// Starts with the values of a new context, which also stand when there is no context.
struct pixel_store {
  GLint row_length = 0;
  GLint alignment = 4;
  GLint skip_rows = 0;
  GLint skip_pixels = 0;
};

inline constexpr pixel_store TIGHT_ROWS = {.alignment = 1};

pixel_store unpack_state();
pixel_store pack_state();
void set_unpack_state(const pixel_store& store);

// In bytes from the image's address.
struct row_layout {
  int64_t start, stride;

  int64_t offset_of(int64_t row) const { return start + row * stride; }
};

// None when the image would end beyond any address.
std::optional<row_layout> layout_of(GLint width, GLint height, int pixel_size,
                                    const pixel_store& store);

}  // namespace glu
