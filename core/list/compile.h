// Recording commands into the open display list.
#pragma once

#include "velk/context.h"

// Fills the slots of the commands that a list records. The others keep what they hold.
void gl_init_save_functions(gl_api_table* table);
