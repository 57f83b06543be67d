// Handing pending work to the device, and waiting for it.
#pragma once

#include "velk/context.h"

void gl_Finish(gl_context* ctx);
void gl_Flush(gl_context* ctx);
