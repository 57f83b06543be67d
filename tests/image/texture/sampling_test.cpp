/*
 * Checks which texels a fragment takes, how they are weighted, blended between levels and combined
 * with the fragment's colour. Tables worked out by hand cover wrap modes, lambda and the texture
 * environments. A random test then loads the same bytes into GL and into a plain reference model,
 * and compares the spans of gl_texture_pixels with it byte by byte. Results must match exactly, so
 * the truncation of weights and blends is part of what is tested.
 */
#include <cmath>
#include <random>

#include "tests/image/texture/fixture.h"
#include "tests/support/allocation.h"

namespace {

class Sampling : public TextureTest {
 protected:
  Sampling() { glEnable(GL_TEXTURE_2D); }
};

constexpr GLenum kEdge = GL_CLAMP_TO_EDGE_SGIS;

TEST_F(Sampling, WrapModesPickAndWeighTexels) {
  // The highest enabled target is the one used, so the 2D target that the constructor enabled has
  // to go off for the 1D one to be seen.
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_1D);
  const GLubyte texels[] = {20, 40, 80, 255, 255, 100};  // the outer two are the border
  // Colours are truncated to bytes; the extra half makes sure that this one becomes 200 and not
  // 199.
  const GLfloat border_color[] = {200.5f / 255, 0, 0, 0};
  glTexParameterfv(GL_TEXTURE_1D, GL_TEXTURE_BORDER_COLOR, border_color);
  // Nearest sampling takes an exact negative coordinate one texel lower: -0.5 of 4 texels is -2,
  // taken as -3, which repeats to texel 1, or 80. Linear GL_CLAMP at s = -1 stops at 0, halfway
  // between the border colour 200 and texel 40, hence 120; with a stored border it mixes 20 and 40
  // into 30.
  const struct {
    GLenum filter, wrap;
    GLint border;
    GLfloat s;
    int luminance;
  } cases[] = {
      {GL_NEAREST, GL_REPEAT, 0, 1, 40},      {GL_NEAREST, GL_REPEAT, 0, -0.1f, 255},
      {GL_NEAREST, GL_REPEAT, 0, -0.5f, 80},  {GL_NEAREST, GL_REPEAT, 1, 1.3f, 80},
      {GL_NEAREST, GL_CLAMP, 1, -3, 40},      {GL_NEAREST, kEdge, 1, 3, 255},
      {GL_LINEAR, GL_REPEAT, 0, 0.1875f, 50},  // 3/4 of 40 and 1/4 of 80
      {GL_LINEAR, GL_REPEAT, 0, 0.7f, 254},    // the weights are 179 and 76
      {GL_LINEAR, GL_REPEAT, 1, -2, 147},     {GL_LINEAR, kEdge, 1, 0.05f, 40},
      {GL_LINEAR, kEdge, 1, 0.95f, 255},      {GL_LINEAR, GL_CLAMP, 0, -1, 120},
      {GL_LINEAR, GL_CLAMP, 0, 1, 227},       {GL_LINEAR, GL_CLAMP, 1, 0, 30},
      {GL_LINEAR, GL_CLAMP, 1, 5, 177},
  };
  for (const auto& row : cases) {
    // Without a border the image starts at 40 and has 4 texels; with one it starts at 20 and has
    // 6.
    glTexImage1D(GL_TEXTURE_1D, 0, 1, 4 + 2 * row.border, row.border, GL_RED, GL_UNSIGNED_BYTE,
                 texels + 1 - row.border);
    set_filters(row.filter, row.filter, GL_TEXTURE_1D);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, row.wrap);
    const GLubyte l = row.luminance;
    EXPECT_EQ(textured({.s = row.s}), (Rgba{l, l, l, 4})) << "row " << &row - cases;
  }
}

