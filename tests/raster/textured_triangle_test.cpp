/*
 * Draws small textured strips and triangles and reads colours and depths back, to pin how each
 * texturing routine behaves and when it is chosen. The perspective hint, the texture's format and
 * its wrap modes steer a draw to a direct, affine, perspective or general routine. These differ in
 * visible ways, such as ignoring w or setting alpha to 255, and the tests tell them apart by that.
 * Each test builds its scene first, so that a context is current, then loads a texture, and
 * changes settings after that, since loading one sets state too.
 */
#include "raster/fast_texture_triangles.h"
#include "tests/raster/drawing.h"

using testing::ElementsAre;

namespace {

// The alpha differs from the 255 of an opaque texel, so a result shows whose alpha it kept.
constexpr Rgba kFragment{200, 100, 50, 128};

void fastest() { glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST); }
void clamp_t() { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP); }
void set_mode(GLenum mode) { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode); }

// Fills a scene of 8 x 1, with s from `s0` to `s1`.
void draw_strip(GLfloat s0 = 0, GLfloat s1 = 1, GLfloat right_w = 1, GLfloat z = 0) {
  // Only the right-hand corners take `right_w`, so any value but 1 makes the interpolation of s
  // depend on perspective.
  draw_vertices(GL_QUADS, {{0, 0, z, kFragment, s0},
                           {8, 0, z, kFragment, s1, 0, right_w},
                           {8, 1, z, kFragment, s1, 0, right_w},
                           {0, 1, z, kFragment, s0}});
}

TEST(TexturedTriangle, EachPathFindsItsTexels) {
  const struct {
    Setting path;
    GLenum format;
    const char *in_perspective, *negative;
  } cases[] = {
      {{"direct", fastest}, GL_RGB, "RRGGBB##", "BB##RRGG"},
      {{"affine", fastest}, GL_RGBA, "RRGGBB##", "BB##RRGG"},
      {{"perspective, which truncates toward zero", [] {}}, GL_RGB, "RRRRGGB#", "##RRRRGG"},
      {{"sampled", clamp_t}, GL_RGBA, "RRRRGGB#", nullptr},
  };
  for (const auto& c : cases) {
    WindowScene scene(8, 1);
    use_texture(kFourTexels, c.format);
    c.path.apply();
    draw_strip(0, 1, 3);  // s = f / (3 - 2 f) at the fraction f of the way
    EXPECT_THAT(scene.picture(), ElementsAre(c.in_perspective)) << c.path.name;
    // Here s starts below zero. At column 0 it is -0.4375, or -1.75 texels: rounding down gives
    // -2, which wraps to texel 2, blue, while truncating gives -1, which wraps to texel 3, white.
    draw_strip(-0.5, 0.5);
    // A null picture means that the path's result for negative s is not checked.
    if (c.negative) {
      EXPECT_THAT(scene.picture(), ElementsAre(c.negative)) << c.path.name;
    }
  }
}

TEST(TexturedTriangle, OnlyTheAffinePathIgnoresQ) {
  const struct {
    Setting path;
    const char* expected;
  } cases[] = {{{"affine", fastest}, "RRGGBB##"},
               {{"perspective", [] {}}, "RRRRGGGG"},
               {{"sampled", clamp_t}, "RRRRGGGG"}};
  for (const auto& [path, expected] : cases) {
    WindowScene scene(8, 1);
    use_texture(kFourTexels);
    path.apply();
    // Only the last diagonal element differs from the identity, so q becomes 2. Dividing by it
    // halves s to the range 0 to 0.5, which reaches only the first two texels. The affine path
    // skips the division and shows all four.
    const GLfloat double_q[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2};
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(double_q);
    draw_strip();
    EXPECT_THAT(scene.picture(), ElementsAre(expected)) << path.name;
  }
}

TEST(TexturedTriangle, BilinearFilterWrapsBothWays) {
  for (const GLenum hint : {GL_FASTEST, GL_NICEST}) {
    for (const GLenum format : {GL_RGB, GL_RGBA}) {
      WindowScene scene(8, 8);
      glHint(GL_PERSPECTIVE_CORRECTION_HINT, hint);
      // Red changes only along s and green only along t, so one ramp checks both directions. Blue
      // and alpha are 255 in all four texels.
      use_texture({{0, 0, 255, 255}, {255, 0, 255, 255}, {0, 255, 255, 255}, kWhite}, format, 2);
      set_filter(GL_LINEAR);
      draw_vertices(GL_QUADS, {{0, 0, 0, kWhite, 0, 0},
                               {8, 0, 0, kWhite, 1, 0},
                               {8, 8, 0, kWhite, 1, 1},
                               {0, 8, 0, kWhite, 0, 1}});
      // Column 0 lies at 0.5 / 8 * 2 - 0.5 = -0.375 texels, so it blends 0.375 of the wrapped
      // right texel with the left one: 0.375 * 255 = 95. Without wrapping it would be 0.
      const auto ramp = ElementsAre(95, 31, 31, 95, 159, 223, 222, 159);
      EXPECT_THAT(scene.row(3, &Rgba::r), ramp);
      EXPECT_THAT(scene.column(5, &Rgba::g), ramp);
      // The four weights are rounded, so even four equal texels of 255 come out as 254. An RGB
      // texture has no alpha to filter, and its result stays at 255.
      EXPECT_EQ(scene.pixel(2, 2).b, 254);
      EXPECT_EQ(scene.pixel(2, 2).a, format == GL_RGB ? 255 : 254);
    }
  }
}

