/*
 * Builds a texture image whose texels repeat a picture of 8 rows by 32 columns, kept as text. An X
 * becomes bright bytes and a blank darker ones, the same in each component of a texel.
 */
#include "image/texture/pattern.h"

#include <algorithm>

namespace {

constexpr int PATTERN_ROWS = 8, PATTERN_COLUMNS = 32;
constexpr GLubyte INK = 255, PAPER = 70;

// clang-format off
constexpr char PATTERN[PATTERN_ROWS][PATTERN_COLUMNS + 1] = {
    "XX   XX XXXXXXX XX      XX   XX ",
    "XX   XX XX      XX      XX  XX  ",
    "XX   XX XX      XX      XX XX   ",
    "XX   XX XXXXX   XX      XXXX    ",
    " XX XX  XX      XX      XX XX   ",
    "  XXX   XX      XX      XX  XX  ",
    "   X    XXXXXXX XXXXXXX XX   XX ",
    "                                ",
};
// clang-format on

void fill_with_pattern(gl_texture_image& image) {
  const int bytes = texel_bytes_of_internal(image.Format);
  // Texels lie without gaps, so one pointer runs through columns, rows and slices in storage
  // order.
  GLubyte* texel = image.Data.get();
  for (GLint slice = 0; slice < image.Depth; ++slice) {
    // Texel row 0 shows table row 7, and row 9 shows table row 6.
    for (GLint row = 0; row < image.Height; ++row) {
      // Texel rows count from the bottom.
      const char* cells = PATTERN[PATTERN_ROWS - 1 - row % PATTERN_ROWS];
      for (GLint column = 0; column < image.Width; ++column) {
        // fill_n returns the position after the last byte it wrote, which is where the next texel
        // starts.
        texel = std::fill_n(texel, bytes, cells[column % PATTERN_COLUMNS] == 'X' ? INK : PAPER);
      }
    }
  }
}

}  // namespace

owned<gl_texture_image> make_pattern_texture_image(GLint internal_format, texture_size size,
                                                   GLint border) {
  auto image = gl_alloc_texture_image(internal_format, size, border);
  if (image) fill_with_pattern(*image);
  return image;
}
