// The nearest and the linear filter on one level, and the blend between two levels. Each writes
// its colours in whole groups.
#pragma once

#include "image/texture/sampling/batch.h"
#include "velk/texture.h"

using level_filter = void(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                          const texture_coords& coords, packed_color color[]);

// Defined for 1, 2 and 3 dimensions.
template <int Dimensions>
void filter_nearest(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                    const texture_coords& coords, packed_color color[]);
template <int Dimensions>
void filter_linear(const gl_texture_object& texture, const gl_texture_image& image, GLuint n,
                   const texture_coords& coords, packed_color color[]);

// For the commonest textures: 2D, repeating and without a border. Negative coordinates are
// truncated towards zero, so they land one texel further than under the general rule.
level_filter filter_nearest_repeat;

// Moves each colour towards the coarser level's by a fraction in [0, 1), truncating.
void blend_levels(GLuint n, const GLfloat fraction[], const packed_color coarser[],
                  packed_color color[]);
