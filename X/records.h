// The three records behind the handles of xvelk.h.
#pragma once

#include <GL/xvelk.h>

#include <array>
#include <cstdint>
#include <optional>

#include "X/dither.h"
#include "X/xlib.h"
#include "velk/context.h"

// How a colour becomes an X pixel. The rules are in pixel_formats.h; VELK_INFO prints the codes.
enum xvelk_pixel_format {
  PIXFMT_NONE,  // the visual cannot be rendered to
  PIXFMT_INDEX,
  PIXFMT_TRUECOLOR,
  PIXFMT_TRUEDITHER,
  PIXFMT_8A8B8G8R,
  PIXFMT_8R8G8B,
  PIXFMT_5R6G5B,
  PIXFMT_DITHER,
  PIXFMT_LOOKUP,
  PIXFMT_HPCR,
  PIXFMT_1BIT,
  PIXFMT_GRAYSCALE
};

// The components are bytes, held wide because every use computes with them.
struct xvelk_color {
  GLuint r, g, b, a;
};

inline constexpr int FIELD_SCALE_SHIFT = 16;

// One field of a true-colour pixel.
struct xvelk_channel {
  uint32_t mask;
  int shift;
  int dropped_bits;        // of a byte, to fit the field
  uint32_t field_to_byte;  // times this, shifted down by FIELD_SCALE_SHIFT; without gamma
  uint32_t to_pixel[256];
  // Under the ordered dither: the gamma-corrected byte times dither_scale, and the bias of each
  // cell (dither.h).
  uint32_t scaled[256];
  dither_biases biases;
};

struct xvelk_visual {
  ::gl_visual* gl_visual;  // owned
  Display* display;        // null once it has been closed, and `visinfo.visual` with it
  XVisualInfo visinfo;
  GLint level;
  bool prefer_ximage;
  xvelk_pixel_format dithered_pf, undithered_pf;

  // By channel: red, green, blue.
  GLfloat gamma[3];
  xvelk_channel channels[3];
  GLshort hpcr_tables[3][256];

  bool hpcr_clear_enabled;  // clears paint the dither pattern of their colour
  uint32_t mono_black;      // the pixel of a dark colour at depth 1
  xvelk_visual* next;
};

// The colours that the buffers on one colormap have between them.
struct xvelk_palette {
  bool filled;
  uint32_t color_table[768];  // by cell of the colour cube, or by r + g + b on a gray ramp
  std::array<GLubyte, 3> color_of_pixel[65536];
  int num_alloced;
  unsigned long alloced_pixels[256];
};

enum xvelk_back_kind { BACK_NONE, BACK_SERVER_PIXMAP, BACK_CLIENT_IMAGE };

struct xvelk_buffer {
  gl_framebuffer* gl_buffer;  // owned
  xvelk_visual* xv_visual;    // the application may destroy it just before the buffer
  Display* display;
  bool is_pixmap;
  bool made_current;
  GLint width, height;  // as last queried

  Window root;  // names the screen for new pixmaps: unlike the drawable, it cannot vanish
  Drawable front_drawable;
  xvelk_back_kind back_kind;
  Pixmap back_pixmap;  // both are empty when the back buffer could not be had
  owned_image back_image;
  bool back_selected;
  Drawable draw_target;  // None: drawing goes into back_image

  GC mono_gc;     // its foreground is the current context's mono_pixel
  GC pixel_gc;    // its foreground is set by whoever draws with it
  GC stipple_gc;  // likewise, but it fills through the polygon stipple
  GC clear_gc;    // paints the clear colour, and knows no logic op
  GC copy_gc;     // knows neither logic op nor write mask
  unsigned long plane_mask = AllPlanes;
  int gc_function = GXcopy;
  std::optional<std::array<GLuint, 32>> stipple_rows;  // those of stipple_gc, top row first
  Pixmap hpcr_clear_pixmap;  // the tile of clear_gc, made when first needed

  owned_image row_image;  // MAX_WIDTH x 1: a span on its way to the server
  Colormap colormap;
  xvelk_palette palette;
  xvelk_buffer* next;
};

struct xvelk_context {
  gl_context* gl_ctx;  // owned
  xvelk_visual* xv_visual;
  xvelk_buffer* xv_buffer;          // the last one bound, until it is destroyed
  xvelk_pixel_format pixel_format;  // the visual's dithered or undithered one

  // In colour-index mode the pixels are the indexes.
  xvelk_color mono_color;
  uint32_t mono_pixel;
  xvelk_color clear_color;
  uint32_t clear_pixel;
  GLubyte hpcr_clear_pattern[2][16];
  xvelk_context* next;
};

inline xvelk_context& x_context(const gl_context* ctx) {
  return *static_cast<xvelk_context*>(ctx->DriverCtx);
}

// The core calls the driver only for the current context, which always has a buffer.
inline xvelk_buffer& x_buffer(const gl_context* ctx) { return *x_context(ctx).xv_buffer; }

inline bool draws_into_image(const xvelk_buffer& buffer) { return buffer.draw_target == None; }

// GL rows count from the bottom, X rows from the top.
inline GLint x_row(const xvelk_buffer& buffer, GLint y) { return buffer.height - 1 - y; }

inline bool is_true_color(int x_class) { return x_class == TrueColor || x_class == DirectColor; }
