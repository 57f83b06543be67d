// The raster position.
#pragma once

#include "velk/context.h"

// Sets the raster position from object coordinates, or directly in window coordinates.
void gl_RasterPos4f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
void gl_WindowPos4fVELK(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
