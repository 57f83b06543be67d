// Overlay and underlay visuals, as the root window's SERVER_OVERLAY_VISUALS property lists them.
#pragma once

#include "X/glx/request.h"
#include "X/glx/x_visuals.h"

inline constexpr int NO_TRANSPARENT_VALUE = -1;

// The deepest visual that the request allows at its level, or null.
x_owned<XVisualInfo> pick_overlay_visual(Display* display, int screen, const glx_request& request);

// 0 for a visual that is not listed.
int overlay_level_of(Display* display, const XVisualInfo& info);

int overlay_transparent_value(Display* display, const XVisualInfo& info);
