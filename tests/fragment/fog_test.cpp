/*
 * Checks fog factors and the blend made from them at three levels: gl_fog_factors alone,
 * gl_fog_rgba_pixels on one colour, and fragments sent down the drawing routes. The linear helper
 * plants two projection entries from which a depth is turned back into an eye distance, so the
 * expected colours follow from distances between 2 and 6. A Scene has to exist before the helpers
 * run, since they work on the current context CC.
 */
#include "fragment/fog.h"

#include "tests/fragment/fragments.h"
#include "velk/wide_loops.h"

FOR_EVERY_ROUTE(FragmentFog);

namespace {

// Depth 0 lies at eye distance 2, and the largest depth at 6.
void use_linear_fog(GLfloat start, GLfloat end) {
  // With these two entries the normalized depth at eye distance d is 2 - 6/d, which is -1 for d =
  // 2 and 1 for d = 6.
  CC->ProjectionMatrix[10] = -2;
  CC->ProjectionMatrix[14] = -6;
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, start);
  glFogf(GL_FOG_END, end);
}

Rgba fogged(Rgba color, GLushort z = 0) {
  std::vector<Rgba> colors = {color};
  gl_fog_rgba_pixels(CC, 1, &z, as_bytes(colors));
  return colors[0];
}

}  // namespace

TEST(Fog, FactorFollowsTheModeAndTheDistanceRebuiltFromDepth) {
  Scene scene(1, 1);
  use_linear_fog(0, 8);
  // At distance 2 the factor is (8 - 2) / 8 = 0.75, and 191.25 is cut to 191; at distance 6 it is
  // 0.25, which gives 63.
  EXPECT_EQ(fogged(kWhite), (Rgba{191, 191, 191, 255}));
  EXPECT_EQ(fogged(kWhite, 65535).r, 63);
  glFogf(GL_FOG_DENSITY, 0.25f);
  glFogf(GL_FOG_MODE, GL_EXP + 0.5f);
  EXPECT_EQ(fogged(kWhite).r, 154);  // 255 exp(-1/2)
  glFogi(GL_FOG_MODE, GL_EXP2);
  EXPECT_EQ(fogged(kWhite).r, 198);  // 255 exp(-1/4)
}

// A byte of colour would hide a wrong last bit nearly always, so this looks at the factors.
TEST(Fog, ExponentialFactorsOfALongRowAreTheNearestFloats) {
  // The square of 1e30 overflows a float, 1e-40 is denormal, and the steps up to 120 run past the
  // point where exp(-e) rounds to zero.
  std::vector<GLfloat> distances = {0, 1e-40f, 1e30f, INFINITY, kNaN};
  for (int i = 0; i < 200000; ++i) distances.push_back(GLfloat(i) * 0.0006f);
  for (const int lanes : {std::min(4, gl_widest_lanes()), gl_widest_lanes()}) {
    gl_lane_count = lanes;
    for (const GLenum mode : {GL_EXP, GL_EXP2}) {
      gl_fog_attrib fog;
      fog.Mode = mode;
      fog.Density = 1;
      // The distances are replaced by their factors in place, so the originals stay in their own
      // vector for the comparison.
      std::vector<GLfloat> factors = distances;
      gl_fog_factors(fog, factors.size(), factors.data());
      for (size_t i = 0; i < factors.size(); ++i) {
        const double e = distances[i], exact = std::exp(mode == GL_EXP ? -e : -e * e);
        ASSERT_EQ(factors[i], std::isnan(e) ? 0 : GLfloat(exact)) << "at distance " << e;
      }
    }
  }
}

TEST(Fog, FactorStaysBetweenZeroAndOne) {
  const struct {
    GLfloat start, end;
    int red;
  } cases[] = {{3, 4, 200}, {0, 1, 0}, {5, 5, 200}, {1, 1, 0}, {kNaN, 4, 0}};
  Scene scene(1, 1);
  for (const auto& [start, end, red] : cases) {
    use_linear_fog(start, end);
    EXPECT_EQ(fogged({200}).r, red) << start << " to " << end;
  }
}

TEST(Fog, ColourIsStoredUnclampedAndTheBlendIsLimited) {
  Scene scene(1, 1);
  use_linear_fog(0, 8);
  const std::vector<GLfloat> color = {5, -4, kNaN, 1};
  glFogfv(GL_FOG_COLOR, color.data());
  // Red is 75 + 0.25 * 5 * 255, far above 255, and green falls below 0; the NaN in blue has to end
  // as 0.
  EXPECT_EQ(fogged({100, 100, 100, 7}), (Rgba{255, 0, 0, 7}));
  EXPECT_EQ(CC->Fog.Color[0], 5);
}

TEST(Fog, LeavesASurfaceOfItsOwnColourUnchanged) {
  Scene scene(1, 1);
  use_linear_fog(1, 7);
  const GLfloat white[] = {1, 1, 1, 1};
  glFogfv(GL_FOG_COLOR, white);
  for (int z = 0; z < 65536; z += 97) ASSERT_EQ(fogged(kWhite, z), kWhite) << z;
}

TEST_P(FragmentFog, AppliesToBitmapsAndUnderTheNicestHint) {
  for (const GLenum format : {GL_RGBA, GL_COLOR_INDEX}) {
    Scene scene(3, 1, format);
    use_linear_fog(0, 8);
    glFogf(GL_FOG_INDEX, 10);
    send({.x = 0, .color = {101}});
    send({.x = 1, .color = {101}, .primitive = GL_BITMAP});
    glHint(GL_FOG_HINT, GL_NICEST);
    send({.x = 2, .color = {101}});
    // The factor is 0.75: RGBA gives 101 * 0.75 = 75.75, and an index gains 0.25 * 10, making
    // 103.5. Both are cut.
    const int expected = format == GL_RGBA ? 75 : 103;
    EXPECT_EQ(scene.pixel(0, 0).r, 101);
    EXPECT_EQ(scene.pixel(1, 0).r, expected);
    EXPECT_EQ(scene.pixel(2, 0).r, expected);
  }
}

// The tests before fog and blending after it see the fragment's own alpha.
TEST_P(FragmentFog, LeavesAlphaAlone) {
  Scene scene(9, 1);  // enough for the widest loop and one more
  use_linear_fog(0, 8);
  const GLfloat opaque_black[] = {0, 0, 0, 1};
  glFogfv(GL_FOG_COLOR, opaque_black);
  glHint(GL_FOG_HINT, GL_NICEST);
  const Fragments translucent = {.n = 9, .color = {100, 0, 0, 51}};
  send(translucent);
  EXPECT_EQ(scene.picture({{'f', {75, 0, 0, 51}}}), (Picture{"fffffffff"}));
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ZERO);
  send(translucent);
  // Had alpha been fogged as well, it would have become 102 and the red here 30.
  EXPECT_EQ(scene.pixel(0, 0).r, 15);  // 75 times 0.2
  EXPECT_EQ(scene.pixel(8, 0).r, 15);
}
