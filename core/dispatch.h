// Filling the dispatch tables of a context.
#pragma once

#include "velk/context.h"

// Fills Exec and Save.
void gl_init_api_function_pointers(gl_context* ctx);

// Puts a copy of the table in use; null stands for the context's immediate table.
VELK_EXPORT void gl_set_api_table(gl_context* ctx, const gl_api_table* table);
