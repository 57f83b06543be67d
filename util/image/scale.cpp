/*
 * Resamples a client image by way of two float images. The source is unpacked into one, each pixel
 * of the other is filtered from at most two rows and two columns, and the result is packed into
 * the target's type and layout. Each axis has its own mapping, but one filter serves both. The
 * target is first written after the checks and allocations have succeeded, so a reported error
 * leaves it untouched.
 */
#include "util/image/scale.h"

#include <algorithm>

#include "util/memory.h"
#include "util/numbers.h"

namespace glu {
namespace {

// Rows follow each other without padding. The values are null when memory ran out.
struct float_image {
  float_image(GLint columns, GLint rows, int per_pixel)
      : width(columns),
        height(rows),
        components(per_pixel),
        values(make_array<GLfloat>(columns, rows, per_pixel)) {}

  int64_t row_size() const { return int64_t{width} * components; }
  GLfloat* row(int64_t y) const { return values.get() + y * row_size(); }
  GLfloat* pixel(int64_t x, int64_t y) const { return row(y) + x * components; }

  GLint width, height;
  int components;
  owned<GLfloat[]> values;
};

// The two source rows, or columns, that one of the target is made from. They are one at the end.
struct neighbours {
  GLint first, second;
  GLdouble weight;  // of the second
};

// The first and last pixels of the target fall on those of the source.
class axis_map {
 public:
  // Going from 3 to 5 pixels gives a step of 2 / 4 = 0.5. A target of one pixel would divide by
  // zero without the max; its only index is 0, which falls on the first source pixel.
  axis_map(GLint source_size, GLint target_size)
      : last_(source_size - 1), step_(GLfloat(GLdouble(last_) / std::max(target_size - 1, 1))) {}

  // Equal sizes above 1 give a step of exactly 1 and do not count as enlarging. A source of one
  // pixel gives 0 and does.
  bool enlarges() const { return step_ < 1; }

  neighbours at(GLint index) const {
    const GLfloat position = GLfloat(index) * step_;
    // Float rounding can carry the position past the end in large images; the cap keeps both
    // neighbours inside.
    const GLint first = std::min(truncate_to<GLint>(position), last_);
    // With the step of 0.5 above, index 3 lands on 1.5: pixels 1 and 2, each with weight 0.5.
    return {first, std::min(first + 1, last_), GLdouble(position) - first};
  }

