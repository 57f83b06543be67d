// What a level shows when it was loaded without pixels.
#pragma once

#include "image/texture/level.h"

// Every slice is tiled with the word VELK, light on dark. Null when memory runs out.
owned<gl_texture_image> make_pattern_texture_image(GLint internal_format, texture_size size,
                                                   GLint border);
