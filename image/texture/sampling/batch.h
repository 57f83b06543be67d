// Fragments are textured a batch at a time, in stages:
//
//   samplers     cut the batch into runs that share a filter and a mipmap level
//   filter       weighs and adds the texels of each fragment, with the help of
//     wrap       coordinates -> texel positions and their weights, one axis at a time
//     fetch      texel numbers -> texels
//   environment  combines the result with the fragments' own colours
//
// Formats and wrap modes reach the loops as masks and limits, so one loop serves them all.
#pragma once

#include <GL/gl.h>

#include <bit>
#include <cstdint>

#include "image/texture/formats.h"
#include "velk/wide_groups.h"

// Small enough for the arrays of all stages to stay in the first-level cache.
inline constexpr GLuint TEXTURE_BATCH = 256;

// A run may start anywhere in a batch, and is written in whole groups.
inline constexpr GLuint BATCH_ROOM = TEXTURE_BATCH + LARGEST_GROUP;

// Red, green, blue and alpha, in that order in memory. The filters treat all bytes alike, so until
// spread_texels it holds the components as they are stored, and after them bytes of no meaning.
using packed_color = uint32_t;

// Times a byte, gives that byte in all four channels.
inline constexpr packed_color EACH_CHANNEL = 0x01010101;

// Every channel that satisfies `wanted` is 255, the others 0.
constexpr packed_color channel_mask(auto wanted) {
  color_bytes mask{};
  for (int channel = 0; channel < 4; ++channel) mask[channel] = wanted(channel) ? 255 : 0;
  return std::bit_cast<packed_color>(mask);
}

constexpr packed_color channels_of(GLenum format) {
  return channel_mask([layout = layout_of(format)](int channel) { return layout.has(channel); });
}

// The coordinates of a run of fragments. Those beyond the texture's dimensions may be null.
struct texture_coords {
  const GLfloat* axis[3];  // s, t, r

  texture_coords from(GLuint first) const {
    const auto skip = [first](const GLfloat* values) { return values ? values + first : nullptr; };
    return {{skip(axis[0]), skip(axis[1]), skip(axis[2])}};
  }
};
