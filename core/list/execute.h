// Replaying a display list.
#pragma once

#include "velk/context.h"

// Does nothing for a name that is no list, or when MAX_LIST_NESTING lists are running already.
void execute_list(gl_context* ctx, GLuint name);
