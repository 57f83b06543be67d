/*
 * Allocates texture levels, checks sizes and boxes against them, and finds the texels of a box in
 * memory. Stored sizes include the border, while box offsets count from the first texel inside it,
 * so the checks and box_row each convert by adding or subtracting the border. Callers run the
 * checks first: the allocation and the addressing test no ranges themselves.
 */
#include "image/texture/level.h"

#include <algorithm>
#include <bit>

#include "image/texture/targets.h"

namespace {

constexpr const char* SIZE_NAMES[] = {"width", "height", "depth"};

// The number of trailing zero bits is the logarithm only for a true power of two: 64 gives 6.
GLint power_of_two_log(GLsizei power) { return std::countr_zero(GLuint(power)); }

}  // namespace

owned<gl_texture_image> gl_alloc_texture_image(GLint internal_format, texture_size size,
                                               GLint border) {
  auto image = make_record<gl_texture_image>();
  if (!image) return nullptr;
  const auto [width, height, depth] = size;
  image->Format = base_format_of_internal(internal_format);
  const size_t texels = size_t(width) * height * depth;
  // A level of 66 by 66 GL_RGB texels takes 4356 * 3 + 3 = 13071 bytes. The product starts with a
  // size_t so that it isn't worked out in the narrower GLsizei.
  image->Data = make_array<GLubyte>(texels * layout_of(image->Format).components + TEXEL_SLACK);
  if (!image->Data) return nullptr;

  // A side of 1 has no border: either there is none, or the texture lacks that dimension.
  const auto inner = [border](GLsizei side) { return side == 1 ? 1 : side - 2 * border; };
  image->InternalFormat = internal_format;
  image->Border = border;
  image->Width = width;
  image->Height = height;
  image->Depth = depth;
  image->InnerWidth = inner(width);
  image->InnerHeight = inner(height);
  image->InnerDepth = inner(depth);
  image->WidthLog2 = power_of_two_log(image->InnerWidth);
  image->HeightLog2 = power_of_two_log(image->InnerHeight);
  image->DepthLog2 = power_of_two_log(image->InnerDepth);
  image->MaxLog2 = std::max(image->WidthLog2, image->HeightLog2);
  return image;
}

argument_fault check_size_range(GLuint dimensions, texture_size size, GLint border) {
  if (border != 0 && border != 1) return {GL_INVALID_VALUE, "border"};
  for (GLuint axis = 0; axis < dimensions; ++axis) {
    // Without a border a side of 0 passes here; for whole levels the test for powers of two
    // refuses it.
    if (size[axis] < 2 * border || size[axis] > MAX_LEVEL_SIZE) {
      return {GL_INVALID_VALUE, SIZE_NAMES[axis]};
    }
  }
  return {};
}

argument_fault check_no_negative_size(const texel_box& box) {
  for (GLuint axis = 0; axis < box.dimensions; ++axis) {
    if (box.size[axis] < 0) return {GL_INVALID_VALUE, SIZE_NAMES[axis]};
  }
  return {};
}

// With border 1 a width of 66 allows offsets from -1 and ends up to 65, so a box at -1 that is 66
// wide just fits. All starts are tested before the first end.
argument_fault check_box_inside(const gl_texture_image& image, const texel_box& box) {
  static constexpr const char* starts[] = {"xoffset", "yoffset", "zoffset"};
  static constexpr const char* ends[] = {"xoffset+width", "yoffset+height", "zoffset+depth"};
  const texture_size size = {image.Width, image.Height, image.Depth};
  for (GLuint axis = 0; axis < box.dimensions; ++axis) {
    if (box.offset[axis] < -image.Border) return {GL_INVALID_VALUE, starts[axis]};
  }
  for (GLuint axis = 0; axis < box.dimensions; ++axis) {
    // Offset and size come from the client, and their sum could overflow a GLint.
    if (int64_t(box.offset[axis]) + box.size[axis] > size[axis] - image.Border) {
      return {GL_INVALID_VALUE, ends[axis]};
    }
  }
  return {};
}

GLubyte* box_row(const gl_texture_image& image, const texel_box& box, GLint row, GLint slice) {
  std::array<size_t, 3> at = {0, size_t(row), size_t(slice)};
  // Only the texture's own dimensions have a border to skip. In a 66 by 66 level with border 1,
  // the box texel at offset 0, 0 becomes 1, 1 and so number 1 * 66 + 1 = 67.
  for (GLuint axis = 0; axis < box.dimensions; ++axis) at[axis] += box.offset[axis] + image.Border;
  const size_t number = (at[2] * image.Height + at[1]) * image.Width + at[0];
  return image.Data.get() + number * texel_bytes_of_internal(image.Format);
}

void announce_new_texels(gl_context* ctx, gl_texture_object* texture, GLint level,
                         const texel_box& box) {
  const GLenum target = texture_target(box.dimensions);
  const gl_texture_image* image = texture->Image[level].get();
  // The hook for a part of a level has no third dimension.
  if (ctx->Driver.TexSubImage && box.dimensions < 3) {
    ctx->Driver.TexSubImage(ctx, target, texture, level, box.offset[0], box.offset[1], box.size[0],
                            box.size[1], image->InternalFormat, image);
  } else if (ctx->Driver.TexImage) {
    // Without a usable hook for parts the whole level is handed over again, which is why the
    // texels must be stored before this call.
    ctx->Driver.TexImage(ctx, target, texture, level, image->InternalFormat, image);
  }
}
