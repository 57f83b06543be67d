// glDrawPixels, from an unpacked image.
#pragma once

#include "velk/context.h"

void gl_DrawPixels(gl_context* ctx, gl_image* image);
