/*
 * Turns formats, element types and pixel-store state into the sizes, offsets and conversions
 * needed to walk a client image. A format gives the component count, and a type selects a table
 * entry with its size and two converters. Their product is the pixel size from which, with the
 * store state, the row layout is computed. The store state itself is read from and written to the
 * current context through one table of parameter names.
 */
#include "util/image/layout.h"

#include <cstring>

#include "util/numbers.h"

namespace glu {
namespace {

template <class T>
void to_floats(const GLubyte* elements, int64_t count, GLfloat* values) {
  for (int64_t i = 0; i < count; ++i) {
    T element;
    // Copying the bytes works at any address, whereas reading through a cast pointer would need an
    // aligned one.
    std::memcpy(&element, elements + i * sizeof(T), sizeof(T));
    // Integers beyond 24 bits may be rounded here: 16777217 becomes 16777216.
    values[i] = static_cast<GLfloat>(element);
  }
}

template <class T>
T element_of(GLfloat value) {
  if constexpr (std::integral<T>) {
    // A plain cast would be undefined out of range. For GLubyte, 3.9 gives 3, 300 gives 255 and -1
    // gives 0.
    return truncate_to<T>(value);
  } else {
    return value;
  }
}

template <class T>
void from_floats(const GLfloat* values, int64_t count, GLubyte* elements) {
  for (int64_t i = 0; i < count; ++i) {
    const T element = element_of<T>(values[i]);
    std::memcpy(elements + i * sizeof(T), &element, sizeof(T));
  }
}

template <class T>
constexpr element_type describe(GLenum name) {
  return {name, sizeof(T), to_floats<T>, from_floats<T>};
}

// The table has static storage, so pointers into it from find_element_type stay valid and need no
// owner.
constexpr element_type ELEMENT_TYPES[] = {
    describe<GLbyte>(GL_BYTE),   describe<GLubyte>(GL_UNSIGNED_BYTE),
    describe<GLshort>(GL_SHORT), describe<GLushort>(GL_UNSIGNED_SHORT),
    describe<GLint>(GL_INT),     describe<GLuint>(GL_UNSIGNED_INT),
    describe<GLfloat>(GL_FLOAT),
};

struct store_parameter {
  GLint pixel_store::*value;
  GLenum unpack_name, pack_name;
};

constexpr store_parameter STORE_PARAMETERS[] = {
    {&pixel_store::row_length, GL_UNPACK_ROW_LENGTH, GL_PACK_ROW_LENGTH},
    {&pixel_store::alignment, GL_UNPACK_ALIGNMENT, GL_PACK_ALIGNMENT},
    {&pixel_store::skip_rows, GL_UNPACK_SKIP_ROWS, GL_PACK_SKIP_ROWS},
    {&pixel_store::skip_pixels, GL_UNPACK_SKIP_PIXELS, GL_PACK_SKIP_PIXELS},
};

// The argument picks the column of names, unpack or pack. A query that goes unanswered leaves the
// field's default.
pixel_store query_store(GLenum store_parameter::*name) {
  pixel_store store;
  for (const store_parameter& parameter : STORE_PARAMETERS) {
    glGetIntegerv(parameter.*name, &(store.*parameter.value));
  }
  return store;
}

}  // namespace

int components_of(GLenum format) {
  switch (format) {
    case GL_COLOR_INDEX:
    case GL_STENCIL_INDEX:
    case GL_DEPTH_COMPONENT:
    case GL_RED:
    case GL_GREEN:
    case GL_BLUE:
    case GL_ALPHA:
    case GL_LUMINANCE: return 1;
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_RGB: return 3;
    case GL_RGBA: return 4;
    default: return 0;
  }
}

const element_type* find_element_type(GLenum type) {
  for (const element_type& entry : ELEMENT_TYPES) {
    if (entry.name == type) return &entry;
  }
  return nullptr;
}

// Inferred, as GL offers no query for it: between glBegin and glEnd the alignment goes unanswered
// and glGetError reports GL_INVALID_OPERATION. That relies on velkcore answering glGetError there,
// with that code, instead of refusing it in silence. Without a context the query goes unanswered
// too, but then glGetError has no complaint.
bool between_begin_and_end() {
  // Zero is no legal alignment, so it can only mean that the query wrote nothing.
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // The order matters: glGetError clears the error it returns, so it is asked only after the query
  // has failed. Otherwise an error meant for the application would be lost.
  return alignment == 0 && glGetError() == GL_INVALID_OPERATION;
}

pixel_store unpack_state() { return query_store(&store_parameter::unpack_name); }

pixel_store pack_state() { return query_store(&store_parameter::pack_name); }

void set_unpack_state(const pixel_store& store) {
  for (const store_parameter& parameter : STORE_PARAMETERS) {
    glPixelStorei(parameter.unpack_name, store.*parameter.value);
  }
}

// For 5 x 2 pixels of 3 bytes with alignment 4, a row of 15 bytes gets a stride of 16. Skipping 1
// row and 2 pixels makes the start 16 + 6 = 22.
std::optional<row_layout> layout_of(GLint width, GLint height, int pixel_size,
                                    const pixel_store& store) {
  // A row length of 0 means that rows are as long as the image is wide. The product is taken in 64
  // bits, as it may not fit a GLint.
  const int64_t row_bytes = int64_t{store.row_length > 0 ? store.row_length : width} * pixel_size;
  const int64_t stride = (row_bytes + store.alignment - 1) / store.alignment * store.alignment;
  const int64_t margin = int64_t{store.skip_pixels} * pixel_size;

  int64_t end;
  // This bound lies one stride beyond the last pixel's end. Once it fits, the start and the row
  // offsets computed from the result fit too.
  if (__builtin_mul_overflow(stride, int64_t{store.skip_rows} + height, &end) ||
      __builtin_add_overflow(end, margin + int64_t{width} * pixel_size, &end)) {
    return std::nullopt;
  }
  return row_layout{stride * store.skip_rows + margin, stride};
}

}  // namespace glu
