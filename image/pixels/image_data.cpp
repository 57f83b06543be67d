/*
 * Turns one row of an unpacked image into RGBA bytes, with one loop compiled for bytes and one for
 * floats. An image of another type or format is reported as a problem and leaves the result
 * untouched.
 */
#include "image/pixels/image_data.h"

#include <cassert>

#include "velk/numbers.h"

namespace {

template <class T>
void convert_row(const gl_image& image, GLint row, GLubyte result[][4]) {
  const T* pixel = image_row<T>(image, row);
  for (GLint i = 0; i < image.Width; ++i, pixel += image.Components) {
    for (int c = 0; c < 4; ++c) {
      // The component count is tested before the read, since pixel[c] beyond it belongs to the
      // next pixel or lies past the row. A GL_RED pixel of 1.0 gives 255, 0, 0, 0.
      const GLfloat value = c < image.Components ? normalized(pixel[c]) : 0;
      assert(value >= 0.0 && value <= 1.0);
      result[i][c] = unit_to<GLubyte>(value);
    }
  }
}

}  // namespace

void gl_scale_bias_map_image_data(const gl_context* ctx, const gl_image* image, GLint row,
                                  GLubyte result[][4]) {
  assert(ctx && image && result && row >= 0);
  if (image->Type != GL_UNSIGNED_BYTE && image->Type != GL_FLOAT) {
    gl_problem(ctx, "Bad image type in gl_scale_...image_data");
  } else if (image->Format != GL_RED && image->Format != GL_RGB) {
    gl_problem(ctx, "bad image format in gl_scale...image_data");
  } else if (image->Type == GL_FLOAT) {
    convert_row<GLfloat>(*image, row, result);
  } else {
    convert_row<GLubyte>(*image, row, result);
  }
}
