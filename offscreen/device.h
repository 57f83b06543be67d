// The functions through which the core reaches the caller's image.
#pragma once

#include "offscreen/context.h"

// The layout of one of the six formats; null for any other name.
const osvelk_format* osvelk_find_format(GLenum name);

// Fills the driver table for the format of the context.
void osvelk_install_device(gl_context* ctx);
