// The rows of a drawn or copied rectangle on their way to the raster position, zoomed or not.
#pragma once

#include "image/pixels/rectangle.h"
#include "velk/context.h"

// A row on the stack. Only a very wide window, or a very wide image under zoom, needs the heap.
template <class T>
class row_buffer {
 public:
  // False when memory runs out.
  bool reserve(GLint n) {
    if (n > MAX_WIDTH) wide_ = make_array<T>(n);
    return n <= MAX_WIDTH || wide_;
  }
  T* data() { return wide_ ? wide_.get() : narrow_; }

 private:
  T narrow_[MAX_WIDTH];
  owned<T[]> wide_;
};

// For each row of part(), fill part().width entries of a buffer and call its write function with
// the number of that row in the rectangle.
class rectangle_writer {
 public:
  // The state must be validated. `where` names the command, should memory run out.
  rectangle_writer(gl_context* ctx, GLsizei width, GLsizei height, const char* where);

  // Where the whole rectangle would lie without zoom.
  const pixel_rect& target() const { return target_; }

  // The columns and rows of the rectangle that can reach the window. May be empty.
  const pixel_rect& part() const { return part_; }

  auto* rgba() { return rgba_.data(); }
  GLuint* indexes() { return indexes_.data(); }
  GLubyte* stencil() { return stencil_.data(); }
  GLushort* depths() { return depths_.data(); }  // start as the raster position's

  void write_rgba(GLint row);
  void write_indexes(GLint row);
  void write_stencil(GLint row);

  // As fragments of one colour, or of one index in colour-index mode.
  void write_depths(GLint row, const GLubyte color[4], GLuint index);

 private:
  void write_row(GLint row, auto write_zoomed, auto write_piece);

  gl_context* ctx_;
  pixel_rect target_, part_;
  row_buffer<GLubyte[4]> rgba_;
  row_buffer<GLuint> indexes_;
  row_buffer<GLubyte> stencil_;
  row_buffer<GLushort> depths_;
};
