// The texture environment: how a sampled colour changes a fragment's own. Its caller,
// gl_texture_pixels, is declared in velk/upcalls.h.
#pragma once

#include "image/texture/sampling/batch.h"
#include "velk/texture.h"

// Reads `texel` in whole groups, and heeds only the channels that the base format has.
void apply_texture(const gl_texture_unit& unit, GLenum format, GLuint n, const packed_color texel[],
                   GLubyte rgba[][4]);