TEST(TexturedTriangle, FastPathsApplyTheEnvironment) {
  const struct {
    GLenum mode, format;
    Rgba expected;
  } cases[] = {
      {GL_REPLACE, GL_RGB, {128, 255, 0, 255}},  {GL_REPLACE, GL_RGBA, {128, 255, 0, 64}},
      {GL_DECAL, GL_RGB, {128, 255, 0, 255}},    {GL_DECAL, GL_RGBA, {182, 139, 37, 128}},
      {GL_MODULATE, GL_RGB, {101, 100, 0, 128}}, {GL_MODULATE, GL_RGBA, {101, 100, 0, 32}},
      {GL_BLEND, GL_RGB, {99, 255, 51, 128}},    {GL_BLEND, GL_RGBA, {99, 255, 51, 32}},
  };
  for (const GLenum hint : {GL_FASTEST, GL_NICEST}) {
    for (const auto& c : cases) {
      WindowScene scene(2, 2);
      glHint(GL_PERSPECTIVE_CORRECTION_HINT, hint);
      use_texture({{128, 255, 0, 64}}, c.format);
      set_mode(c.mode);
      const GLfloat env_color[] = {0, 1, 1, 1};
      glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, env_color);
      glShadeModel(GL_FLAT);
      // Flat shading takes the colour of the last vertex, so only that one needs kFragment.
      draw_vertices(GL_TRIANGLES, {{0, 0}, {2, 0}, {0, 2, 0, kFragment}});
      EXPECT_EQ(scene.pixel(0, 0), c.expected) << std::hex << c.mode << ' ' << c.format;
    }
  }
}

// Only the general path keeps the fragment's alpha under an RGB texture.
TEST(TexturedTriangle, AnythingUnusualTakesTheGeneralPath) {
  // Each entry breaks one condition of the fast paths. Texture 7 is never given an image, so
  // nothing is textured there and the fragment passes through. A new texture object starts with
  // two different filters, so they are set alike to leave the absent image as the only oddity.
  const Setting unusual[] = {
      {"clamped t", clamp_t},
      {"clamped s", [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP); }},
      {"two filters", [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR); }},
      {"two targets", [] { glEnable(GL_TEXTURE_1D); }},
      {"luminance", [] { use_texture({kRed}, GL_LUMINANCE); }},
      {"specular", [] { glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR); }},
      {"border",
       [] {
         // With a border of 1 on each side, a 3 x 3 image holds a single interior texel. All nine
         // are red, so the border cannot alter the colour.
         const std::vector<Rgba> texels(9, kRed);
         glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 3, 3, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
       }},
      {"no image", [] { glBindTexture(GL_TEXTURE_2D, 7), set_filter(GL_NEAREST); }},
  };
  for (const Setting& setting : unusual) {
    WindowScene scene(8, 1);
    use_texture({kRed}, GL_RGB);
    setting.apply();
    draw_strip();
    // A fast path would leave 255 here, as the replace case above shows for RGB, so 128 proves
    // that the general one ran.
    EXPECT_EQ(scene.pixel(3, 0).a, kFragment.a) << setting.name;
  }
}

// The direct routines write pixels themselves, and know only two cases: no depth test, or GL_LESS
// with depth writes on. Anything else per fragment must fall back to the affine routine. The
// pointer is read after the draw, so it is the one chosen for the setting.
TEST(TexturedTriangle, DirectPathsNeedABareFragmentPipeline) {
  const struct {
    Setting setting;
    gl_triangle_func expected;
  } cases[] = {
      {{"bare", [] {}}, nearest_rgb_triangle},
      {{"less", [] { glEnable(GL_DEPTH_TEST); }}, nearest_rgb_less_triangle},
      {{"lequal", [] { glEnable(GL_DEPTH_TEST), glDepthFunc(GL_LEQUAL); }},
       affine_texture_triangle},
      {{"no write", [] { glEnable(GL_DEPTH_TEST), glDepthMask(false); }}, affine_texture_triangle},
      {{"stipple", [] { glEnable(GL_POLYGON_STIPPLE); }}, affine_texture_triangle},
      {{"blend", [] { glEnable(GL_BLEND); }}, affine_texture_triangle},
  };
  for (const auto& [setting, expected] : cases) {
    WindowScene scene(8, 1);
    use_texture({kRed}, GL_RGB);
    fastest();
    setting.apply();
    draw_strip();
    EXPECT_EQ(CC->Driver.TriangleFunc, expected) << setting.name;
  }
}

