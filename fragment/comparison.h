// The eight comparisons of the alpha, stencil and depth tests.
#pragma once

#include <GL/gl.h>

#include <functional>

constexpr bool is_comparison(GLenum func) { return func >= GL_NEVER && func <= GL_ALWAYS; }

// Calls action(passes), where passes(incoming, other) has a type of its own for each comparison,
// so that the action's loop holds no choice. False when func names none.
inline bool with_comparison(GLenum func, auto action) {
  switch (func) {
    case GL_NEVER: action([](auto, auto) { return false; }); break;
    case GL_LESS: action(std::less{}); break;
    case GL_EQUAL: action(std::equal_to{}); break;
    case GL_LEQUAL: action(std::less_equal{}); break;
    case GL_GREATER: action(std::greater{}); break;
    case GL_NOTEQUAL: action(std::not_equal_to{}); break;
    case GL_GEQUAL: action(std::greater_equal{}); break;
    case GL_ALWAYS: action([](auto, auto) { return true; }); break;
    default: return false;
  }
  return true;
}
