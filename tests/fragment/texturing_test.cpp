/*
 * Checks that texels reach the fragments they belong to, through the single-texture span, the
 * multitexture span and the pixel buffer. use_texture loads two texels into the selected unit and
 * validates, so a coordinate of 0.25 or 0.75 picks the colour. Both span tests start at column -1,
 * so coordinates and colours have to move together when the first entry is clipped.
 */
#include "fragment/pixel_buffer.h"
#include "fragment/span.h"
#include "tests/fragment/fragments.h"
#include "velk/upcalls.h"

namespace {

// s below one half finds the first texel.
void use_texture(Rgba first, Rgba second) {
  const Rgba texels[] = {first, second};
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  // The default minification filter needs mipmaps, and without them the texture would count as
  // incomplete and not be applied.
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_1D);
  gl_validate_state(CC);
}

constexpr GLushort kDepths[3] = {};

}  // namespace

TEST(TexturedSpan, AddsTheSpecularColourToTheTexelOfEachClippedFragment) {
  Scene scene(2, 1);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  use_texture({100, 100, 100, 77}, kBlue);
  const GLfloat s[] = {0.75f, 0.25f, 0.75f}, zeros[3] = {};
  const GLubyte specular[][4] = {{1, 1, 1, 1}, {200, 100, 0, 50}, {0, 7, 7, 50}};
  std::vector<Rgba> colors(3);
  gl_write_texture_span(CC, 3, -1, 0, kDepths, s, zeros, zeros, nullptr, as_bytes(colors), specular,
                        GL_POLYGON);
  // Entry 1 lands on column 0: 100 + 200 is held to 255, and alpha stays the texel's 77 without
  // the specular 50.
  EXPECT_EQ(scene.pixel(0, 0), (Rgba{255, 200, 100, 77}));
  EXPECT_EQ(scene.pixel(1, 0), (Rgba{0, 7, 255, 255}));
}

TEST(TexturedSpan, AppliesTheUnitsInTurnEachWithItsCoordinateSet) {
  Scene scene(2, 1);
  use_texture(kRed, kGreen);
  glSelectTextureEXT(GL_TEXTURE1_EXT);
  use_texture(kClear, kBlue);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  // With coordinate set 0, unit 1 would read 0.75 at column 0 and paint blue over the green of
  // unit 0.
  CC->Texture.Unit[1].EnvCoordSet = 1;
  gl_validate_state(CC);
  static const GLfloat s[2][MAX_WIDTH] = {{0, 0.75f, 0.25f}, {0, 0.25f, 0.25f}};
  static const GLfloat zeros[2][MAX_WIDTH] = {};
  std::vector<Rgba> colors(3);
  gl_write_multitexture_span(CC, 2, 3, -1, 0, kDepths, s, zeros, zeros, zeros, as_bytes(colors),
                             nullptr, GL_POLYGON);
  EXPECT_THAT(scene.pixel(0, 0), testing::FieldsAre(0, testing::Ge(254), 0, 255));
  EXPECT_THAT(scene.pixel(1, 0), testing::FieldsAre(testing::Ge(254), 0, 0, 255));
}

TEST(TexturedPixels, MeetTheAlphaTestWithTheTexelsAlpha) {
  Scene scene(2, 1);
  use_texture({255, 0, 0, 0}, kGreen);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.5f);
  // send leaves the texture coordinates alone, so this one reaches the second fragment. The white
  // mono colour would pass the alpha test in both columns, but the first texel's alpha of 0 must
  // fail.
  CC->PB->TexS[1] = 0.75f;
  send(Route::MonoPixels, {.n = 2});
  EXPECT_EQ(scene.picture(), Picture{".G"});
}
