// The off-screen driver's record: the caller's image, and the core records that draw into it.
#pragma once

#include "velk/color.h"
#include "velk/context.h"

// How the pixels of one format lie in memory.
struct osvelk_format {
  GLenum name;
  GLint bytes_per_pixel;
  // The byte of a pixel that holds each channel.
  GLint red_offset, green_offset, blue_offset, alpha_offset;
};

struct osvelk_context {
  gl_context* gl_ctx;
  ::gl_visual* gl_visual;
  gl_framebuffer* gl_buffer;

  osvelk_format format;
  GLubyte* image;  // the caller's
  GLint width, height;
  GLint row_length;       // in use, in pixels
  GLint user_row_length;  // 0 stands for the width
  bool bottom_up = true;
  GLubyte* row_address[MAX_HEIGHT];  // by window row; filled below `height`

  // A pixel word, or a colour index.
  GLuint mono_pixel, clear_pixel;

  GLubyte* pixel_at(GLint x, GLint y) const { return row_address[y] + x * format.bytes_per_pixel; }
};

inline osvelk_context& offscreen(const gl_context* ctx) {
  return *static_cast<osvelk_context*>(ctx->DriverCtx);
}

// A pixel word is the bytes of a pixel, read as one integer.
constexpr GLuint pack_pixel_word(const osvelk_format& format, GLuint r, GLuint g, GLuint b,
                                 GLuint a) {
  return r << shift_of_byte(format.red_offset) | g << shift_of_byte(format.green_offset) |
         b << shift_of_byte(format.blue_offset) | a << shift_of_byte(format.alpha_offset);
}
