/*
 * Carries out the commands that load, replace and read back texture levels. The client's pixels
 * arrive in two steps: an unpack function turns them into a gl_image, or gives null for arguments
 * that are bound to fail, and the command then checks the arguments again, reports the error and
 * stores the texels. Whole-level commands meet in gl_load_texture_level and sub-image commands in
 * load_sub_image; both judge a null image only after the arguments. A proxy target records sizes
 * but no texels. Driver hooks run last, when the new texels are in place.
 */
#include "image/texture/images.h"

#include <algorithm>

#include "image/pixels/layout.h"
#include "image/pixels/pack.h"
#include "image/pixels/unpack.h"
#include "image/texture/convert.h"
#include "image/texture/objects.h"
#include "image/texture/pattern.h"
#include "image/texture/targets.h"

namespace {

// ---- Whole levels ----

constexpr const char* IMAGE_COMMANDS[] = {"glTexImage1D", "glTexImage2D", "glTexImage3DEXT"};

// Unlike the sub-image commands, these do not take GL_BGR and GL_BGRA.
bool is_level_format(GLenum format) {
  if (format == GL_BGR || format == GL_BGRA) return false;
  return format == GL_COLOR_INDEX || gl_find_color_format(format);
}

// The border is taken off before the test: a width of 66 with border 1 leaves 64 and passes, while
// 65 leaves 63 and fails. A side that is nothing but border leaves 0, which is no power of two
// either.
argument_fault check_powers_of_two(const gl_teximage_request& request) {
  // The first index is the number of dimensions less one, the second the axis. The shorter rows
  // end in null texts, which are not reached because the loop stops at the request's dimensions.
  static constexpr const char* texts[3][3] = {
      {"width != 2^k + 2*border"},
      {"width != 2^k + 2*border", "height != 2^k + 2*border"},
      {"width != 2^k + 2*border)", "height != 2^k + 2*border)", "depth  != 2^k + 2*border)"}};
  for (GLuint axis = 0; axis < request.dimensions; ++axis) {
    if (!is_power_of_two_size(request.size[axis] - 2 * request.border)) {
      return {GL_INVALID_VALUE, texts[request.dimensions - 1][axis]};
    }
  }
  return {};
}

// does_not_fit has a meaning only together with a fault; a verdict without a fault is a request
// that can be loaded.
struct request_verdict {
  argument_fault fault;
  bool does_not_fit = false;  // the question that a proxy answers without an error
};

// The first failing check decides which error is reported. The level is tested before anything
// else, and the size range before the powers of two, so that an oversized side is marked as not
// fitting whether or not it is a power of two.
request_verdict check_tex_image_args(const gl_teximage_request& request) {
  if (!is_texture_level(request.level)) return {{GL_INVALID_VALUE, "level"}};
  if (base_format_of_internal(request.internal_format) == GL_NONE) {
    return {{GL_INVALID_VALUE, "internalFormat"}};
  }
  if (const auto fault = check_size_range(request.dimensions, request.size, request.border)) {
    return {fault, true};
  }
  if (const auto fault = check_powers_of_two(request)) return {fault};
  if (!is_level_format(request.format)) return {{GL_INVALID_ENUM, "format"}};
  if (gl_sizeof_type(request.type) <= 0) return {{GL_INVALID_ENUM, "type"}};
  return {};
}

// Writes to the proxy's level in place, which relies on a record already existing at each valid
// level. Nothing here touches the textures that are bound for drawing.
void answer_proxy(gl_context* ctx, const char* command, const gl_teximage_request& request) {
  const auto [fault, does_not_fit] = check_tex_image_args(request);
  if (fault && !does_not_fit) gl_argument_error(ctx, fault.code, command, fault.argument);
  // The fault may have been the level itself, and then there is no element to clear: the index
  // would lie outside the array.
  if (!is_texture_level(request.level)) return;

  gl_texture_image& level = *proxy_texture(ctx, request.target)->Image[request.level];
  // Cleared before the fault is looked at, so that a refused request leaves a width of 0 for the
  // client to query and no sizes from an earlier, successful one.
  level = {};
  if (fault) return;
  level.InternalFormat = request.internal_format;
  level.Border = request.border;
  level.Width = request.size[0];
  level.Height = request.size[1];
  level.Depth = request.size[2];
}

// Null when memory runs out, or already ran out while the image was unpacked.
owned<gl_texture_image> make_level(const gl_context* ctx, const gl_teximage_request& request,
                                   const gl_image* image) {
  if (!image) return nullptr;
  // A record without Data stands for null client pixels. The level is still allocated, at the size
  // in the request, and gets its texels from the pattern.
  if (image->Data) return image_to_texture(ctx, *image, request.internal_format, request.border);
  return make_pattern_texture_image(request.internal_format, request.size, request.border);
}

// ---- Parts of levels ----

constexpr const char* SUB_IMAGE_COMMANDS[] = {"glTexSubImage1D", "glTexSubImage2D",
                                              "glTexSubImage3DEXT"};

// Used both before the client's memory is read and when the command reports its errors, so the two
// steps agree on what is refused. GL_BITMAP paired with another format than GL_COLOR_INDEX is
// reported as a fault of the format, not of the type.
argument_fault check_sub_image_pixels(GLenum format, GLenum type) {
  if ((type == GL_BITMAP && format != GL_COLOR_INDEX) || gl_components_in_format(format) < 0 ||
      format == GL_STENCIL_INDEX || format == GL_DEPTH_COMPONENT) {
    return {GL_INVALID_ENUM, "format"};
  }
  if (gl_sizeof_type(type) <= 0) return {GL_INVALID_ENUM, "type"};
  return {};
}

// The image has the size of the box.
void store_sub_image(const gl_context* ctx, const gl_image& image, gl_texture_image& level,
                     const texel_box& box) {
  for (GLint slice = 0; slice < image.Depth; ++slice) {
    for (GLint row = 0; row < image.Height; ++row) {
      // The image numbers its rows through all slices: with 4 rows to a slice, row 1 of slice 2 is
      // row 2 * 4 + 1 = 9. The level's own row is found by box_row, which adds the offsets and the
      // border. Callers must have made sure that the box lies inside the level and that
      // can_store_rows accepts the image.
      store_row(ctx, image, slice * image.Height + row, pixel_transfer::on, level.Format,
                box_row(level, box, row, slice));
    }
  }
}

void load_sub_image(gl_context* ctx, GLenum target, GLint level, const texel_box& box,
                    GLenum format, GLenum type, const gl_image* image) {
  const char* command = SUB_IMAGE_COMMANDS[box.dimensions - 1];
  if (target != texture_target(box.dimensions)) {
    return gl_argument_error(ctx, GL_INVALID_ENUM, command, "target");
  }
  if (!is_texture_level(level)) return gl_argument_error(ctx, GL_INVALID_ENUM, command, "level");
  gl_texture_object* texture = bound_texture(ctx, target);
  gl_texture_image* destination = texture->Image[level].get();
  // A part can only replace texels of a level that was loaded before; the box is also measured
  // against that level's sizes, so this comes first.
  if (!destination) return gl_error(ctx, GL_INVALID_OPERATION, command);
  // The chain stops at the first refusal, so one command raises one error. A negative size can
  // slip through the box check, since it only moves the end back, and is caught by the next one.
  if (refused_for(ctx, command, check_box_inside(*destination, box)) ||
      refused_for(ctx, command, check_no_negative_size(box)) ||
      refused_for(ctx, command, check_sub_image_pixels(format, type))) {
    return;
  }

  // An empty box is no error. It has to be settled before the null test below, because the unpack
  // function gives null for a size of 0 and that would be taken for a lack of memory. Sides beyond
  // the dimensions are 1 and don't disturb the minimum.
  if (std::ranges::min(box.size) == 0) return;
  if (!image) return gl_error(ctx, GL_OUT_OF_MEMORY, command);
  if (!can_store_rows(*image, destination->Format)) {
    return gl_argument_error(ctx, GL_INVALID_ENUM, command, "format");
  }
  // Null client pixels leave the level as it is, so the driver has nothing to hear about.
  if (!image->Data) return;

  // Sizes and formats stay, so completeness and sampler need no new look.
  store_sub_image(ctx, *image, *destination, box);
  announce_new_texels(ctx, texture, level, box);
}

// ---- Reading back ----

// Of a 3D level, only the first slice.
void pack_level(gl_context* ctx, const gl_texture_image& image, GLenum format, GLenum type,
                void* pixels) {
  // An intensity reads back opaque, like a luminance.
  const GLenum stored = image.Format == GL_INTENSITY ? GL_LUMINANCE : image.Format;
  // Rows lie without gaps: 66 texels of GL_RGB take 198 bytes, so row 2 starts at byte 396.
  // Treating an intensity as a luminance keeps this right because both have one byte to a texel.
  const size_t row_bytes = size_t(image.Width) * texel_bytes_of_internal(stored);
  for (GLint row = 0; row < image.Height; ++row) {
    if (stored == GL_COLOR_INDEX) {
      gl_problem(ctx, "GL_COLOR_INDEX not implemented in gl_GetTexImage");
      continue;
    }
    GLubyte* destination = gl_pixel_addr_in_image(&ctx->Pack, pixels, image.Width, image.Height,
                                                  format, type, 0, row, 0);
    if (!destination) return gl_error(ctx, GL_OUT_OF_MEMORY, "glGetTexImage");
    // One row at a time passes through this array. It is wide enough because a level is at most
    // MAX_LEVEL_SIZE texels wide, border included.
    GLubyte rgba[MAX_LEVEL_SIZE][4];
    reformat_bytes(image.Width, stored, &image.Data[row * row_bytes], GL_RGBA,
                   reinterpret_cast<GLubyte*>(rgba), OPAQUE_WHITE);
    gl_pack_rgba_span(ctx, image.Width, rgba, format, type, destination);
  }
}

}  // namespace

