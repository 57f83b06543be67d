// The GLX visuals of the process: an XVelk visual for each pairing of an X visual with a set of
// buffers. They are never destroyed, because contexts may outlive even their display.
#pragma once

#include "X/glx/request.h"
#include "X/records.h"

// For glXChooseVisual. From now on the address `info` stands for the result. Null on failure.
xvelk_visual* find_or_make_glx_visual(Display* display, XVisualInfo* info,
                                      const glx_buffers& buffers);

// What the application means by `info`: the visual that was chosen with that address, else the
// oldest one of that X visual, else a new one with default buffers. Null when there can be none.
xvelk_visual* glx_visual_of(Display* display, XVisualInfo* info);
