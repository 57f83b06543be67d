// The display lists and texture objects that the contexts of a share group hold in common.
#pragma once

#include "velk/context.h"

// With no list, the default texture objects, and a count of 0. Null when memory runs out.
gl_shared_state* make_shared_state();

// Drops one reference. The last one takes all lists and texture objects with it.
void release_shared_state(gl_shared_state* shared);