owned<gl_image> gl_unpack_teximage(gl_context* ctx, const gl_teximage_request& request,
                                   const void* pixels) {
  // A failed check is not reported here; gl_load_texture_level repeats it and raises the error.
  // Stopping now keeps the sizes of a refused request from deciding how much client memory is
  // read.
  if (request.target != texture_target(request.dimensions) || check_tex_image_args(request).fault) {
    return nullptr;
  }
  const auto [width, height, depth] = request.size;
  return gl_unpack_image3D(ctx, width, height, depth, request.format, request.type, pixels);
}

owned<gl_image> gl_unpack_texsubimage(gl_context* ctx, GLsizei width, GLsizei height, GLenum format,
                                      GLenum type, const void* pixels) {
  return gl_unpack_texsubimage3D(ctx, width, height, 1, format, type, pixels);
}

owned<gl_image> gl_unpack_texsubimage3D(gl_context* ctx, GLsizei width, GLsizei height,
                                        GLsizei depth, GLenum format, GLenum type,
                                        const void* pixels) {
  const auto [shortest, longest] = std::minmax({width, height, depth});
  // The level and the offsets are unknown here, so only faults that no level could excuse are
  // sorted out. A side longer than MAX_LEVEL_SIZE fits in none, and one of 0 needs no pixels.
  if (shortest <= 0 || longest > MAX_LEVEL_SIZE || check_sub_image_pixels(format, type)) {
    return nullptr;
  }
  return gl_unpack_image3D(ctx, width, height, depth, format, type, pixels);
}

