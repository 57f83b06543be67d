// The back image must get the same pixels from the plain loops and from their vector forms.
#include <random>

#include "tests/X/x_scene.h"
#include "velk/wide_loops.h"

namespace {

// Draws the same random scenes with gl_lane_count at 1 and at each vector width, then compares the
// back images pixel by pixel. draw_with_lanes starts its generator afresh, so every run repeats
// the same 64 pictures. A width of 75 is no multiple of 4, 8 or 16, so full rows leave a
// remainder.
constexpr int kWidth = 75, kHeight = 9;

// Each bit of `step` switches something, so the steps reach every rasterizer and writer, with rows
// that start in any column of the dither.
void draw_step(int step, std::mt19937& random) {
  const auto set = [](GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); };
  std::vector<GLubyte> noise(4 * kWidth * kHeight);
  // About a quarter of the bytes become 255, so opaque alpha and full channels turn up often among
  // the random values.
  for (GLubyte& byte : noise) byte = random() % 4 ? GLubyte(random()) : 255;
  glShadeModel(step & 1 ? GL_FLAT : GL_SMOOTH);
  set(GL_DEPTH_TEST, step & 2);
  set(GL_POLYGON_STIPPLE, step & 4);
  glPolygonStipple(noise.data());
  set(GL_BLEND, step & 8);

  const int x = int(random() % 8);
  glWindowPos2iVELK(x, 0);
  glDrawPixels(kWidth - x, kHeight, step & 16 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, noise.data());
  // Clears the depth alone, so that the triangles blend with the pixels just drawn.
  glClear(GL_DEPTH_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 9; ++i) {
    glColor4ubv(&noise[4 * i]);
    glIndexi(noise[i]);
    // x runs from -37 to 112 and y from -9 to 17, so many triangles cross the edges and are
    // clipped.
    const GLfloat position[] = {GLfloat(random() % (2 * kWidth)) - kWidth / 2,
                                GLfloat(random() % (3 * kHeight)) - kHeight,
                                GLfloat(random() % 100) / 100};
    glVertex3fv(position);
  }
  glEnd();
}

std::vector<XPixels> draw_with_lanes(int lanes, const VisualRecipe& recipe) {
  XScene scene(kWidth, kHeight, recipe);
  // A row of 75 RGB pixels takes 225 bytes; the default alignment of 4 would skip bytes between
  // rows of the packed noise.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Default construction uses a fixed seed, which the comparison between runs depends on.
  std::mt19937 random;
  std::vector<XPixels> pictures;
  gl_lane_count = lanes;
  // draw_step reads five bits of the number, so 64 steps visit each of the 32 combinations twice,
  // with other noise.
  for (int step = 0; step < 64; ++step) {
    draw_step(step, random);
    pictures.push_back(scene.back());
  }
  // The lane count is global and is put back for whatever runs next.
  gl_lane_count = gl_widest_lanes();
  return pictures;
}

TEST(Lanes, EveryWidthFillsTheBackImageAsThePlainLoopsDo) {
  const VisualRecipe dithered_gamma = {.server_depth = 16, .gamma = "2"};
  int number = 0;
  for (const VisualRecipe& recipe :
       {k8R8G8B, k8A8B8G8R, kGamma2, dithered_gamma, kTrueColor15, kTrueDither16, kTrueDither8,
        k5R6G5B, kDither8, kDither16, kLookup8, kGray8, kIndex8}) {
    const std::vector<XPixels> plain = draw_with_lanes(1, recipe);
    for (int lanes = 4; lanes <= gl_widest_lanes(); lanes *= 2) {
      EXPECT_TRUE(draw_with_lanes(lanes, recipe) == plain) << lanes << " lanes, recipe " << number;
    }
    ++number;
  }
}

}  // namespace
