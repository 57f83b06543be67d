// Vertices that clipping leaves outside the viewport, or leaves without a position at all.
#include <random>

#include "tests/raster/drawing.h"

namespace {

// The origin of clip space passes the clip test, and gets the window position (0, 0).
TEST(StrayVertex, FarFromTheViewportDrawsWhatCrossesTheWindow) {
  const std::pair<GLenum, Picture> cases[] = {{GL_LINES, {"........", "########"}},
                                              {GL_TRIANGLES, {"........", "...#####"}}};
  for (const auto& [mode, expected] : cases) {
    Scene scene(8, 2);
    glViewport(6000, 0, 100, 1000);
    glBegin(mode);
    glVertex4f(0, 0, 0, 0);
    glVertex2f(-1, -1);
    glVertex2f(-1, 1);  // the upper edge rises by one pixel in six
    glEnd();
    EXPECT_EQ(scene.picture(), expected) << mode;
  }
}

TEST(StrayVertex, WithoutAPositionDropsItsPrimitive) {
  for (const GLenum shading : {GL_FLAT, GL_SMOOTH}) {
    WindowScene scene(8, 8);
    glShadeModel(shading);
    glEnable(GL_DEPTH_TEST);
    draw_vertices(GL_POINTS, {{kNaN, 1}});
    draw_vertices(GL_LINES, {{1, kNaN}, {7, 7}});
    draw_vertices(GL_TRIANGLES, {{0, 0}, {8, 0}, {kNaN, 8}});
    EXPECT_EQ(scene.count(kClear), 64);
  }
}

const Setting kSwitches[] = {
    {"flat", [] { glShadeModel(GL_FLAT); }},
    {"depth", [] { glEnable(GL_DEPTH_TEST); }},
    {"blend", [] { glEnable(GL_BLEND), glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }},
    {"antialias", [] { glEnable(GL_LINE_SMOOTH), glEnable(GL_POINT_SMOOTH); }},
    {"wide", [] { glLineWidth(1e30), glPointSize(1e30); }},
    {"offset", [] { glEnable(GL_POLYGON_OFFSET_FILL), glPolygonOffset(1e9, -1e9); }},
    {"texture", [] { use_texture(kFourTexels, GL_RGB, 2); }},
    {"modulate", [] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); }},
    {"linear", [] { set_filter(GL_LINEAR); }},
    {"two filters", [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR); }},
    {"fastest", [] { glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST); }},
    {"far viewport", [] { glViewport(5000, -3000, 100, 100); }},
};

// The image has a margin to its right, which nothing may touch; the sanitizers watch the rest.
TEST(StrayVertex, NoRasterizerLeavesTheImage) {
  constexpr int kWidth = 20, kHeight = 12, kRowLength = 64;
  const GLfloat odd[] = {0, 1, -1, 0.99, 1e-9, -3e7, 7e7, -1e9, 7e8, 1e38, kInfinity, kNaN};
  for (unsigned seed = 0; seed < 300; ++seed) {
    std::mt19937 random(seed);
    const auto value = [&] {
      return random() % 3 ? GLfloat(random() % 2400) / 1000 - 1.2f : odd[random() % std::size(odd)];
    };
    const bool indexed = seed % 5 == 0;
    Scene scene(kRowLength, kHeight, indexed ? GL_COLOR_INDEX : GL_RGBA);
    OSVelkPixelStore(OSVELK_IMAGE_ROW_LENGTH, kRowLength);
    ASSERT_TRUE(OSVelkMakeCurrent(scene.context(), scene.bytes().data(), GL_UNSIGNED_BYTE, kWidth,
                                  kHeight));
    glViewport(0, 0, kWidth, kHeight);
    for (const Setting& setting : kSwitches) {
      if (random() % 3 == 0) setting.apply();
    }
    for (const GLenum mode : {GL_POINTS, GL_LINE_STRIP, GL_TRIANGLE_STRIP}) {
      glBegin(mode);
      for (int i = 0; i < 30; ++i) {
        const GLfloat v[] = {value(), value(), value(), random() % 4 ? 1 : value()};
        const GLfloat attribute[] = {value(), value(), value(), value()};
        glColor4fv(attribute);
        glTexCoord4fv(attribute);
        glIndexf(attribute[0]);
        random() % 16 ? glVertex4fv(v) : glVertex4f(0, 0, 0, 0);
      }
      glEnd();
    }
    for (int i = 0; i < kRowLength * kHeight; ++i) {
      if (i % kRowLength < kWidth) continue;
      ASSERT_EQ(scene.pixel(i % kRowLength, i / kRowLength), kClear) << "seed " << seed;
    }
  }
}

}  // namespace
