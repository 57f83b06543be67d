// The colours that RGBA mode needs on a colormap visual: a gray ramp or a colour cube.
#pragma once

#include "X/records.h"

// Fills the buffer's palette, if the visual needs one and it has none. `sharer` is another buffer
// on the colormap, or null. False without a live colormap, or when memory runs out.
[[nodiscard]] bool setup_palette(xvelk_buffer& buffer, const xvelk_visual& visual,
                                 const xvelk_buffer* sharer);

// Gives the colours back. Only for the last buffer on the colormap.
void free_palette(xvelk_buffer& buffer);
