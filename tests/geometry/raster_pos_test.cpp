/*
 * Sets the raster position with glRasterPos and glWindowPos and reads the resulting state back
 * with glGet. The position goes through the modelview and projection matrices, clipping and the
 * viewport, while colour, index and texture coordinates are taken from the current values at the
 * moment of the call. State that the call depends on therefore has to be set first.
 */
#include "tests/geometry/reported.h"

namespace {

using testing::ElementsAre;

TEST(RasterPosition, IsTransformedButItsTextureCoordinatesAreNot) {
  Scene scene(100, 100);
  glMatrixMode(GL_TEXTURE);
  glScalef(2, 2, 2);
  glMatrixMode(GL_PROJECTION);
  glFrustum(-1, 1, -1, 1, 2, 4);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 0, -3);
  glTexCoord2f(1, 2);
  set_color(kBlue);
  // In eye space the point is (0.75, -1, -3). Its clip x is 2*0.75 = 1.5, and 1.5/3 = 0.5 lands at
  // 75 of 100 pixels. The distance is the length of the eye vector, the root of 10.5625, which is
  // 3.25.
  glRasterPos2f(0.75, -1);
  EXPECT_THAT(get_floats(GL_CURRENT_RASTER_POSITION), floats_near({75, 50 / 3.0f, 2 / 3.0f, 3}));
  EXPECT_THAT(get_floats(GL_CURRENT_RASTER_DISTANCE), ElementsAre(3.25));
  EXPECT_THAT(get_floats(GL_CURRENT_RASTER_COLOR), ElementsAre(0, 0, 1, 1));
  EXPECT_THAT(get_floats(GL_CURRENT_RASTER_TEXTURE_COORDS), ElementsAre(1, 2, 0, 1));
}

TEST(RasterPosition, IsInvalidOutsideOrWhenNotFiniteButStillTakesTheIndex) {
  Scene scene(4, 4, GL_COLOR_INDEX);
  enable_clip_plane(0, {1, 0, 0, 0});
  // In turn: beyond the near plane, behind the user plane, w of zero, w so small that 1/w
  // overflows, NaN, and an infinite w.
  const Floats invalid[] = {{0, 0, -1.5, 1},   {-0.0005f, 0, 0, 1}, {0, 0, 0, 0},
                            {0, 0, 0, 1e-42f}, {0, kNaN, 0, 1},     {0, 0, 0, kInfinity}};
  GLint index = 1;
  for (const Floats& position : invalid) {
    // A valid position at window (2, 4) comes first; the failing call must leave those coordinates
    // in place.
    glRasterPos2f(0, 1);
    EXPECT_TRUE(get_int(GL_CURRENT_RASTER_POSITION_VALID));
    glIndexi(++index);
    glRasterPos4fv(position.data());
    EXPECT_FALSE(get_int(GL_CURRENT_RASTER_POSITION_VALID)) << testing::PrintToString(position);
    EXPECT_EQ(get_int(GL_CURRENT_RASTER_INDEX), index);
    EXPECT_THAT(get_floats(GL_CURRENT_RASTER_POSITION), ElementsAre(2, 4, 0.5, 1));
  }
}

TEST(RasterPosition, IsLitByLightsThatNothingHasBeenDrawnWithYet) {
  for (auto set_position : {glRasterPos2f, glWindowPos2fVELK}) {
    Scene scene(4, 4);
    light_from_the_viewer({1, 0, 0, 1});
    glEnable(GL_NORMALIZE);  // without effect here
    // Normals go through the inverse, so (0, 0, 1) shrinks to a length of 1/5 and the diffuse red
    // comes to 0.2, or 51/255.
    glScalef(1, 1, 5);
    set_position(0, 0);
    EXPECT_THAT(get_floats(GL_CURRENT_RASTER_COLOR), floats_near({51 / 255.0f, 0, 0, 1}));
  }
}

TEST(RasterPosition, IsLitAlikeHoweverLongTheLightsDirection) {
  Scene scene(4, 4);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const auto color_under = [](GLfloat z) {
    const GLfloat position[] = {0, 0, z, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glRasterPos2f(0, 0);
    return get_floats(GL_CURRENT_RASTER_COLOR);
  };
  // The square of 1e30 overflows a float; a length computed that way would lose the light's
  // direction.
  EXPECT_EQ(color_under(1e30f), color_under(1));
}

TEST(RasterPosition, InWindowCoordinatesIsAlwaysValid) {
  Scene scene(4, 4);
  // Lies outside the view volume and so leaves the position invalid, which glWindowPos then has to
  // undo.
  glRasterPos2f(5, 5);
  glWindowPos4fVELK(-100, 2000, 1.5, 3);
  EXPECT_TRUE(get_int(GL_CURRENT_RASTER_POSITION_VALID));
  EXPECT_THAT(get_floats(GL_CURRENT_RASTER_POSITION), ElementsAre(-100, 2000, 1, 3));
  EXPECT_THAT(get_floats(GL_CURRENT_RASTER_DISTANCE), ElementsAre(0));
}

}  // namespace
