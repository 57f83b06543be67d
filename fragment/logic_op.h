// The sixteen logic operations.
#pragma once

#include "velk/context.h"

void gl_LogicOp(gl_context* ctx, GLenum opcode);
