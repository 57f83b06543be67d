// The functions that a texture object samples with, and the choice among them.
#pragma once

#include "velk/texture.h"

// Sets SampleFunc and MinMagThreshold. Complete must be up to date.
void gl_set_texture_sampler(gl_texture_object* texture);
