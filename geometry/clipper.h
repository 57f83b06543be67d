// Cutting lines and polygons to the user's planes and the view volume.
#pragma once

#include "velk/context.h"

// Both take slots of the vertex buffer and replace them by those of what remains. The vertices
// that they make lie from slot VB_BATCH up, complete with window coordinates, until the next call.

// Returns whether anything remains.
bool clip_line(gl_context* ctx, GLuint* va, GLuint* vb);

// Returns the new length of the list, or 0. A concave polygon that needs more new vertices than
// the buffer has slots for gives 0 as well.
GLuint clip_polygon(gl_context* ctx, GLuint n, GLuint list[VB_SIZE]);
