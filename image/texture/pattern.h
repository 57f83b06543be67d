// What a level shows when it was loaded without pixels.
#pragma once

#include "velk/texture.h"

// Tiles every slice with the word VELK, light on dark.
void fill_with_pattern(gl_texture_image& image);
