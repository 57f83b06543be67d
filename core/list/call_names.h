// The array of names that glCallLists is given.
#pragma once

#include "velk/memory.h"
#include "velk/numbers.h"

// Element i, without the list base. Every element of an unknown type is 0.
inline GLuint call_list_name(GLsizei i, GLenum type, const void* lists) {
  const auto element = [&](size_t size) { return static_cast<const GLubyte*>(lists) + i * size; };
  const auto big_endian = [&](size_t size) {
    GLuint name = 0;
    for (size_t k = 0; k < size; ++k) name = name << 8 | element(size)[k];
    return name;
  };
  switch (type) {
    case GL_BYTE: return load<GLbyte>(element(1));
    case GL_UNSIGNED_BYTE: return load<GLubyte>(element(1));
    case GL_SHORT: return load<GLshort>(element(2));
    case GL_UNSIGNED_SHORT: return load<GLushort>(element(2));
    case GL_INT:
    case GL_UNSIGNED_INT: return load<GLuint>(element(4));
    case GL_FLOAT: return to_index(load<GLfloat>(element(4)));
    case GL_2_BYTES: return big_endian(2);
    case GL_3_BYTES: return big_endian(3);
    case GL_4_BYTES: return big_endian(4);
    default: return 0;
  }
}