TEST_F(Sampling, OnlyRepeatingRgbTexturesTruncateNegativeCoordinates) {
  set_filters(GL_NEAREST, GL_NEAREST);
  load_2d(0, GL_RGB, 2, 2, {10, 0, 0, 20, 0, 0, 30, 0, 0, 40, 0, 0});
  // s = -0.1 is -0.2 texels, which truncates to column 0 and gives 30; rounding down would wrap to
  // column 1 and give 40. t = 2.5 lands in row 1 whether it repeats or clamps, so changing the
  // wrap of t below alters only the treatment of s.
  EXPECT_EQ(textured({.s = -0.1f, .t = 2.5f}), (Rgba{30, 0, 0, 4}));
  set_2d(GL_TEXTURE_WRAP_T, GL_CLAMP);
  EXPECT_EQ(textured({.s = -0.1f, .t = 2.5f}), (Rgba{40, 0, 0, 4}));
}

TEST_F(Sampling, LambdaChoosesTheLevels) {
  load_mipmaps(8);
  constexpr GLenum nearest = GL_NEAREST_MIPMAP_NEAREST, blended = GL_LINEAR_MIPMAP_LINEAR;
  // Lambda counts from the base level: 0.6 rounds to 1, and with base 1 that is level 2, or 80.
  // Blending at 1.25 takes 3/4 of 40 and 1/4 of 80, which is 50. NaN ends at the base level, even
  // when the minimum LOD is 2.
  const struct {
    GLenum filter;
    GLfloat lambda;
    int luminance;  // 40 for each level
    GLenum pname = GL_TEXTURE_BASE_LEVEL;
    GLfloat param = 0;
  } cases[] = {
      {nearest, 0.5f, 0},
      {nearest, 0.6f, 40},
      {nearest, 1.5f, 80},
      {nearest, kInfinity, 120},
      {nearest, 9, 80, GL_TEXTURE_MAX_LEVEL, 2},
      {nearest, 0.6f, 80, GL_TEXTURE_BASE_LEVEL, 1},
      {nearest, kNaN, 40, GL_TEXTURE_BASE_LEVEL, 1},
      {nearest, -2, 80, GL_TEXTURE_MIN_LOD, 2},
      {blended, 1.25f, 50},
      {blended, 3, 120},
      {blended, 2.5f, 40, GL_TEXTURE_MAX_LEVEL, 1},
      {blended, 9, 20, GL_TEXTURE_MAX_LOD, 0.5f},
      {blended, kNaN, 0, GL_TEXTURE_MIN_LOD, 2},
      {GL_NEAREST, 9, 80, GL_TEXTURE_BASE_LEVEL, 2},
  };
  for (const auto& row : cases) {
    GLfloat before;
    glGetTexParameterfv(GL_TEXTURE_2D, row.pname, &before);
    set_2d(GL_TEXTURE_MIN_FILTER, row.filter);
    textured();  // a sampler for the old parameter is in place
    set_2d(row.pname, row.param);
    EXPECT_EQ(textured({.lambda = row.lambda}).r, row.luminance) << "row " << &row - cases;
    // The parameters stay with the bound texture, so a limit left in place would bend the rows
    // that follow.
    set_2d(row.pname, before);
  }
}

TEST_F(Sampling, MinificationStartsLaterForTheNearestLevel) {
  load_2d(0, GL_LUMINANCE, 2, 1, {0, 200});
  load_flat(1, 1, 1, 0);
  // Between the two texels: 100 when linear, else 200 before any blend.
  const auto sample = [](GLenum min, GLfloat lambda) {
    set_2d(GL_TEXTURE_MIN_FILTER, min);
    return textured({.s = 0.5f, .t = 0.5f, .lambda = lambda}).r;
  };
  // The magnification filter is still linear. With a nearest-level filter it applies up to and
  // including lambda 0.5; the other two filters here switch just above 0, so 0.25 already blends
  // 3/4 of 200 with 1/4 of 0.
  EXPECT_EQ(sample(GL_NEAREST_MIPMAP_NEAREST, 0.5f), 100);
  EXPECT_EQ(sample(GL_NEAREST_MIPMAP_LINEAR, 0.25f), 150);
  EXPECT_EQ(sample(GL_NEAREST, 0), 100);
  EXPECT_EQ(sample(GL_NEAREST, 0.01f), 200);
  // NaN fails the comparison that would choose magnification, so it counts as minified.
  EXPECT_EQ(sample(GL_NEAREST, kNaN), 200);
}

