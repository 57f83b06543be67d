// Pixel transfer: the stages that glPixelTransfer and glPixelMap control, applied to a row.
#pragma once

#include "velk/context.h"

// A row of colours with one array per gl_channel.
using gl_color_planes = GLfloat[4][MAX_WIDTH];

inline bool shifts_or_offsets_indexes(const gl_pixel_attrib& pixel) {
  return pixel.IndexShift != 0 || pixel.IndexOffset != 0;
}

inline bool transfers_colors(const gl_pixel_attrib& pixel) {
  return pixel.ScaleOrBiasRGBA || pixel.MapColorFlag;
}

inline bool transfers_depths(const gl_pixel_attrib& pixel) {
  return pixel.DepthScale != 1 || pixel.DepthBias != 0;
}

// ---- All the stages of one kind of value that are switched on, in order and in place ----
// Scaled values are clamped, and NaN gives 0.

void gl_transfer_colors(const gl_context* ctx, GLuint n, gl_color_planes& colors);
void gl_transfer_rgba(const gl_context* ctx, GLuint n, GLubyte rgba[][4]);
void gl_transfer_stencil(const gl_context* ctx, GLuint n, GLubyte stencil[]);
void gl_transfer_depths(const gl_context* ctx, GLuint n, GLfloat depth[]);

// For indexes that stay indexes. Those that become colours pass gl_shift_and_offset_ci alone.
void gl_transfer_indexes(const gl_context* ctx, GLuint n, GLuint index[]);

// ---- Single stages, for indexes that become colours ----

// A shift by 32 bits or more leaves only the offset. Sums wrap.
void gl_shift_and_offset_ci(const gl_context* ctx, GLuint n, GLuint index[]);

// An index that becomes a colour passes these whatever GL_MAP_COLOR says.
void gl_map_ci_to_rgba(const gl_context* ctx, GLuint n, const GLuint index[], GLubyte rgba[][4]);
void gl_map_ci8_to_rgba(const gl_context* ctx, GLuint n, const GLubyte index[], GLubyte rgba[][4]);
void gl_map_ci_to_color(const gl_context* ctx, GLuint n, const GLuint index[], GLfloat red[],
                        GLfloat green[], GLfloat blue[], GLfloat alpha[]);
