// The back buffer, a client image or a server pixmap: making it, drawing into it, showing it.
#pragma once

#include "X/records.h"

// Makes it anew at the buffer's size, with undefined contents. Without it, all drawing goes to the
// front.
VELK_EXPORT void xvelk_alloc_back_buffer(xvelk_buffer* buffer);

void free_back_buffer(xvelk_buffer& buffer);

// Points draw_target at the front or the back.
void select_side(xvelk_buffer& buffer, bool back);