TEST_F(Sampling, EveryEnvironmentCombinesEveryFormat) {
  const GLfloat env_color[] = {1, 0.5f, 0, 0.25f};  // 255, 127, 0, 63
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, env_color);
  constexpr Rgba fragment{200, 100, 40, 160};
  const GLenum modes[] = {GL_REPLACE, GL_MODULATE, GL_DECAL, GL_BLEND};
  // Columns follow the order of modes. For luminance 127, blending red gives 200 * 128/255 + 255 *
  // 127/255, or 227. Decal leaves the fragment alone for the formats without separate colours, and
  // mixes by texture alpha for GL_RGBA.
  const struct {
    GLenum format;
    Rgba results[4];
  } cases[] = {
      {GL_ALPHA, {{200, 100, 40, 127}, {200, 100, 40, 80}, fragment, {200, 100, 40, 80}}},
      {GL_LUMINANCE, {{127, 127, 127, 160}, {100, 50, 20, 160}, fragment, {227, 113, 20, 160}}},
      {GL_LUMINANCE_ALPHA, {{127, 127, 127, 63}, {100, 50, 20, 40}, fragment, {227, 113, 20, 40}}},
      {GL_INTENSITY, {{127, 127, 127, 127}, {100, 50, 20, 80}, fragment, {227, 113, 20, 111}}},
      {GL_RGB, {{127, 63, 255, 160}, {100, 25, 40, 160}, {127, 63, 255, 160}, {227, 106, 0, 160}}},
      {GL_RGBA, {{127, 63, 255, 191}, {100, 25, 40, 120}, {145, 72, 201, 160}, {227, 106, 0, 120}}},
  };
  // Level 0 is of yet another format, and has no say.
  load_2d(0, GL_COLOR_INDEX, 1, 1, {0});
  set_filters(GL_NEAREST, GL_NEAREST);
  set_2d(GL_TEXTURE_BASE_LEVEL, 1);
  for (const auto& row : cases) {
    // Each format reads only its leading bytes, so alpha is 127 for GL_ALPHA, 63 for
    // GL_LUMINANCE_ALPHA and 191 for GL_RGBA.
    load_2d(1, row.format, 1, 1, {127, 63, 255, 191});
    for (int mode = 0; mode < 4; ++mode) {
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modes[mode]);
      EXPECT_EQ(textured({.color = fragment}), row.results[mode])
          << "row " << &row - cases << ", mode " << mode;
    }
  }
}

// ---- Random textures and long spans ----

// A random, complete RGBA texture on unit 0, and the rules of sampling it, one fragment at a time.
class RandomTexture {
 public:
  using Color = std::array<int, 4>;