// The image is only read and stays the caller's. It may be null, which counts as a lack of memory
// once the arguments have passed; a proxy answer doesn't look at it.
void gl_load_texture_level(gl_context* ctx, const gl_teximage_request& request,
                           const gl_image* image) {
  const char* command = IMAGE_COMMANDS[request.dimensions - 1];
  if (refused_inside_begin_end(ctx, command)) return;
  // The proxy has to be split off before the target test, which would refuse it.
  if (request.target == proxy_target(request.dimensions)) {
    return answer_proxy(ctx, command, request);
  }
  if (request.target != texture_target(request.dimensions)) {
    return gl_argument_error(ctx, GL_INVALID_ENUM, command, "target");
  }
  if (refused_for(ctx, command, check_tex_image_args(request).fault)) return;

  // The old level stays until the new one is whole.
  owned<gl_texture_image> loaded = make_level(ctx, request, image);
  if (!loaded) return gl_error(ctx, GL_OUT_OF_MEMORY, command);
  gl_texture_object* texture = bound_texture(ctx, request.target);
  // The move frees the level that was there before, so pointers to it are no longer valid after
  // this line.
  texture->Image[request.level] = std::move(loaded);
  // Size or format may differ from the old level's, so completeness and sampler are worked out
  // anew at the next gl_update_texture_state.
  gl_mark_texture_dirty(ctx, texture);
  if (ctx->Driver.TexImage) {
    ctx->Driver.TexImage(ctx, request.target, texture, request.level, request.internal_format,
                         texture->Image[request.level].get());
  }
}

