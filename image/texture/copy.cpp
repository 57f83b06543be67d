/*
 * Copies rectangles of the read buffer into texture levels. copy_level replaces a whole level: it
 * reads into a temporary image and hands that to the loader behind glTexImage. copy_box changes
 * part of an existing level, writing rows straight into its texels and then announcing them. Both
 * check their arguments before they read, and both read through read_texels. The commands at the
 * end fill the dimensions they lack with offset 0 and size 1.
 */
#include "image/texture/copy.h"

#include "fragment/color_buffer.h"
#include "image/pixels/row_readers.h"
#include "image/texture/images.h"
#include "image/texture/level.h"
#include "image/texture/targets.h"
#include "velk/upcalls.h"

namespace {

struct window_point {
  GLint x, y;
};

// Reads a rectangle of the read buffer as texels of a colour base format, and writes each row to
// row_address(row). What lies outside the window reads as zeros.
void read_texels(gl_context* ctx, window_point corner, GLsizei width, GLsizei height,
                 GLenum base_format, auto row_address) {
  gl_validate_state(ctx);
  // Must be a named variable: it has to last until the loop is done, and a temporary would be gone
  // before the first row is read.
  const color_buffer_scope reading(ctx, ctx->Pixel.ReadBuffer);
  for (GLint row = 0; row < height; ++row) {
    // Holds one row of MAX_LEVEL_SIZE pixels and is not checked here. Callers must have bounded
    // the width, copy_level by check_size_range and copy_box by check_box_inside.
    GLubyte rgba[MAX_LEVEL_SIZE][4];
    // Summed in 64 bits because the application may pass any y: with 2147483647, row 1 would
    // overflow a GLint.
    read_rgba_row(ctx, width, corner.x, int64_t{corner.y} + row, rgba);
    reformat_bytes(width, GL_RGBA, reinterpret_cast<GLubyte*>(rgba), base_format, row_address(row));
  }
}

// Null when memory runs out. Colours cannot become indices, so an index image stays all zeros.
owned<gl_image> read_color_image(gl_context* ctx, window_point corner, GLsizei width,
                                 GLsizei height, GLenum base_format) {
  auto image = make_record<gl_image>();
  if (!image) return nullptr;
  // A component is one byte, so this is also the size of a pixel.
  const GLint components = texel_bytes_of_internal(base_format);
  *image = {.Width = width,
            .Height = height,
            .Depth = 1,
            .Components = components,
            .Format = base_format,
            .Type = GL_UNSIGNED_BYTE,
            .Data = make_array<GLubyte>(width, height, components),
            .ErrorFlag = false,
            .RefCount = 0};
  if (!image->Data) return nullptr;
  if (base_format == GL_COLOR_INDEX) {
    for (GLint row = 0; row < height; ++row) gl_problem(ctx, "Bad format in read_color_image");
  } else {
    // `row` is a size_t so that the whole product is computed in that type. With a width of 4 and
    // 3 components, row 2 begins at byte 24.
    read_texels(ctx, corner, width, height, base_format,
                [&](size_t row) { return image->Data.get() + row * width * components; });
  }
  return image;
}

// Without pixel transfer. A level of indices receives nothing.
void copy_framebuffer_to_texture_image(gl_context* ctx, window_point corner,
                                       gl_texture_image& image, const texel_box& box) {
  // Of the box's size only width and height are used below, so the box must be one slice deep.
  if (image.Format == GL_COLOR_INDEX) return;
  read_texels(ctx, corner, box.size[0], box.size[1], image.Format,
              [&](GLint row) { return box_row(image, box, row); });
}

bool refused_target_or_level(gl_context* ctx, const char* command, GLuint dimensions, GLenum target,
                             GLint level) {
  if (refused_inside_begin_end(ctx, command)) return true;
  if (target != texture_target(dimensions)) {
    return refused_for(ctx, command, {GL_INVALID_ENUM, "target"});
  }
  // The error is recorded only if the level is bad, since && stops before refused_for otherwise.
  // True thus means that an error has been recorded and the command must end.
  return !is_texture_level(level) && refused_for(ctx, command, {GL_INVALID_VALUE, "level"});
}

// The component counts 1 to 4 are no internal formats here.
bool is_copy_format(GLenum internal_format) {
  // An internal format of 0 fails the first comparison as well.
  return internal_format > 4 && base_format_of_internal(internal_format) != GL_NONE;
}

// Goes through glTexImage, and so through pixel transfer and that command's own checks.
void copy_level(gl_context* ctx, GLuint dimensions, GLenum target, GLint level,
                GLenum internal_format, window_point corner, texture_size size, GLint border) {
  const char* command = dimensions == 1 ? "glCopyTexImage1D" : "glCopyTexImage2D";
  // The target and level come first, so they are the errors reported when several arguments are
  // wrong.
  if (refused_target_or_level(ctx, command, dimensions, target, level) ||
      refused_for(ctx, command, check_size_range(dimensions, size, border))) {
    return;
  }
  if (!is_copy_format(internal_format)) {
    return gl_argument_error(ctx, GL_INVALID_VALUE, command, "format");
  }
  // Without RGBA mode the read buffer holds indexes, which cannot be read as colours.
  if (!ctx->Visual->RGBAMode) return gl_error(ctx, GL_INVALID_OPERATION, command);

  const auto image =
      read_color_image(ctx, corner, size[0], size[1], base_format_of_internal(internal_format));
  if (!image) return gl_error(ctx, GL_OUT_OF_MEMORY, command);
  // The request names GL_RGBA whatever the base format is, while image->Format tells how the rows
  // were really stored.
  const gl_teximage_request request = {dimensions, target, level,   GLint(internal_format),
                                       size,       border, GL_RGBA, GL_UNSIGNED_BYTE};
  // The image is only lent: it is freed when this function returns, so the loader must not keep
  // the pointer.
  gl_load_texture_level(ctx, request, image.get());
}

void copy_box(gl_context* ctx, GLenum target, GLint level, const texel_box& box,
              window_point corner) {
  static constexpr const char* commands[] = {"glCopyTexSubImage1D", "glCopyTexSubImage2D",
                                             "glCopyTexSubImage3DEXT"};
  // A box has 1 to 3 dimensions, so three of them select commands[2], the 3D name.
  const char* command = commands[box.dimensions - 1];
  if (refused_target_or_level(ctx, command, box.dimensions, target, level) ||
      refused_for(ctx, command, check_no_negative_size(box))) {
    return;
  }
  gl_texture_object* texture = bound_texture(ctx, target);
  // The level indexes this array, so it relies on the range check in refused_target_or_level.
  gl_texture_image* image = texture->Image[level].get();
  if (!image) return gl_error(ctx, GL_INVALID_OPERATION, command);
  // Needs the level's own size, so it has to wait until the image is known to exist. It keeps the
  // writes inside the level.
  if (refused_for(ctx, command, check_box_inside(*image, box))) return;
  if (!ctx->Visual->RGBAMode) return gl_error(ctx, GL_INVALID_OPERATION, command);

  copy_framebuffer_to_texture_image(ctx, corner, *image, box);
  // Follows the copy, so that whoever is told finds the new texels in place.
  announce_new_texels(ctx, texture, level, box);
}

}  // namespace

