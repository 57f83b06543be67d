// The rasterizers do not rely on clipping. These tests hand them window coordinates directly.
#include <random>

#include "tests/raster/drawing.h"

namespace {

// Both shapes reach thousands of pixels outside the window, yet the part inside must be exact. The
// triangle's slanted edge is y = 1 + x / 6, so it crosses the upper row's centre line y = 1.5 at x
// = 3, and that row fills from column 3.
TEST(StrayVertex, FarOutsideDrawsWhatCrossesTheWindow) {
  WindowScene scene(8, 2);
  draw_unclipped({{-9000, 0, 0}, {9000, 0, 0}});
  EXPECT_EQ(scene.picture(), (Picture{"........", "########"}));
  draw_unclipped({{0, 1, 0}, {6000, 1, 0}, {6000, 1001, 0}});
  EXPECT_EQ(scene.picture(), (Picture{"...#####", "########"}));
}

TEST(StrayVertex, BeyondFixedPointDropsItsPrimitive) {
  // A single unusable coordinate, in x, y or even z, must drop the whole point, line or triangle,
  // so all 8 * 8 = 64 pixels stay clear.
  for (const GLenum shading : {GL_FLAT, GL_SMOOTH}) {
    for (const GLfloat wild : {kNaN, kInfinity, -3e6f}) {
      WindowScene scene(8, 8);
      glShadeModel(shading);
      draw_unclipped({{wild, 1, 0}});
      draw_unclipped({{1, 1, 0}, {7, wild, 0}});
      draw_unclipped({{0, 0, 0}, {8, 0, 0}, {wild, 8, 0}});
      draw_unclipped({{0, 0, 0}, {8, 0, wild}, {0, 8, 0}});
      EXPECT_EQ(scene.count(kClear), 64) << wild;
    }
  }
}

const Setting kSwitches[] = {
    {"flat", [] { glShadeModel(GL_FLAT); }},
    {"depth", [] { glEnable(GL_DEPTH_TEST); }},
    {"blend", [] { glEnable(GL_BLEND), glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }},
    {"antialias", [] { glEnable(GL_LINE_SMOOTH), glEnable(GL_POINT_SMOOTH); }},
    {"wide", [] { glLineWidth(1e30), glPointSize(1e30); }},
    {"texture", [] { use_texture(kFourTexels, GL_RGB, 2); }},
    {"modulate", [] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); }},
    {"linear", [] { set_filter(GL_LINEAR); }},
    {"two filters", [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR); }},
    {"fastest", [] { glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST); }},
};

// The image has a margin to its right, which nothing may touch; the sanitizers watch the rest.
TEST(StrayVertex, NoRasterizerLeavesTheImage) {
  constexpr int kWidth = 20, kHeight = 12, kRowLength = 64;
  const GLfloat odd[] = {0, 0.5, 0.5005, kWidth, kHeight, 1e-30, 6000, -6000, 7e4, 1e38, kNaN};
  for (unsigned seed = 0; seed < 300; ++seed) {
    std::mt19937 random(seed);
    // Three draws in four give -5 to 24.99, in and just around the 20 x 12 window. The rest pick
    // an extreme from the table.
    const auto value = [&] {
      return random() % 4 ? GLfloat(random() % 3000) / 100 - 5 : odd[random() % std::size(odd)];
    };
    Scene scene(kRowLength, kHeight, seed % 5 ? GL_RGBA : GL_COLOR_INDEX);
    OSVelkPixelStore(OSVELK_IMAGE_ROW_LENGTH, kRowLength);
    // The scene's own buffer is bound again with only 20 of its 64 columns as the window. Columns
    // 20 to 63 become the margin checked below.
    ASSERT_TRUE(OSVelkMakeCurrent(scene.context(), scene.bytes().data(), GL_UNSIGNED_BYTE, kWidth,
                                  kHeight));
    glViewport(0, 0, kWidth, kHeight);
    for (const Setting& setting : kSwitches) {
      if (random() % 3 == 0) setting.apply();
    }

    const auto wild_attributes = [&](vertex_buffer& vertices, GLuint v) {
      for (GLubyte& channel : vertices.Color[v]) channel = GLubyte(random());
      for (GLfloat& coordinate : vertices.TexCoord[v]) coordinate = value();
      // The shift by 0 to 31 bits yields indexes of every magnitude, where plain random words
      // would nearly all be huge.
      vertices.Index[v] = GLuint(random()) >> random() % 32;
      vertices.ClipCoord[v][3] = value();
      CC->PolygonZoffset = CC->PointZoffset = value();
    };
    for (int i = 0; i < 30; ++i) {
      // One, two and three corners in turn, so each seed draws ten points, ten lines and ten
      // triangles.
      std::vector<std::array<GLfloat, 3>> corners(1 + i % 3);
      for (auto& corner : corners) corner = {value(), value(), value()};
      draw_unclipped(corners, wild_attributes);
    }
    for (int i = 0; i < kRowLength * kHeight; ++i) {
      if (i % kRowLength < kWidth) continue;
      // A colour index is read back as {index, 0, 0, 0}, so comparing with kClear works for both
      // formats. The seed alone repeats a failing run.
      ASSERT_EQ(scene.pixel(i % kRowLength, i / kRowLength), kClear) << "seed " << seed;
    }
  }
}

}  // namespace
