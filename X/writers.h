// The ten span and pixel writers of the driver table.
#pragma once

#include "X/records.h"

// For the context's pixel format and the buffer's target. False when it has no pixel format.
[[nodiscard]] bool install_writers(gl_context* ctx);
