// Fills the core's driver table for the context's pixel format and the buffer's target.
#pragma once

#include "X/records.h"

VELK_EXPORT void xvelk_update_state(gl_context* ctx);

// Carries the drawing colour or index over to a newly bound buffer, whose palette may differ.
void reload_mono_pixel(gl_context* ctx);
