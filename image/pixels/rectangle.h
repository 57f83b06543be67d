// What drawing, reading and copying share: rectangles, their clipping, and the raster position.
#pragma once

#include "velk/box.h"
#include "velk/context.h"

// As the application gives it: anywhere, and of any size. What is cut to the window is a pixel_box.
struct pixel_rect {
  GLint x, y, width, height;

  bool empty() const { return width <= 0 || height <= 0; }
};

// The columns and rows of `rect` that lie in `bounds`, counted from the corner of `rect`. All zero
// when there are none. `rect` may lie anywhere.
pixel_rect part_inside(const pixel_rect& rect, const pixel_box& bounds);

// The same for the zoomed writers, which clip for themselves: all of `rect` but the rows whose
// numbers would overflow.
pixel_rect part_to_zoom(const pixel_rect& rect);

// Where an unzoomed image lands. Empty when the raster position is not a number.
pixel_rect rect_at_raster_position(const gl_context* ctx, GLsizei width, GLsizei height);

GLushort raster_depth(const gl_current_attrib& current);

inline bool is_zoomed(const gl_context* ctx) {
  return ctx->Pixel.ZoomX != 1 || ctx->Pixel.ZoomY != 1;
}

// Whether rows may go straight to the driver, given that the caller has seen to the RasterMask
// bits in `handled`. Pixel rectangles are fogged even when RASTER_FOG is clear.
inline bool needs_no_fragment_operations(const gl_context* ctx, GLuint handled = 0) {
  return !(ctx->RasterMask & ~handled) && !ctx->Fog.Enabled;
}

// Appends the token and the raster position, with the current colour, to the feedback buffer.
void feed_back_rectangle(gl_context* ctx, GLenum token, const GLfloat texcoord[4]);