void gl_TexImage1D(gl_context* ctx, GLenum target, GLint level, GLint internal_format,
                   GLsizei width, GLint border, GLenum format, GLenum type, gl_image* image) {
  // Missing sides are passed as 1, not 0, so that products of the sides and loops over rows and
  // slices work for any number of dimensions.
  gl_load_texture_level(
      ctx, {1, target, level, internal_format, {width, 1, 1}, border, format, type}, image);
}

void gl_TexImage2D(gl_context* ctx, GLenum target, GLint level, GLint internal_format,
                   GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type,
                   gl_image* image) {
  gl_load_texture_level(
      ctx, {2, target, level, internal_format, {width, height, 1}, border, format, type}, image);
}

void gl_TexImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint internal_format,
                      GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format,
                      GLenum type, gl_image* image) {
  gl_load_texture_level(
      ctx, {3, target, level, internal_format, {width, height, depth}, border, format, type},
      image);
}

void gl_TexSubImage1D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLsizei width,
                      GLenum format, GLenum type, gl_image* image) {
  load_sub_image(ctx, target, level, {1, {xoffset, 0, 0}, {width, 1, 1}}, format, type, image);
}

void gl_TexSubImage2D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset,
                      GLsizei width, GLsizei height, GLenum format, GLenum type, gl_image* image) {
  const texel_box box = {2, {xoffset, yoffset, 0}, {width, height, 1}};
  load_sub_image(ctx, target, level, box, format, type, image);
}

void gl_TexSubImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset,
                         GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format,
                         GLenum type, gl_image* image) {
  const texel_box box = {3, {xoffset, yoffset, zoffset}, {width, height, depth}};
  load_sub_image(ctx, target, level, box, format, type, image);
}

void gl_GetTexImage(gl_context* ctx, GLenum target, GLint level, GLenum format, GLenum type,
                    void* pixels) {
  if (refused_inside_begin_end(ctx, "glGetTexImage")) return;
  if (!is_texture_level(level)) return gl_error(ctx, GL_INVALID_VALUE, "glGetTexImage(level)");
  if (gl_sizeof_type(type) <= 0) return gl_error(ctx, GL_INVALID_ENUM, "glGetTexImage(type)");
  if (!gl_find_color_format(format)) return gl_error(ctx, GL_INVALID_ENUM, "glGetTexImage(format)");
  if (!pixels) return;
  const gl_texture_object* texture = bound_texture(ctx, target);
  // This is also the test of the target: one without a bound texture gives null.
  if (!texture) return gl_error(ctx, GL_INVALID_ENUM, "glGetTexImage(target)");
  // A level that was never loaded raises no error and leaves the client's memory untouched.
  if (texture->Image[level]) pack_level(ctx, *texture->Image[level], format, type, pixels);
}
