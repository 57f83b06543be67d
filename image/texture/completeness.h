// Whether a texture object has the levels that its filters need.
#pragma once

#include "velk/texture.h"

// Sets Complete, MaxLog2 and MaxLambda. A complete object has texels in its base level and, under
// a mipmap filter, in the MaxLambda levels after it. The samplers rely on that without checking.
void gl_test_texture_object_completeness(gl_texture_object* texture);
