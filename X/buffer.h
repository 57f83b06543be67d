// The life of buffers: making, finding, destroying and collecting them.
#pragma once

#include "X/records.h"

// The newest other buffer on the same colormap, or null.
const xvelk_buffer* find_colormap_sharer(const xvelk_buffer& buffer);

void destroy_buffers_on(const Display* display);

// Follows the drawable to its present size. One that has vanished keeps its last.
void update_buffer_size(xvelk_buffer& buffer);