  // Everything is drawn from the caller's generator in a fixed order, so a seed names one texture.
  // Sizes are 1 to 8 on each used axis, and levels run down to a single texel, which makes the
  // texture complete.
  explicit RandomTexture(std::mt19937& random)
      : dimensions_(1 + random() % 3), border_(random() % 2) {
    const GLenum target = texture_target(dimensions_);
    GLuint name;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    const GLenum wraps[] = {GL_REPEAT, GL_CLAMP, kEdge};
    const GLenum wrap_names[] = {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R};
    for (int axis = 0; axis < dimensions_; ++axis) {
      log2_[axis] = random() % 4;
      glTexParameteri(target, wrap_names[axis], wrap_[axis] = wraps[random() % 3]);
    }
    const GLfloat border_color[] = {1, 0, 1, 1};
    glTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, border_color);
    // The four mipmap filters have consecutive values, as do GL_NEAREST and GL_LINEAR.
    set_filters(min_ = GL_NEAREST_MIPMAP_NEAREST + random() % 4, mag_ = GL_NEAREST + random() % 2,
                target);
    for (int level = 0; level <= last_level(); ++level) {
      const int w = stored_size(level, 0), h = stored_size(level, 1), d = stored_size(level, 2);
      Bytes& texels = levels_.emplace_back(4 * w * h * d);
      // std::generate takes its generator by value; the reference makes the caller's generator
      // advance, so levels do not repeat the same bytes.
      std::ranges::generate(texels, std::ref(random));
      const void* data = texels.data();
      if (dimensions_ == 1) {
        glTexImage1D(target, level, 4, w, border_, GL_RGBA, GL_UNSIGNED_BYTE, data);
      }
      if (dimensions_ == 2) {
        glTexImage2D(target, level, 4, w, h, border_, GL_RGBA, GL_UNSIGNED_BYTE, data);
      }
      if (dimensions_ == 3) {
        glTexImage3D(target, level, 4, w, h, d, border_, GL_RGBA, GL_UNSIGNED_BYTE, data);
      }
    }
    for (int d = 1; d <= 3; ++d) (d == dimensions_ ? glEnable : glDisable)(texture_target(d));
    // The test calls gl_texture_pixels itself and not through a draw, so the state derived from
    // these settings is brought up to date here.
    gl_validate_state(CC);
  }

  Color sample(std::array<double, 3> at, double lambda) const {
    const bool linear = min_ == GL_LINEAR_MIPMAP_NEAREST || min_ == GL_LINEAR_MIPMAP_LINEAR;
    const bool blends = min_ == GL_NEAREST_MIPMAP_LINEAR || min_ == GL_LINEAR_MIPMAP_LINEAR;
    // A linear magnification filter keeps hold up to 0.5 when the minification filter picks one
    // level; otherwise the change comes at 0.
    if (lambda <= (mag_ == GL_LINEAR && !blends ? 0.5 : 0)) return filter(mag_ == GL_LINEAR, 0, at);
    lambda = std::min<double>(lambda, last_level());
    // Halves round up, as 1.5 does to level 2, except that exactly 0.5 stays on level 0.
    if (!blends) return filter(linear, lambda <= 0.5 ? 0 : int(lambda + 0.5), at);

    const int level = int(lambda);
    const double f = lambda - level;
    Color color = filter(linear, level, at);
    // At the last level there is no next one; f is 0 there, but the index must still be valid.
    const Color next = filter(linear, std::min(level + 1, last_level()), at);
    // Both colours are already whole bytes, and the blend is truncated again, so the order of
    // these steps matters to the result.
    for (int c = 0; c < 4; ++c) color[c] = int((1 - f) * color[c] + f * next[c]);
    return color;
  }

 private:
  int last_level() const { return std::ranges::max(log2_); }
  int size(int level, int axis) const { return 1 << std::max(log2_[axis] - level, 0); }
  int stored_size(int level, int axis) const {
    return axis < dimensions_ ? size(level, axis) + 2 * border_ : 1;
  }

  // Indices count from the first texel inside the border, so -1 is the border texel if one is
  // stored and otherwise yields the border colour, whose bytes are 255, 0, 255, 255.
  Color texel(int level, std::array<int, 3> index) const {
    int number = 0;
    for (int axis = dimensions_ - 1; axis >= 0; --axis) {
      const int i = index[axis] + border_;
      if (i < 0 || i >= stored_size(level, axis)) return {255, 0, 255, 255};
      number = number * stored_size(level, axis) + i;
    }
    const GLubyte* bytes = &levels_[level][4 * number];
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
  }

  // Each bit of corner chooses the lower or upper neighbour on one axis. Weights are parts of 256
  // and are truncated per corner, so their sum can fall short: 179 and 76 make 255.
  Color filter(bool linear, int level, std::array<double, 3> at) const {
    Color sum{};
    for (int corner = 0; corner < (linear ? 1 << dimensions_ : 1); ++corner) {
      std::array<int, 3> index{};
      double weight = 256;
      for (int axis = 0; axis < dimensions_; ++axis) {
        const int w = size(level, axis), upper = corner >> axis & 1;
        double x = at[axis] * w;
        int i = int(x) - (x < 0);
        if (linear) {
          if (wrap_[axis] == GL_CLAMP) x = std::clamp<double>(x, 0, w);
          // Staying half a texel inside keeps the border out; at the upper end the neighbour w has
          // weight 0 and is clamped back below.
          if (wrap_[axis] == kEdge) x = std::clamp(x, 0.5, w - 0.5);
          const double lower = std::floor(x - 0.5), a = x - 0.5 - lower;
          i = int(lower) + upper;
          weight *= upper ? a : 1 - a;
        }
        // Sizes are powers of two, so the mask also wraps negatives: -1 & 3 is 3.
        if (wrap_[axis] == GL_REPEAT) i &= w - 1;
        index[axis] = linear && wrap_[axis] == GL_CLAMP ? i : std::clamp(i, 0, w - 1);
      }
      for (int c = 0; c < 4; ++c) sum[c] += texel(level, index)[c] * int(weight);
    }
    for (int& channel : sum) channel >>= 8;
    return sum;
  }

  int dimensions_, border_;
  std::array<int, 3> log2_{};
  GLenum wrap_[3], min_, mag_;
  std::vector<Bytes> levels_;
};

