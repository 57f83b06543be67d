// One small policy per RGBA pixel format, which every writer, reader and rasterizer goes through:
//
//   pixel(color, x, row)  the X pixel of a colour; only a format that DITHERS reads the position
//   color(pixel)          the way back
//   DIRECT_BITS           the pixel sizes, or-ed together, that get loops of their own
#pragma once

#include "X/dither.h"
#include "X/records.h"
#include "velk/color.h"

inline xvelk_color to_color(const GLubyte (&rgba)[4]) {
  // One load and three shifts vectorise far better than four loads.
  const auto word = load<uint32_t>(rgba);
  const auto channel = [word](int c) { return word >> shift_of_byte(c) & 0xFF; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

// ---- True colour ----

class truecolor_format {
 public:
  static constexpr bool DITHERS = false;
  static constexpr int DIRECT_BITS = 8 | 16 | 32;

  explicit truecolor_format(const xvelk_context& context)
      : channels_(context.xv_visual->channels) {}

  uint32_t pixel(xvelk_color c, GLint, GLint) const {
    return channels_[0].to_pixel[c.r] | channels_[1].to_pixel[c.g] | channels_[2].to_pixel[c.b];
  }

  xvelk_color color(uint32_t pixel) const {
    const auto field = [&](const xvelk_channel& channel) -> GLuint {
      return ((pixel & channel.mask) >> channel.shift) * channel.field_to_byte >> FIELD_SCALE_SHIFT;
    };
    return {field(channels_[0]), field(channels_[1]), field(channels_[2]), 255};
  }

 protected:
  const xvelk_channel* channels_;
};

class truedither_format : public truecolor_format {
 public:
  static constexpr bool DITHERS = true;
  static constexpr int DIRECT_BITS = 8 | 16;

  using truecolor_format::truecolor_format;

  uint32_t pixel(xvelk_color c, GLint x, GLint row) const {
    const int cell = dither_cell(x, row);
    const auto field = [&](const xvelk_channel& channel, GLuint value) {
      return dithered_level(channel.scaled[value], channel.biases.of_cell[cell]) << channel.shift;
    };
    return field(channels_[0], c.r) | field(channels_[1], c.g) | field(channels_[2], c.b);
  }
};

struct rgb565_format : truecolor_format {
  static constexpr int DIRECT_BITS = 16;

  using truecolor_format::truecolor_format;

  static uint32_t pixel(xvelk_color c, GLint, GLint) {
    return (c.r & 0xF8) << 8 | (c.g & 0xFC) << 3 | c.b >> 3;
  }
};

struct abgr8888_format {
  static constexpr bool DITHERS = false;
  static constexpr int DIRECT_BITS = 32;

  explicit abgr8888_format(const xvelk_context&) {}

  static uint32_t pixel(xvelk_color c, GLint, GLint) {
    return c.a << 24 | c.b << 16 | c.g << 8 | c.r;
  }
  static xvelk_color color(uint32_t p) {
    return {p & 0xFF, p >> 8 & 0xFF, p >> 16 & 0xFF, p >> 24};
  }
};

struct rgb888_format {
  static constexpr bool DITHERS = false;
  static constexpr int DIRECT_BITS = 32;

  explicit rgb888_format(const xvelk_context&) {}

  static uint32_t pixel(xvelk_color c, GLint, GLint) { return c.r << 16 | c.g << 8 | c.b; }
  static xvelk_color color(uint32_t p) { return {p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF, 255}; }
};

// HP colour recovery: 3, 3 and 2 bits.
class hpcr_format {
 public:
  static constexpr bool DITHERS = true;
  static constexpr int DIRECT_BITS = 8;

  explicit hpcr_format(const xvelk_context& context) : ramps_(context.xv_visual->hpcr_tables) {}

  uint32_t pixel(xvelk_color c, GLint x, GLint row) const {
    const auto level = [&](int channel, GLuint value) -> uint32_t {
      return ramps_[channel][value] + HPCR_DITHER[channel][row & 1][x & 15];
    };
    return (level(0, c.r) & 0xE0) | (level(1, c.g) & 0xE0) >> 3 | level(2, c.b) >> 6;
  }

  static xvelk_color color(uint32_t p) { return {p & 0xE0, (p & 0x1C) << 3, (p & 0x03) << 6, 255}; }

 private:
  const GLshort (*ramps_)[256];
};

// ---- Colormaps ----

// The levels of red, green and blue in the colour cube.
inline constexpr GLuint CUBE_REDS = 5, CUBE_GREENS = 9, CUBE_BLUES = 5;

// Word is GLuint, or a vector of them.
template <class Word>
[[gnu::always_inline]] constexpr Word cube_cell(Word red, Word green, Word blue) {
  return green << 6 | blue << 3 | red;
}

// Red and blue have as many levels, and so the same biases.
static_assert(CUBE_REDS == CUBE_BLUES);
inline constexpr dither_biases CUBE_RED_BLUE_BIASES = dither_biases_of(CUBE_REDS - 1),
                               CUBE_GREEN_BIASES = dither_biases_of(CUBE_GREENS - 1);

// Each bias is that of the pixel's cell, for the channel's number of levels.
template <class Word>
[[gnu::always_inline]] constexpr Word dithered_cube_cell_of(Word r, Word g, Word b,
                                                            Word red_blue_bias, Word green_bias) {
  return cube_cell(dithered_level(r * dither_scale(CUBE_REDS - 1), red_blue_bias),
                   dithered_level(g * dither_scale(CUBE_GREENS - 1), green_bias),
                   dithered_level(b * dither_scale(CUBE_BLUES - 1), red_blue_bias));
}

// Undithered, the cube takes each value to the highest level whose colour, as a pixel reads back,
// it reaches, as the dither does in cell 0, whose offset is the smallest: reading and writing back
// loses nothing, and a value below a level's colour still takes the level under. With 4 and 8
// steps a level's colour is one below a multiple of 64 or 32, so a shift finds the level.
template <class Word>
[[gnu::always_inline]] constexpr Word cube_cell_of(Word r, Word g, Word b) {
  return cube_cell((r + 1) >> 6, (g + 1) >> 5, (b + 1) >> 6);
}

constexpr bool undithered_cube_is_dithered_cell_0() {
  for (GLuint v = 0; v < 256; ++v) {
    const GLuint dithered = dithered_cube_cell_of(v, v, v, CUBE_RED_BLUE_BIASES.of_cell[0],
                                                  CUBE_GREEN_BIASES.of_cell[0]);
    if (cube_cell_of(v, v, v) != dithered) return false;
  }
  return true;
}
static_assert(undithered_cube_is_dithered_cell_0());

class palette_format {
 public:
  static constexpr bool DITHERS = false;
  static constexpr int DIRECT_BITS = 8;

  explicit palette_format(const xvelk_context& context) : palette_(&context.xv_buffer->palette) {}

  xvelk_color color(uint32_t pixel) const {
    const auto& rgb = palette_->color_of_pixel[static_cast<uint16_t>(pixel)];
    return {rgb[0], rgb[1], rgb[2], 255};
  }

 protected:
  uint32_t entry(GLuint index) const { return palette_->color_table[index]; }

 private:
  const xvelk_palette* palette_;
};

struct dither_format : palette_format {
  static constexpr bool DITHERS = true;

  using palette_format::palette_format;

  uint32_t pixel(xvelk_color c, GLint x, GLint row) const {
    const int cell = dither_cell(x, row);
    return entry(dithered_cube_cell_of(c.r, c.g, c.b, CUBE_RED_BLUE_BIASES.of_cell[cell],
                                       CUBE_GREEN_BIASES.of_cell[cell]));
  }
};

struct lookup_format : palette_format {
  using palette_format::palette_format;

  uint32_t pixel(xvelk_color c, GLint, GLint) const { return entry(cube_cell_of(c.r, c.g, c.b)); }
};

struct grayscale_format : palette_format {
  using palette_format::palette_format;

  uint32_t pixel(xvelk_color c, GLint, GLint) const { return entry(c.r + c.g + c.b); }
};

// ---- Black and white ----

class one_bit_format {
 public:
  static constexpr bool DITHERS = true;
  static constexpr int DIRECT_BITS = 0;

  explicit one_bit_format(const xvelk_context& context) : black_(context.xv_visual->mono_black) {}

  uint32_t pixel(xvelk_color c, GLint x, GLint row) const {
    return threshold(c, MONO_KERNEL[dither_cell(x, row)]);
  }
  uint32_t undithered_pixel(xvelk_color c) const { return threshold(c, 3 * 255 / 2); }

  xvelk_color color(uint32_t pixel) const {
    const GLuint gray = (pixel ^ black_) == 1 ? 255 : 0;
    return {gray, gray, gray, 255};
  }

 private:
  uint32_t threshold(xvelk_color c, GLuint sum) const { return black_ ^ (c.r + c.g + c.b > sum); }

  uint32_t black_;
};

// Calls the template `visit` with the policy of an RGBA format. False for any other code.
bool with_format(xvelk_pixel_format format, auto visit) {
  switch (format) {
    case PIXFMT_TRUECOLOR: visit.template operator()<truecolor_format>(); break;
    case PIXFMT_TRUEDITHER: visit.template operator()<truedither_format>(); break;
    case PIXFMT_8A8B8G8R: visit.template operator()<abgr8888_format>(); break;
    case PIXFMT_8R8G8B: visit.template operator()<rgb888_format>(); break;
    case PIXFMT_5R6G5B: visit.template operator()<rgb565_format>(); break;
    case PIXFMT_DITHER: visit.template operator()<dither_format>(); break;
    case PIXFMT_LOOKUP: visit.template operator()<lookup_format>(); break;
    case PIXFMT_HPCR: visit.template operator()<hpcr_format>(); break;
    case PIXFMT_1BIT: visit.template operator()<one_bit_format>(); break;
    case PIXFMT_GRAYSCALE: visit.template operator()<grayscale_format>(); break;
    default: return false;
  }
  return true;
}

// The one pixel that stands for a colour where the server paints, or a clear. 0 in colour-index
// mode.
VELK_EXPORT unsigned long xvelk_color_to_pixel(const xvelk_context* context, GLubyte r, GLubyte g,
                                               GLubyte b, GLubyte a);
