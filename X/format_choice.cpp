/*
 * Decides how a visual's pixels are made and fills the tables for that. choose_pixel_formats sorts
 * visuals by mode, class and depth; true colour gets channel tables first, and then the most
 * specific format that matches. The gammas must be chosen beforehand, because the channel and
 * colour recovery tables have them built in. Each choice is a pair, one format for dithered
 * drawing and one for undithered.
 */
#include "X/format_choice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "X/dither.h"
#include "velk/numbers.h"

namespace {

using channel_masks = std::array<unsigned long, 3>;

channel_masks masks_of(const XVisualInfo& info) {
  return {info.red_mask, info.green_mask, info.blue_mask};
}

// A true-colour layout whose pixels are computed, not looked up.
struct packed_layout {
  channel_masks masks;
  int bits_per_pixel;
  xvelk_pixel_format dithered, undithered;
};

constexpr packed_layout PACKED_LAYOUTS[] = {
    {{0xFF, 0xFF00, 0xFF0000}, 32, PIXFMT_8A8B8G8R, PIXFMT_8A8B8G8R},
    {{0xFF0000, 0xFF00, 0xFF}, 32, PIXFMT_8R8G8B, PIXFMT_8R8G8B},
    {{0xF800, 0x7E0, 0x1F}, 16, PIXFMT_TRUEDITHER, PIXFMT_5R6G5B}};

constexpr channel_masks HPCR_MASKS = {0xE0, 0x1C, 0x3};
// A depth of 24 or more is drawn without dithering.
constexpr int DEEPEST_DITHERED = 23;

// The image is just a description to read the pixel size from, so no pixels are allocated. Depth
// doesn't settle that size: pixels of depth 24 may take 24 or 32 bits.
int probe_bits_per_pixel(const xvelk_visual& visual) {
  const owned_image image = describe_image(visual.display, visual.visinfo, 1, 1, 32);
  return image ? image->bits_per_pixel : 0;
}

void set_formats(xvelk_visual& visual, xvelk_pixel_format dithered, xvelk_pixel_format undithered) {
  visual.dithered_pf = dithered;
  visual.undithered_pf = undithered;
}

// The mask must be one unbroken run of 1 to 8 bits, as channels_fit_tables and the usual X masks
// provide. For 0xF800 the shift is 11, max is 31 and 3 bits are dropped, so a corrected 255
// becomes 31 << 11, which is 0xF800 again.
void setup_channel(xvelk_channel& channel, uint32_t mask, GLfloat gamma) {
  channel.mask = mask;
  channel.shift = std::countr_zero(mask);
  const GLuint max = mask >> channel.shift;
  // Rounded up, which gives exactly field * 255 / max for fields of up to eight bits.
  channel.field_to_byte = ((255 << FIELD_SCALE_SHIFT) + max - 1) / max;

  channel.dropped_bits = 8 - std::popcount(mask);
  for (GLuint value = 0; value < 256; ++value) {
    const GLuint corrected = apply_gamma(gamma, value, 255);
    channel.to_pixel[value] = corrected >> channel.dropped_bits << channel.shift;
    // Holds the multiplied half of the dither formula, so that drawing a pixel takes one lookup,
    // one addition and one shift. For a corrected 255 and max = 31 it is 255 * 31 * 257.
    channel.scaled[value] = corrected * dither_scale(max);
  }
  channel.biases = dither_biases_of(max);
}

// Dark values rise at half speed from the margin, the rest at full speed. The ramp steps back where
// the two meet.
int hpcr_base_ramp(int channel, int value) {
  constexpr int KNEE[3] = {48, 48, 112};
  // For red, 47 gives 16 + 23 = 39 and 48 gives 48 - 16 = 32, which is the step back. At the top,
  // 255 gives 239, just at the upper margin.
  return value < KNEE[channel] ? HPCR_MARGIN[channel] + value / 2 : value - HPCR_MARGIN[channel];
}

void setup_hp_color_recovery(xvelk_visual& visual) {
  for (int c = 0; c < 3; ++c) {
    for (int value = 0; value < 256; ++value) {
      const double level = std::pow(hpcr_base_ramp(c, value) * (1.0 / 255), 1.0 / visual.gamma[c]);
      // Gamma can push a level into the margins, so it is clamped again. Red and green stay within
      // 16 to 239 and blue within 32 to 223, which leaves room for the dither offsets.
      visual.hpcr_tables[c][value] =
          clamp_to(to_int(level * 255 + 0.5), HPCR_MARGIN[c], 255 - HPCR_MARGIN[c]);
    }
  }
  set_formats(visual, PIXFMT_HPCR, PIXFMT_HPCR);
  visual.hpcr_clear_enabled = std::getenv("VELK_HPCR_CLEAR") != nullptr;
}

const packed_layout* find_packed_layout(const xvelk_visual& visual) {
  const bool linear = std::ranges::all_of(visual.gamma, [](GLfloat gamma) { return gamma == 1; });
  // The packed formats have no gamma step and store pixels as native integers. Any other gamma or
  // byte order has to use the general formats.
  if (!linear || ImageByteOrder(visual.display) != NATIVE_BYTE_ORDER) return nullptr;
  const int bits_per_pixel = probe_bits_per_pixel(visual);
  for (const packed_layout& layout : PACKED_LAYOUTS) {
    // The masks alone don't decide, because the same masks can come with a different pixel size.
    if (layout.masks == masks_of(visual.visinfo) && layout.bits_per_pixel == bits_per_pixel) {
      return &layout;
    }
  }
  return nullptr;
}

void setup_true_color(xvelk_visual& visual) {
  const channel_masks masks = masks_of(visual.visinfo);
  for (int c = 0; c < 3; ++c) {
    // Filled whichever format is chosen below, since the general formats work from these tables.
    setup_channel(visual.channels[c], static_cast<uint32_t>(masks[c]), visual.gamma[c]);
  }

  if (const packed_layout* layout = find_packed_layout(visual)) {
    set_formats(visual, layout->dithered, layout->undithered);
  } else if (masks == HPCR_MASKS && offers_color_recovery(visual.display)) {
    // Reached for 3-3-2 masks when the server announces that it smooths them. Without that, such a
    // visual gets the ordinary dither.
    setup_hp_color_recovery(visual);
  } else if (visual.visinfo.depth > DEEPEST_DITHERED) {
    set_formats(visual, PIXFMT_TRUECOLOR, PIXFMT_TRUECOLOR);
  } else {
    set_formats(visual, PIXFMT_TRUEDITHER, PIXFMT_TRUECOLOR);
  }
}

void setup_one_bit(xvelk_visual& visual) {
  set_formats(visual, PIXFMT_1BIT, PIXFMT_1BIT);
  // Records which of the two pixel values is black, as that differs between screens.
  visual.mono_black = BlackPixel(visual.display, visual.visinfo.screen) != 0;
}

}  // namespace

