// Stored values in the type of a query: GLint, GLfloat or GLdouble.
#pragma once

#include "velk/numbers.h"

template <class T, class Stored>
constexpr T query_value(Stored value) {
  if constexpr (std::integral<T> && std::floating_point<Stored>) {
    return to_int(value);
  } else {
    return static_cast<T>(value);
  }
}

template <class T>
constexpr T query_color(GLfloat component) {
  if constexpr (std::integral<T>) {
    return color_to_int(component);
  } else {
    return component;
  }
}
