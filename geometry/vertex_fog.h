// Fogging the colours of vertices, for the rasterizers to interpolate.
#pragma once

#include "velk/context.h"

// Fogs slots start to end - 1, on each side that the primitive can show.
void fog_vertex_colors(gl_context* ctx, GLuint start, GLuint end);