void gl_CopyTexImage1D(gl_context* ctx, GLenum target, GLint level, GLenum internal_format, GLint x,
                       GLint y, GLsizei width, GLint border) {
  // A 1D level is one row of one slice. Its height and depth are 1 and not 0, because the row loop
  // runs over the height.
  copy_level(ctx, 1, target, level, internal_format, {x, y}, {width, 1, 1}, border);
}

void gl_CopyTexImage2D(gl_context* ctx, GLenum target, GLint level, GLenum internal_format, GLint x,
                       GLint y, GLsizei width, GLsizei height, GLint border) {
  copy_level(ctx, 2, target, level, internal_format, {x, y}, {width, height, 1}, border);
}

void gl_CopyTexSubImage1D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint x,
                          GLint y, GLsizei width) {
  copy_box(ctx, target, level, {1, {xoffset, 0, 0}, {width, 1, 1}}, {x, y});
}

void gl_CopyTexSubImage2D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset,
                          GLint x, GLint y, GLsizei width, GLsizei height) {
  copy_box(ctx, target, level, {2, {xoffset, yoffset, 0}, {width, height, 1}}, {x, y});
}

void gl_CopyTexSubImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint xoffset,
                             GLint yoffset, GLint zoffset, GLint x, GLint y, GLsizei width,
                             GLsizei height) {
  // The framebuffer is flat, so one call fills the single slice at zoffset.
  copy_box(ctx, target, level, {3, {xoffset, yoffset, zoffset}, {width, height, 1}}, {x, y});
}
