// The vector forms of the common policies in pixel_formats.h. An encoder turns N colours, each a
// lane of red, green, blue and alpha bytes, into X pixels. It is made for one stretch of a row,
// from column x on, and keeps its dither offsets throughout because they repeat every four columns.
#pragma once

#include <concepts>

#include "X/pixel_formats.h"
#include "raster/wide_ramps.h"
#include "velk/wide_lanes.h"

// The biases of the cells from column x on.
template <int N>
VELK_LANES inline u32<N> dither_lanes(const dither_biases& biases, GLint x, GLint row) {
  const auto at = [&](GLint k) { return biases.of_cell[dither_cell(x + k, row)]; };
  return repeat_quad<N>(u32<4>{at(0), at(1), at(2), at(3)});
}

template <int N>
VELK_LANES inline u32<N> look_up_lanes(const uint32_t table[], u32<N> index) {
  return gather_words(reinterpret_cast<const GLubyte*>(table), index, sizeof table[0]);
}

// Not defined for the formats that have only their plain form.
template <class Format, int N>
struct encoder;

template <class Format>
concept has_encoder = requires {
  sizeof(encoder<Format, 4>);
};

template <std::derived_from<truecolor_format> Format, int N>
struct encoder<Format, N> {
  VELK_LANES encoder(const xvelk_context& context, GLint x, GLint row) {
    const xvelk_visual& visual = *context.xv_visual;
    for (int c = 0; c < 3; ++c) {
      const xvelk_channel& channel = visual.channels[c];
      fields[c] = {channel.dropped_bits, channel.shift, channel.to_pixel, channel.scaled,
                   dither_scale(channel.mask >> channel.shift)};
      if constexpr (Format::DITHERS) biases[c] = dither_lanes<N>(channel.biases, x, row);
      linear &= visual.gamma[c] == 1;
    }
  }

  VELK_LANES u32<N> operator()(u32<N> rgba) const {
    u32<N> pixels{};
    for (int c = 0; c < 3; ++c) {
      const u32<N> value = rgba >> 8 * c & 0xFF;
      if constexpr (Format::DITHERS) {
        const u32<N> scaled =
            linear ? value * fields[c].scale : look_up_lanes<N>(fields[c].scaled, value);
        pixels |= dithered_level(scaled, biases[c]) << fields[c].shift;
      } else {
        pixels |= linear ? value >> fields[c].dropped_bits << fields[c].shift
                         : look_up_lanes<N>(fields[c].to_pixel, value);
      }
    }
    return pixels;
  }

  // Copies, which no stored pixel can alias.
  struct {
    int dropped_bits, shift;
    const uint32_t *to_pixel, *scaled;
    uint32_t scale;  // of a linear channel
  } fields[3];
  u32<N> biases[3]{};
  bool linear = true;
};

template <int N>
struct encoder<abgr8888_format, N> {
  encoder(const xvelk_context&, GLint, GLint) {}

  VELK_LANES u32<N> operator()(u32<N> rgba) const { return rgba; }
};

template <int N>
struct encoder<rgb888_format, N> {
  encoder(const xvelk_context&, GLint, GLint) {}

  VELK_LANES u32<N> operator()(u32<N> rgba) const {
    const u32<N> red_blue = rgba & 0xFF00FF;
    return red_blue << 16 | (rgba & 0xFF00) | red_blue >> 16;
  }
};

template <class Format, int N>
requires std::same_as<Format, dither_format> || std::same_as<Format, lookup_format>
struct encoder<Format, N> {
  VELK_LANES encoder(const xvelk_context& context, GLint x, GLint row)
      : table(context.xv_buffer->palette.color_table) {
    if constexpr (Format::DITHERS) {
      red_blue_biases = dither_lanes<N>(CUBE_RED_BLUE_BIASES, x, row);
      green_biases = dither_lanes<N>(CUBE_GREEN_BIASES, x, row);
    }
  }

  VELK_LANES u32<N> operator()(u32<N> rgba) const {
    const u32<N> r = rgba & 0xFF, g = rgba >> 8 & 0xFF, b = rgba >> 16 & 0xFF;
    if constexpr (Format::DITHERS) {
      return look_up_lanes<N>(table, dithered_cube_cell_of(r, g, b, red_blue_biases, green_biases));
    } else {
      return look_up_lanes<N>(table, cube_cell_of(r, g, b));
    }
  }

  const uint32_t* table;
  u32<N> red_blue_biases{}, green_biases{};
};

// A source of X pixels, from a source of colours. See raster/wide_ramps.h.
template <class Encoder, class Colors>
struct encoded_lanes {
  Encoder encode;
  Colors colors;

  VELK_LANES auto next() { return encode(colors.next()); }
};

// Whether one colour gives a pattern that repeats every four columns.
template <class Format>
inline constexpr bool REPEATS_IN_FOUR = !std::is_same_v<Format, hpcr_format>;

// The source for such a pattern; pixel(i) gives its first four pixels.
auto repeating_source(auto pixel) {
  return [=]<int N>(lanes<N>) VELK_LANES {
    return constant_lanes<N>{repeat_quad<N>(u32<4>{pixel(0), pixel(1), pixel(2), pixel(3)})};
  };
}
