#include "X/palette.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <span>

#include "X/format_choice.h"
#include "X/pixel_formats.h"

namespace {

constexpr int GRAY_LEVELS = 256;
constexpr GLuint X_FULL_INTENSITY = 65535;

// The share of red, green and blue in the brightness, in per cent.
constexpr int LUMINANCE[3] = {30, 59, 11};

double distance(const XColor& a, const XColor& b) {
  const auto term = [](int channel, int difference) {
    const double weighted = LUMINANCE[channel] / 100.0 * difference;
    return weighted * weighted;
  };
  return term(0, a.red - b.red) + term(1, a.green - b.green) + term(2, a.blue - b.blue);
}

XColor x_color(GLuint red, GLuint green, GLuint blue) {
  XColor color{};
  color.red = red;
  color.green = green;
  color.blue = blue;
  return color;
}

// Takes colours from a buffer's colormap, and records them in its palette.
class color_allocator {
 public:
  // `cells` is room for a copy of the colormap.
  color_allocator(xvelk_buffer& buffer, std::span<XColor> cells) : buffer_(buffer), cells_(cells) {}

  // The pixel that shows `wanted`, or comes nearest. Readers will take it for `reads_as`.
  uint32_t alloc_nearest_color(XColor wanted, std::array<GLuint, 3> reads_as) {
    ++needed_;
    if (!allocate(wanted)) {
      ++inexact_;
      wanted = nearest_cell(wanted);
      // Another client's private cell cannot be allocated, but it can be used.
      allocate(wanted);
    }
    std::ranges::copy(reads_as,
                      buffer_.palette.color_of_pixel[static_cast<uint16_t>(wanted.pixel)].begin());
    return static_cast<uint32_t>(wanted.pixel);
  }

  void report() const {
    if (inexact_ && gl_debugging()) {
      std::fprintf(stderr, "Note: %d out of %d needed colors do not match exactly.\n", inexact_,
                   needed_);
    }
  }

 private:
  // A failure leaves the colour as it was.
  bool allocate(XColor& color) {
    if (!XAllocColor(buffer_.display, buffer_.colormap, &color)) return false;
    xvelk_palette& palette = buffer_.palette;
    assert(palette.num_alloced < std::ssize(palette.alloced_pixels));
    palette.alloced_pixels[palette.num_alloced++] = color.pixel;
    return true;
  }

  XColor nearest_cell(const XColor& wanted) {
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i].pixel = i;
    XQueryColors(buffer_.display, buffer_.colormap, cells_.data(), static_cast<int>(cells_.size()));
    return *std::ranges::min_element(cells_, {},
                                     [&](const XColor& cell) { return distance(wanted, cell); });
  }

  xvelk_buffer& buffer_;
  std::span<XColor> cells_;
  int needed_ = 0, inexact_ = 0;
};

void setup_gray_colormap(xvelk_palette& palette, const GLfloat gamma[3],
                         color_allocator& allocator) {
  for (GLuint gray = 0; gray < GRAY_LEVELS; ++gray) {
    const auto intensity = [&](int c) {
      return apply_gamma(gamma[c], gray, 255) * (X_FULL_INTENSITY / 255);
    };
    // A luminance read adds the channels up, so each reads back as its share of the gray.
    const auto share = [&](int c) { return gray * LUMINANCE[c] / 100; };
    const uint32_t pixel = allocator.alloc_nearest_color(
        x_color(intensity(0), intensity(1), intensity(2)), {share(0), share(1), share(2)});
    std::fill_n(palette.color_table + 3 * gray, 3, pixel);
  }
}

void setup_color_cube(xvelk_palette& palette, const GLfloat gamma[3], color_allocator& allocator) {
  constexpr GLuint TOP_LEVEL[3] = {CUBE_REDS - 1, CUBE_GREENS - 1, CUBE_BLUES - 1};
  const auto intensity = [&](int c, GLuint level) {
    return apply_gamma(gamma[c], level * X_FULL_INTENSITY / TOP_LEVEL[c], X_FULL_INTENSITY);
  };
  const auto byte = [&](int c, GLuint level) { return level * 255 / TOP_LEVEL[c]; };

  for (GLuint r = 0; r < CUBE_REDS; ++r) {
    for (GLuint g = 0; g < CUBE_GREENS; ++g) {
      for (GLuint b = 0; b < CUBE_BLUES; ++b) {
        palette.color_table[cube_cell(r, g, b)] = allocator.alloc_nearest_color(
            x_color(intensity(0, r), intensity(1, g), intensity(2, b)),
            {byte(0, r), byte(1, g), byte(2, b)});
      }
    }
  }
}

}  // namespace

bool setup_palette(xvelk_buffer& buffer, const xvelk_visual& visual, const xvelk_buffer* sharer) {
  const bool gray = visual.dithered_pf == PIXFMT_GRAYSCALE;
  if (buffer.palette.filled || (!gray && visual.dithered_pf != PIXFMT_DITHER)) return true;
  if (buffer.colormap == None) return false;
  if (sharer && sharer->palette.filled) {
    buffer.palette = sharer->palette;
    return true;
  }

  const std::size_t size = std::max(visual.visinfo.colormap_size, 1);
  const auto cells = make_array<XColor>(size);
  if (!cells) return false;
  color_allocator allocator(buffer, {cells.get(), size});
  {
    // The colormap of another client's window vanishes with that client. A full one raises no
    // error.
    const x_error_trap trap(buffer.display);
    (gray ? setup_gray_colormap : setup_color_cube)(buffer.palette, visual.gamma, allocator);
    buffer.palette.filled = !trap.caught();
  }
  if (buffer.palette.filled) {
    allocator.report();
  } else {
    free_palette(buffer);
  }
  return buffer.palette.filled;
}

void free_palette(xvelk_buffer& buffer) {
  xvelk_palette& palette = buffer.palette;
  if (palette.num_alloced == 0) return;
  // The application may have freed the colormap along with its window.
  const x_error_trap trap(buffer.display);
  XFreeColors(buffer.display, buffer.colormap, palette.alloced_pixels, palette.num_alloced, 0);
  XSync(buffer.display, False);
  palette.num_alloced = 0;
}
