// The scissor test.
#pragma once

#include "fragment/positions.h"
#include "velk/context.h"

void gl_Scissor(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height);

// The pixels that may change. Never more than the window, even while the clip box is waiting for
// validation after a resize.
inline pixel_box scissored_window(const gl_context* ctx) {
  const gl_framebuffer& buffer = *ctx->Buffer;
  const pixel_box window = window_box(buffer);
  if (!ctx->Scissor.Enabled) return window;
  return {buffer.Xmin, std::min(buffer.Xmax, window.Xmax), buffer.Ymin,
          std::min(buffer.Ymax, window.Ymax)};
}

// Cuts a span to the window and the scissor box, and returns what is left of it.
inline clipped_span cut_to_scissored_window(const gl_context* ctx, GLuint n, GLint x, GLint y) {
  return clip_span(scissored_window(ctx), n, x, y);
}

// Masks off the fragments outside the window or the scissor box. Always returns 1.
VELK_EXPORT GLuint gl_scissor_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                                     GLubyte mask[]);
