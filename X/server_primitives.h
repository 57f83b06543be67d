// Points, flat lines and flat triangles that the X server draws, by its own rules.
#pragma once

#include "X/records.h"

void pixmap_points(gl_context* ctx, GLuint first, GLuint last);

// Gives the graphics contexts the line width, for flat_pixmap_line.
void setup_line_gc(gl_context* ctx);
void flat_pixmap_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv);

// A polygon stipple needs xvelk_setup_polygon_stipple first.
VELK_EXPORT void flat_pixmap_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
