// Lists and extreme numbers that the tests of every folder use.
#pragma once

#include <GL/gl.h>

#include <limits>
#include <vector>

using Bytes = std::vector<GLubyte>;
using Floats = std::vector<GLfloat>;

inline constexpr GLfloat kNaN = std::numeric_limits<GLfloat>::quiet_NaN();
inline constexpr GLfloat kInfinity = std::numeric_limits<GLfloat>::infinity();
inline constexpr GLint kIntMax = std::numeric_limits<GLint>::max();
inline constexpr GLint kIntMin = std::numeric_limits<GLint>::min();
