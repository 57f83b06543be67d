/*
 * Checks what feedback and selection report in place of pixels, and that switching rasterization
 * off leaves feedback working. Feedback is compared as raw floats, a token followed by the vertex
 * values, so the expected lists fix the order of vertices as well as their contents. Scenes are
 * counted as still clear where nothing may reach the image.
 */
#include <cstdlib>

#include "tests/raster/drawing.h"

using testing::FloatEq;
using testing::Pointwise;

namespace {

TEST(RasterFeedback, QuadIsTwoTrianglesSplitFromItsSecondVertexToItsFourth) {
  WindowScene scene(4, 4);
  // The corners run (1, 1), (3, 1), (3, 2), (1, 2). Both triangles share the edge from (3, 1) to
  // (1, 2), and each is reported as a polygon of three.
  EXPECT_EQ(feedback_of(GL_2D, [] { glRectf(1, 1, 3, 2); }),
            (Floats{GL_POLYGON_TOKEN, 3, 1, 1, 3, 1, 1, 2, GL_POLYGON_TOKEN, 3, 3, 1, 3, 2, 1, 2}));
}

TEST(RasterFeedback, TrianglesFollowTheShadeModelButLinesDoNot) {
  WindowScene scene(4, 4, GL_COLOR_INDEX);
  const auto record = [](GLenum mode) {
    // With colour indexes a vertex takes four floats: x, y, z and the index, which draw_vertices
    // takes from the red value.
    return feedback_of(GL_3D_COLOR, [&] {
      draw_vertices(mode, {{0, 0, 0, {5}}, {2, 0, 1, {6}}, {0, 2, 0, {7}}});
    });
  };
  EXPECT_THAT(record(GL_TRIANGLES), Pointwise(FloatEq(), Floats{GL_POLYGON_TOKEN, 3, 0, 0, 0, 5, 2,
                                                                0, 1, 6, 0, 2, 0, 7}));
  // Even with smooth shading both ends of a segment report the index of its second vertex, 6 and
  // then 7. The reset token marks the first segment, where the stipple starts afresh.
  EXPECT_THAT(record(GL_LINE_STRIP),
              Pointwise(FloatEq(), Floats{GL_LINE_RESET_TOKEN, 0, 0, 0, 6, 2, 0, 1, 6,  //
                                          GL_LINE_TOKEN, 2, 0, 1, 7, 0, 2, 0, 7}));
  glShadeModel(GL_FLAT);
  EXPECT_THAT(record(GL_TRIANGLES), Pointwise(FloatEq(), Floats{GL_POLYGON_TOKEN, 3, 0, 0, 0, 7, 2,
                                                                0, 1, 7, 0, 2, 0, 7}));
}

TEST(RasterFeedback, TextureCoordinatesAreDividedByQ) {
  WindowScene scene(4, 4);
  const auto primitive = [](GLenum mode) {
    return [=] { draw(mode, {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}}); };
  };
  const auto bitmap = [] { glRasterPos2f(1, 2), glBitmap(0, 0, 0, 0, 0, 0, nullptr); };
  const struct {
    Setting drawing;
    // Dividing by zero is visible only for points, which report infinity. The other primitives
    // pass the coordinates on undivided when q is 0.
    Floats expected;
  } at_q_zero[] = {{{"point", primitive(GL_POINTS)}, {kInfinity, kInfinity, kInfinity, 0}},
                   {{"line", primitive(GL_LINE_STRIP)}, {2, 4, 6, 0}},
                   {{"triangle", primitive(GL_TRIANGLES)}, {2, 4, 6, 0}},
                   {{"bitmap", bitmap}, {2, 4, 6, 0}}};
  glColor4ub(255, 0, 51, 255);
  for (const auto& [drawing, expected] : at_q_zero) {
    glTexCoord4f(2, 4, 6, 2);
    Floats all = feedback_of(GL_4D_COLOR_TEXTURE, drawing.apply);
    // One token and twelve floats are the least a record can hold: four for position, four for
    // colour and four for texture. The last twelve belong to the vertex at (1, 2) in every case.
    ASSERT_GE(all.size(), 13u) << drawing.name;
    EXPECT_THAT(Floats(all.end() - 12, all.end()),
                Pointwise(FloatEq(), Floats{1, 2, 0, 1, 1, 0, 0.2, 1, 1, 2, 3, 2}))
        << drawing.name;
    // With q = 2 above, (2, 4, 6) became (1, 2, 3) while q itself stayed 2.
    glTexCoord4f(2, 4, 6, 0);
    all = feedback_of(GL_4D_COLOR_TEXTURE, drawing.apply);
    EXPECT_EQ(Floats(all.end() - 4, all.end()), expected) << drawing.name;
  }
  EXPECT_EQ(scene.count(kClear), 16);
}

TEST(RasterSelection, HitSpansTheDepthsOfTheVisibleVertices) {
  for (const GLenum mode : {GL_POINTS, GL_LINE_STRIP, GL_TRIANGLES}) {
    WindowScene scene(4, 4);
    GLuint hit[4] = {};
    glSelectBuffer(4, hit);
    glRenderMode(GL_SELECT);
    draw(mode, {{0, 0, 0.5}, {2, 0, 0.25}, {1, 2, 0.75}});
    // The first point lies within the depth range already found. The second is outside the window,
    // so its depth of 0 must not lower the minimum.
    draw(GL_POINTS, {{1, 1, 0.5}, {-1, 0, 0}});
    ASSERT_EQ(glRenderMode(GL_RENDER), 1);
    // Depths from 0 to 1 are stored scaled to the full range of 32 bits, the minimum before the
    // maximum. No names are pushed, so everything drawn makes a single hit.
    EXPECT_NEAR(hit[1] / 0x1p32, 0.25, 1e-6);
    EXPECT_NEAR(hit[2] / 0x1p32, 0.75, 1e-6);
  }
}

TEST(NoRaster, OverrulesTheDriverButNotFeedback) {
  // The variable is set before the scene so that it is already there when the context is created.
  const ScopedEnv no_raster("VELK_NO_RASTER", "1");
  WindowScene scene(4, 4);

  // Flat shading with a depth test is a state in which the driver offers its own line and triangle
  // functions, and these must be overruled too.
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_FLAT);
  for (const GLenum mode : {GL_POINTS, GL_LINES, GL_TRIANGLES, GL_QUADS}) {
    const auto drawing = [&] { draw(mode, {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}); };
    drawing();
    EXPECT_FALSE(feedback_of(GL_2D, drawing).empty());
  }
  EXPECT_EQ(scene.count(kClear), 16);
}

}  // namespace
