// Changes of texture state between, and inside, primitives: each draws with the state then in
// force.
#include "tests/image/texture/fixture.h"

namespace {

// Set up for the most specialised triangle: nearest, repeating, RGB, replacing and affine.
class TexturedDrawing : public TextureTest {
 protected:
  TexturedDrawing() {
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 1);
    load_2d(0, GL_RGB, 2, 1, {255, 0, 0, 0, 255, 0});
    // The GL default minifying filter needs mipmaps, and with level 0 alone the texture would be
    // incomplete.
    set_filters(GL_NEAREST, GL_NEAREST);
  }

  // s runs from 0 to 2 across the window.
  static void send_quad() {
    // The centres of the four pixels get s = 0.25, 0.75, 1.25 and 1.75, which on two repeating
    // texels reads red, green, red, green.
    for (const auto& [x, y] : {std::pair(0, 0), {4, 0}, {4, 4}, {0, 4}}) {
      glTexCoord2f(x / 2.0f, 0.25f);
      glVertex2i(x, y);
    }
  }

  // The first string is the top row of the window, at y = 3.
  std::string row() const { return scene.picture()[0]; }

  std::string drawn_row() const {
    glBegin(GL_QUADS);
    send_quad();
    glEnd();
    return row();
  }

  // Draws once with the initial state, so that each test changes state after the library has
  // already drawn with another. A failure here keeps the test body from running.
  void SetUp() override { ASSERT_EQ(drawn_row(), "RGRG"); }
};

TEST_F(TexturedDrawing, FollowsANewWrapMode) {
  set_2d(GL_TEXTURE_WRAP_S, GL_CLAMP);
  // s = 1.25 and 1.75 are now held at the right edge, so pixel 2 turns green.
  EXPECT_EQ(drawn_row(), "RGGG");
}

TEST_F(TexturedDrawing, FollowsANewEnvironment) {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  set_color(kBlue);
  drawn_row();
  // The red texel times blue is black; replacing would leave red at 255.
  EXPECT_EQ(scene.pixel(0, 0).r, 0);
}

TEST_F(TexturedDrawing, FollowsABindingThatDiffersOnlyInItsBorder) {
  Bytes texels(27);
  // The blue channel of the middle texel, the one texel inside the border. A lookup that forgot
  // the border would find black.
  texels[4 * 3 + 2] = 255;
  glBindTexture(GL_TEXTURE_2D, 2);
  load_2d(0, GL_RGB, 3, 3, texels, 1);
  set_filters(GL_NEAREST, GL_NEAREST);
  // Drawing with texture 1 again first leaves the binding as the one change before the next quad.
  glBindTexture(GL_TEXTURE_2D, 1);
  EXPECT_EQ(drawn_row(), "RGRG");
  glBindTexture(GL_TEXTURE_2D, 2);
  EXPECT_EQ(drawn_row(), "BBBB");
}

TEST_F(TexturedDrawing, IsUntexturedOnceTheTextureIsDeleted) {
  const GLuint name = 1;
  // Deleting a bound name brings back the default texture, which has no image here.
  glDeleteTextures(1, &name);
  EXPECT_EQ(drawn_row(), "####");
}

TEST_F(TexturedDrawing, SurvivesLosingItsLevelInsideAPrimitive) {
  glBegin(GL_QUADS);
  send_quad();
  // All four vertices are already sent, but the quad still comes out untextured, because level 4
  // was never loaded.
  set_2d(GL_TEXTURE_BASE_LEVEL, 4);
  glEnd();
  EXPECT_EQ(row(), "####");
}

TEST_F(TexturedDrawing, OneTexturesLodRangeDoesNotOutlastItsPoints) {
  set_2d(GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  load_2d(1, GL_RGB, 1, 1, {0, 0, 255});
  glTexCoord2f(0, 0);
  set_2d(GL_TEXTURE_MIN_LOD, 1);
  draw(GL_POINTS, {{0.5f, 3.5f, 0}});
  set_2d(GL_TEXTURE_MIN_LOD, -1000);
  draw(GL_POINTS, {{1.5f, 3.5f, 0}});
  // The first point is forced to level 1, which is blue, and the second reads red from level 0
  // again. The last two letters remain from SetUp().
  EXPECT_EQ(row(), "BRRG");
}

TEST_F(TexturedDrawing, TheSecondUnitWorksOnTheResultOfTheFirst) {
  glSelectTextureSGIS(GL_TEXTURE1_SGIS);
  glEnable(GL_TEXTURE_2D);
  load_2d(0, GL_RGBA, 2, 1, {0, 0, 255, 255, 0, 0, 255, 0});
  set_filters(GL_NEAREST, GL_NEAREST);
  set_2d(GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  EXPECT_EQ(drawn_row(), "BBBB") << "its own coordinates are all 0";
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COORD_SET_EXT, GL_TEXTURE0_EXT);
  // Unit 1 now reads s = 0.25, an opaque blue texel, and then its transparent one, clamped from
  // there on, which lets unit 0's green, red, green through.
  EXPECT_EQ(drawn_row(), "BGRG");
}

TEST_F(TexturedDrawing, GeneratedCoordinatesReplaceTheGivenOnes) {
  const GLfloat plane[] = {0.25f, 0, 0, 0};
  glTexGenfv(GL_S, GL_EYE_PLANE, plane);
  glEnable(GL_TEXTURE_GEN_S);
  // s is now x / 4, so the window spans the texture once.
  EXPECT_EQ(drawn_row(), "RRGG");
}

}  // namespace
