// Which X visual of the normal planes serves a request.
#pragma once

#include "X/glx/request.h"
#include "X/glx/x_visuals.h"

// Null when there is none. VELK_RGB_VISUAL and VELK_CI_VISUAL overrule the request.
x_owned<XVisualInfo> pick_x_visual(Display* display, int screen, const glx_request& request);
