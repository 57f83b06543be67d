/*
 * Renders the still life into a block of memory through an off-screen context, averages sixteen
 * slightly shifted passes in the accumulation buffer, and saves the result as an RGB PNG. The
 * context draws straight into the pixel vector, which therefore has to outlive it.
 */
#include <GL/osvelk.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "outputs.h"
#include "still_life.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSamples = 16;

// Averages renderings from all over the pixel, no two in the same row or column of it.
void draw_antialiased() {
  const StillLife scene;
  for (int i = 0; i < kSamples; ++i) {
    // Gives the centre of one of 16 cells across the pixel, from -0.46875 to 0.46875. As 7 and 16
    // share no factor, 7 * i visits each row once: pass 1 takes column 1 and row 7, a vertical
    // shift of -0.03125.
    const auto offset = [](int cell) { return (cell % kSamples + 0.5) / kSamples - 0.5; };
    scene.draw(
        {.width = kWidth, .height = kHeight, .shift_x = offset(i), .shift_y = offset(7 * i)});
    // The first pass replaces the old contents, so the buffer needs no clearing.
    glAccum(i == 0 ? GL_LOAD : GL_ACCUM, 1.0f / kSamples);
  }
  glAccum(GL_RETURN, 1);
}

}  // namespace

bool write_picture(const char* path) {
  std::vector<GLubyte> pixels(size_t{kWidth} * kHeight * 3);
  OSVelkContext context = OSVelkCreateContext(GL_RGB, nullptr);
  if (!OSVelkMakeCurrent(context, pixels.data(), GL_UNSIGNED_BYTE, kWidth, kHeight)) {
    std::fputs("no memory for a context\n", stderr);
    return false;
  }
  // Puts the top row first in memory, the order in which the PNG writer reads rows.
  OSVelkPixelStore(OSVELK_IMAGE_BOTTOM_UP, 0);
  draw_antialiased();
  // Read while the context is still current, since the error state goes away with it.
  const GLenum error = glGetError();
  OSVelkDestroyContext(context);
  if (error != GL_NO_ERROR) {
    std::fprintf(stderr, "drawing failed with GL error 0x%X\n", error);
    return false;
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr)) return true;
  std::fprintf(stderr, "%s: %s\n", path, image.message);
  return false;
}