 private:
  GLint last_;
  GLfloat step_;
};

GLfloat mix(GLfloat a, GLfloat b, GLdouble weight) {
  return GLfloat(a * (1 - weight) + b * weight);
}

GLfloat bilinear(const float_image& image, const neighbours& x, const neighbours& y,
                 int component) {
  // Mixes across the columns within one row; the two row results are then mixed by the vertical
  // weight.
  const auto along = [&](GLint row) {
    return mix(image.pixel(x.first, row)[component], image.pixel(x.second, row)[component],
               x.weight);
  };
  return mix(along(y.first), along(y.second), y.weight);
}

// At most 2 x 2 pixels count, however much the image shrinks.
GLfloat box(const float_image& image, const neighbours& x, const neighbours& y, int component) {
  // The weights play no part here. Going from 4 pixels to 2 has a step of 3, so the first averages
  // pixels 0 and 1, and the second is pixel 3 alone.
  GLdouble sum = 0;
  for (GLint row = y.first; row <= y.second; ++row) {
    for (GLint column = x.first; column <= x.second; ++column) {
      sum += image.pixel(column, row)[component];
    }
  }
  // At the far edge both neighbours are the same and count once, so the divisor shrinks from 4 to
  // 2 or 1.
  return GLfloat(sum / ((x.second - x.first + 1) * (y.second - y.first + 1)));
}

template <auto Filter>
void filter_image(const float_image& from, const axis_map& columns, const axis_map& rows,
                  float_image& to) {
  // One running pointer is enough because the rows have no padding and the loops follow the memory
  // order: row, column, component.
  GLfloat* out = to.row(0);
  for (GLint row = 0; row < to.height; ++row) {
    const neighbours y = rows.at(row);
    for (GLint column = 0; column < to.width; ++column) {
      const neighbours x = columns.at(column);
      for (int component = 0; component < to.components; ++component) {
        *out++ = Filter(from, x, y, component);
      }
    }
  }
}

void resample(const float_image& from, float_image& to) {
  const axis_map columns(from.width, to.width), rows(from.height, to.height);
  // Both axes must grow. Going from 4 x 4 to 8 x 2 uses the box filter in both directions.
  if (columns.enlarges() && rows.enlarges()) {
    filter_image<bilinear>(from, columns, rows, to);
  } else {
    filter_image<box>(from, columns, rows, to);
  }
}

// The layout must have been computed for the same size and element type, as nothing is checked
// here.
void unpack(const void* data, const element_type& type, const row_layout& rows, float_image& to) {
  for (GLint y = 0; y < to.height; ++y) {
    type.to_floats(static_cast<const GLubyte*>(data) + rows.offset_of(y), to.row_size(), to.row(y));
  }
}

// Writes just the pixels of each row; padding and skipped parts of the target keep their bytes.
void pack(const float_image& from, const element_type& type, const row_layout& rows, void* data) {
  for (GLint y = 0; y < from.height; ++y) {
    type.from_floats(from.row(y), from.row_size(), static_cast<GLubyte*>(data) + rows.offset_of(y));
  }
}

}  // namespace

GLint scale_image(GLenum format, const source_image& source, const target_image& target) {
  const int components = components_of(format);
  if (components == 0) return GLU_INVALID_ENUM;
  const element_type* source_type = find_element_type(source.type);
  const element_type* target_type = find_element_type(target.type);
  // An unknown type gives the GL code, an unknown format the GLU one.
  if (!source_type || !target_type) return GL_INVALID_ENUM;

  // Negative sizes are refused before the empty target is accepted, so 0 x -1 is still an error.
  if (std::min({source.width, source.height, target.width, target.height}) < 0) {
    return GLU_INVALID_VALUE;
  }
  // An empty target succeeds even when the source is empty or a pointer is null.
  if (target.width == 0 || target.height == 0) return 0;
  if (source.width == 0 || source.height == 0 || !source.data || !target.data) {
    return GLU_INVALID_VALUE;
  }

  const auto source_rows =
      layout_of(source.width, source.height, components * source_type->size, source.store);
  const auto target_rows =
      layout_of(target.width, target.height, components * target_type->size, target.store);
  // A layout that does not fit 64 bits is reported like a failed allocation.
  if (!source_rows || !target_rows) return GLU_OUT_OF_MEMORY;
  float_image from(source.width, source.height, components);
  float_image to(target.width, target.height, components);
  if (!from.values || !to.values) return GLU_OUT_OF_MEMORY;

  // The whole source is read before the target is written, so the two may overlap.
  unpack(source.data, *source_type, *source_rows, from);
  resample(from, to);
  pack(to, *target_type, *target_rows, target.data);
  return 0;
}

}  // namespace glu

GLint gluScaleImage(GLenum format, GLint widthIn, GLint heightIn, GLenum typeIn, const void* dataIn,
                    GLint widthOut, GLint heightOut, GLenum typeOut, void* dataOut) {
  // Must come before the store queries below, which would go unanswered and yield defaults.
  if (glu::between_begin_and_end()) return GL_INVALID_OPERATION;
  // The source follows the unpack state and the target the pack state, so their row layouts can
  // differ.
  const glu::source_image source = {widthIn, heightIn, typeIn, dataIn, glu::unpack_state()};
  const glu::target_image target = {widthOut, heightOut, typeOut, dataOut, glu::pack_state()};
  return glu::scale_image(format, source, target);
}