void choose_gammas(xvelk_visual& visual) {
  GLfloat given[3] = {};
  if (const char* text = std::getenv("VELK_GAMMA")) {
    // Numbers that are missing or can't be read leave their zeros in place, which the lines below
    // replace.
    std::sscanf(text, "%f %f %f", &given[0], &given[1], &given[2]);
  }
  const GLfloat red = given[0] > 0 ? given[0] : 1;
  // Green and blue fall back to red, and red to 1. So "2.2" sets all three, while "1.5 0 2" gives
  // 1.5, 1.5 and 2.
  for (int c = 0; c < 3; ++c) visual.gamma[c] = given[c] > 0 ? given[c] : red;
}

GLuint apply_gamma(GLfloat gamma, GLuint value, GLuint max) {
  // A gamma above 1 brightens the middle and keeps both ends. With gamma 2 and max 255, 64 becomes
  // 255 * sqrt(64 / 255), about 127.7, before the conversion to an integer.
  return truncate_to<GLuint>(std::pow(static_cast<double>(value) / max, 1.0 / gamma) * max);
}

bool channels_fit_tables(const XVisualInfo& info) {
  return std::ranges::all_of(masks_of(info), [](unsigned long mask) {
    // Zero is ruled out first, because its count of trailing zeros would make the shift as wide as
    // the type. A ten-bit field such as 0x3FF00000 shifts down to 1023 and is refused.
    return mask != 0 && mask <= UINT32_MAX && mask >> std::countr_zero(mask) <= 255;
  });
}

bool offers_color_recovery(Display* display) {
  // True asks for the atom only if it already exists, so the question doesn't create the very name
  // it looks for.
  return XInternAtom(display, "_HP_RGB_SMOOTH_MAP_LIST", True) != None;
}

// Runs for each new buffer, so the visual's formats and tables are filled again with every one.
// The order of the tests matters: one-bit gray has to come before the other grays, whose depth
// check would refuse it.
bool choose_pixel_formats(xvelk_visual& visual, bool rgb) {
  const XVisualInfo& info = visual.visinfo;
  const bool palette_depth = info.depth >= MIN_PALETTE_DEPTH && info.depth <= MAX_PALETTE_DEPTH;
  if (!rgb) {
    set_formats(visual, PIXFMT_INDEX, PIXFMT_INDEX);
  } else if (is_true_color(info.c_class) && channels_fit_tables(info)) {
    setup_true_color(visual);
  } else if (info.c_class == StaticGray && info.depth == 1) {
    setup_one_bit(visual);
  } else if (info.c_class == StaticGray || info.c_class == GrayScale) {
    if (!palette_depth) return false;
    set_formats(visual, PIXFMT_GRAYSCALE, PIXFMT_GRAYSCALE);
  } else if ((info.c_class == StaticColor || info.c_class == PseudoColor) && palette_depth) {
    set_formats(visual, PIXFMT_DITHER, PIXFMT_LOOKUP);
  } else {
    report_driver_error("XVelk: RGB mode rendering not supported in given visual.");
    return false;
  }
  return true;
}

void report_pixel_formats(const xvelk_visual& visual) {
  if (!std::getenv("VELK_INFO")) return;
  std::printf("v = %p\n", static_cast<const void*>(&visual));
  std::printf("dithered pf = %d\n", visual.dithered_pf);
  std::printf("undithered pf = %d\n", visual.undithered_pf);
  std::printf("level = %d\n", visual.level);
  std::printf("depth = %d\n", visual.visinfo.depth);
  std::printf("bits per pixel = %d\n", probe_bits_per_pixel(visual));
}
