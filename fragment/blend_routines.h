// The arithmetic of blending: five integer routines for common cases, and the general one.
#pragma once

#include "velk/context.h"

bool is_blend_source_factor(GLenum factor);
bool is_blend_dest_factor(GLenum factor);

// The integer routines divide by 256 and the general one by 255, so the choice shows in the picture
// and none may stand in for another.
gl_blend_func choose_blend_routine(const gl_color_attrib& color);
