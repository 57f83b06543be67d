// A row of an unpacked image as RGBA bytes. Exported, but used by no command.
#pragma once

#include "velk/context.h"

// For GL_RED and GL_RGB images with components in [0, 1]. What the format lacks becomes 0, alpha
// too. Despite the name, no pixel transfer is applied.
VELK_EXPORT void gl_scale_bias_map_image_data(const gl_context* ctx, const gl_image* image,
                                              GLint row, GLubyte result[][4]);