TEST_F(Sampling, LongSpansFollowTheRulesFragmentByFragment) {
  constexpr int n = 300;
  for (int seed = 0; seed < 300; ++seed) {
    std::mt19937 random(seed);
    const RandomTexture texture(random);
    // In 128ths, which no float product rounds. Lambda wanders, and so makes runs of all lengths.
    GLfloat coords[3][n], lambda[n];
    for (int i = 0; i < n; ++i) {
      for (auto& axis : coords) axis[i] = GLfloat(random() % 384) / 128 - 1;
      // Every 64th fragment starts afresh between 0 and 4, which also avoids reading before the
      // array; the steps between are at most a quarter.
      lambda[i] = i % 64 ? lambda[i - 1] + (int(random() % 9) - 4) / 16.0f : random() % 9 / 2.0f;
    }
    GLubyte rgba[n][4];
    const AllocationWatch watch;
    gl_texture_pixels(CC, 0, n, coords[0], coords[1], coords[2], lambda, rgba);
    // Sampling a span must not touch the heap, even for 300 fragments.
    ASSERT_EQ(watch.attempts(), 0);
    for (int i = 0; i < n; ++i) {
      const auto expected = texture.sample({coords[0][i], coords[1][i], coords[2][i]}, lambda[i]);
      ASSERT_THAT(rgba[i], testing::ElementsAreArray(expected)) << "seed " << seed << ", " << i;
    }
  }
}

// Texels and border are all 128, so whichever texel a wild coordinate picks is right as long as it
// lies in the level. The values include ones no int can hold, infinities and NaN.
TEST_F(Sampling, WildCoordinatesStayInsideTheLevel) {
  load_2d(0, GL_RGBA, 2, 2, Bytes(16, 128));
  const GLfloat border_color[] = {0.503f, 0.503f, 0.503f, 0.503f};  // 128 as well
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border_color);
  for (const GLenum wrap : {GLenum(GL_REPEAT), GLenum(GL_CLAMP), kEdge}) {
    for (const GLenum filter : {GL_NEAREST, GL_LINEAR}) {
      set_2d(GL_TEXTURE_WRAP_S, wrap);
      set_filters(filter, filter);
      for (const GLfloat wild : {1e10f, -1e10f, 3e38f, kInfinity, -kInfinity, kNaN}) {
        EXPECT_EQ(textured({.s = wild, .t = wild}), (Rgba{128, 128, 128, 128})) << wild;
      }
    }
  }
}

}  // namespace