TEST(TexturedTriangle, DirectPathTestsDepthItself) {
  WindowScene scene(8, 1);
  glEnable(GL_DEPTH_TEST);
  // Covers the left three columns at the depth the strip will have. GL_LESS rejects equal depth,
  // so the strip appears only from column 3, with its colours unshifted.
  draw(GL_QUADS, {{0, 0, 0.5}, {3, 0, 0.5}, {3, 1, 0.5}, {0, 1, 0.5}});
  use_texture(kFourTexels, GL_RGB);
  fastest();
  draw_strip(0, 1, 1, 0.5);
  EXPECT_THAT(scene.picture(), ElementsAre("###GBB##"));
  // The strip must write depth as well as test it: 0.5 * 65535 = 32767.5, rounded up.
  EXPECT_EQ(scene.depth(5, 0), 32768);
}

void use_mipmaps() {
  // Levels of 8, 4, 2 and 1 texels a side make the chain complete, without which the texture would
  // not apply. Each level has one colour, so a pixel's colour names its level.
  for (int level = 0; level < 4; ++level) {
    const int side = 8 >> level;
    const std::vector<Rgba> texels(side * side, kFourTexels[level]);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  set_mode(GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
}

// The texture is 8 texels wide and the triangle 8 pixels, so a coordinate of 2.4 at the corner
// means 2.4 texels per pixel. Alone that gives log2(2.4) = 1.26, level 1. Along both axes the sum
// is 4.8 and log2 is 2.26, level 2, where the larger rate by itself would stay at level 1.
TEST(TexturedTriangle, LevelOfDetailSumsAllFourDerivatives) {
  const struct {
    GLfloat s_rate, t_rate;  // texels per pixel
    Rgba expected;
  } cases[] = {{0, 0, kRed}, {1, 0, kRed}, {2.4, 0, kGreen}, {2.4, 2.4, kBlue}, {0, 9, kWhite}};
  for (const GLenum control : {GL_SINGLE_COLOR, GL_SEPARATE_SPECULAR_COLOR}) {
    for (const auto& c : cases) {
      WindowScene scene(8, 8);
      use_mipmaps();
      glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, control);
      draw_vertices(GL_TRIANGLES,
                    {{0, 0}, {8, 0, 0, kWhite, c.s_rate, 0}, {0, 8, 0, kWhite, 0, c.t_rate}});
      EXPECT_EQ(scene.pixel(2, 2), c.expected) << c.s_rate << ' ' << c.t_rate;
    }
  }
}

TEST(TexturedTriangle, SeparateSpecularColourIsAddedAfterOneUnitOnly) {
  WindowScene scene(8, 1);
  use_texture({kRed});
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  // Light 0 is white and shines along the default normal, and the default shininess is 0, so the
  // specular term is the full green. Added to the red texel it gives yellow.
  const GLfloat green[] = {0, 1, 0, 1};
  glMaterialfv(GL_FRONT, GL_SPECULAR, green);
  draw_strip();
  EXPECT_EQ(scene.pixel(4, 0), (Rgba{255, 255, 0, 255}));

  // Later calls set up the second unit while the first keeps its red texture. With both in use the
  // specular green must not appear, so the result is plain blue.
  glSelectTextureSGIS(GL_TEXTURE1_SGIS);
  use_texture({kBlue});
  draw_strip();
  EXPECT_EQ(scene.pixel(4, 0), kBlue);
}

TEST(TexturedTriangle, SecondUnitHasItsOwnCoordinatesAndLevelOfDetail) {
  WindowScene scene(8, 8);
  use_texture({kWhite, kClear});
  glSelectTextureSGIS(GL_TEXTURE1_SGIS);
  use_mipmaps();
  // This has to follow use_mipmaps, which sets GL_REPLACE and would hide the first unit's result.
  // Modulating blue by white keeps blue, and by the clear texel gives nothing.
  set_mode(GL_MODULATE);
  glBegin(GL_QUADS);
  for (const auto& [x, y] : {std::pair{0.f, 0.f}, {8.f, 0.f}, {8.f, 1.f}, {0.f, 1.f}}) {
    glMultiTexCoord2fSGIS(GL_TEXTURE0_SGIS, x / 8, 0);
    glMultiTexCoord2fSGIS(GL_TEXTURE1_SGIS, x / 2, 0);  // 4 texels a pixel: level 2
    glVertex2f(x, y);
  }
  glEnd();
  EXPECT_EQ(scene.picture().back(), "BBBB....");
}

}  // namespace
