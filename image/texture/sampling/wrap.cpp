#include "image/texture/sampling/wrap.h"

#include <algorithm>

#include "velk/numbers.h"

namespace {

// Positions are counted in texels from the inner image's edge. `offset_of` is given an index from
// floor(low - 0.5) to floor(high - 0.5) + 1.
void find_taps(texture_axis axis, GLfloat low, GLfloat high, GLuint n, const GLfloat coord[],
               linear_taps& taps, auto offset_of) {
  for (GLuint i = 0; i < n; ++i) {
    const GLfloat from_centre = clamp_to(coord[i] * GLfloat(axis.size), low, high) - 0.5f;
    const GLint lower = bounded_floor(from_centre);
    const GLfloat fraction = from_centre - GLfloat(lower);
    taps.offset[0][i] = offset_of(lower);
    taps.offset[1][i] = offset_of(lower + 1);
    taps.weight[0][i] = 1 - fraction;
    taps.weight[1][i] = fraction;
  }
}

}  // namespace

void wrap_nearest(texture_axis axis, GLuint n, const GLfloat coord[], GLint offset[]) {
  const GLfloat size = GLfloat(axis.size);
  if (axis.wrap == GL_REPEAT) {
    // Not a floor: a negative coordinate exactly on a texel's edge takes the texel before it.
    for (GLuint i = 0; i < n; ++i) {
      const GLint index = bounded_int(coord[i] * size) - (coord[i] < 0);
      offset[i] = ((index & (axis.size - 1)) + axis.border) * axis.stride;
    }
  } else {
    // Without a neighbour to mix in, the two clamping modes are the same.
    for (GLuint i = 0; i < n; ++i) {
      const GLint index = std::clamp(bounded_int(coord[i] * size), 0, axis.size - 1);
      offset[i] = (index + axis.border) * axis.stride;
    }
  }
}

void wrap_linear(texture_axis axis, GLuint n, const GLfloat coord[], linear_taps& taps) {
  const GLfloat size = GLfloat(axis.size);
  const GLint last = axis.size - 1;
  const auto stored = [axis](GLint index) { return (index + axis.border) * axis.stride; };

  if (axis.wrap == GL_REPEAT) {
    find_taps(axis, -BOUNDED_INT_LIMIT, BOUNDED_INT_LIMIT, n, coord, taps,
              [=](GLint index) { return stored(index & last); });
  } else if (axis.wrap == GL_CLAMP_TO_EDGE_SGIS) {
    find_taps(axis, 0.5f, size - 0.5f, n, coord, taps,
              [=](GLint index) { return stored(std::min(index, last)); });
  } else if (axis.border) {
    find_taps(axis, 0, size, n, coord, taps, stored);
  } else {
    find_taps(axis, 0, size, n, coord, taps, [=](GLint index) {
      return index < 0 || index > last ? BORDER_TEXEL : stored(index);
    });
  }
}
