// One mipmap level, and the boxes of texels that commands address in it.
#pragma once

#include <array>
#include <bit>

#include "image/texture/command_error.h"
#include "image/texture/formats.h"
#include "velk/context.h"

inline constexpr GLint MAX_LEVEL_SIZE = MAX_TEXTURE_SIZE + 2;  // with a border
static_assert(MAX_LEVEL_SIZE <= MAX_WIDTH, "a row of texels must fit the work arrays");

// Width, height and depth; 1 beyond the texture's dimensions.
using texture_size = std::array<GLsizei, 3>;

inline bool is_power_of_two_size(GLsizei n) { return n > 0 && std::has_single_bit(GLuint(n)); }

// A level of zeros, or null when memory runs out. The arguments have been checked.
owned<gl_texture_image> gl_alloc_texture_image(GLint internal_format, texture_size size,
                                               GLint border);

// Whether the border is 0 or 1 and no side too long or shorter than its border.
argument_fault check_size_range(GLuint dimensions, texture_size size, GLint border);

struct texel_box {
  GLuint dimensions;
  std::array<GLint, 3> offset;  // from the first texel inside the border; 0 beyond the dimensions
  texture_size size;
};

argument_fault check_no_negative_size(const texel_box& box);
argument_fault check_box_inside(const gl_texture_image& image, const texel_box& box);

// The first texel of a row of a box that lies inside the level.
GLubyte* box_row(const gl_texture_image& image, const texel_box& box, GLint row, GLint slice = 0);

// Tells the driver that the texels of a box in the texture's level have been replaced.
void announce_new_texels(gl_context* ctx, gl_texture_object* texture, GLint level,
                         const texel_box& box);
