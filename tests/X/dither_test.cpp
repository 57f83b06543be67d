// The ordered dither of the shallow screens, and the colour cube without it: what they do to
// colours, as the driver reads them back.
#include "tests/X/x_scene.h"

namespace {

// A multiple of four each way, so that every dither cell comes out as often.
constexpr int kSide = 64;

struct Dithered {
  const char* name;
  VisualRecipe recipe;
  std::array<int, 3> tops;  // the top level of red, green and blue
};

void PrintTo(const Dithered& format, std::ostream* out) { *out << format.name; }

// Xvfb's TrueColor visual of depth 8 has 3, 3 and 2 bits, red lowest.
const Dithered kDithered[] = {{"TrueDither16", kTrueDither16, {31, 63, 31}},
                              {"TrueDither15", {.server_depth = 15}, {31, 31, 31}},
                              {"TrueDither8", {.server_depth = 8}, {7, 7, 3}},
                              {"Dither8", kDither8, {4, 8, 4}}};

using Colors = std::vector<Rgba>;  // bottom row first

Colors read_colors() {
  Colors colors(kSide * kSide);
  glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
  return colors;
}

// Every byte in every channel, each in a block of four by four pixels, so in every cell.
Rgba pattern_color(int x, int y) {
  const int value = x / 4 + 16 * (y / 4);
  return {GLubyte(value), GLubyte(255 - value), GLubyte(value ^ 0x5A), 255};
}

void draw_pattern() {
  Colors colors;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) colors.push_back(pattern_color(x, y));
  }
  glWindowPos2iVELK(0, 0);
  glDrawPixels(kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
}

GLubyte channel(const Rgba& c, int which) { return which == 0 ? c.r : which == 1 ? c.g : c.b; }

// The colour that level f of a channel reads back as.
int level_color(int level, int top) { return level * 255 / top; }

void on_every_target_of(const VisualRecipe& recipe,
                        const std::function<void(const XScene&)>& check) {
  for (const Target target : kTargets) {
    SCOPED_TRACE(target);
    const XScene scene(kSide, kSide, recipe, {target}, Surface::kWindow);
    check(scene);
  }
}

class DitherKeepsColors : public testing::TestWithParam<Dithered> {
 protected:
  void on_every_target(const std::function<void(const XScene&)>& check) {
    on_every_target_of(GetParam().recipe, check);
  }
};

TEST_P(DitherKeepsColors, TakingEachToOneOfItsTwoNearestLevels) {
  on_every_target([&](const XScene&) {
    for (const Rgba& color : {kWhite, kClear}) {
      glClearColor(color.r, color.g, color.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      EXPECT_EQ(read_colors(), Colors(kSide * kSide, {color.r, color.g, color.b, 255}));
    }
    draw_pattern();
    const Colors colors = read_colors();
    int wrong = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
      const Rgba asked = pattern_color(i % kSide, i / kSide);
      for (int c = 0; c < 3; ++c) {
        const int top = GetParam().tops[c], value = channel(asked, c);
        const int below = value * top / 255, above = (value * top + 254) / 255;
        const int got = channel(colors[i], c);
        // A level's own colour, black and white among them, can go nowhere else.
        const bool exact = level_color(below, top) == value;
        const bool near = got == level_color(below, top) || got == level_color(above, top);
        if (exact ? got != value : !near) {
          ADD_FAILURE() << "channel " << c << " of " << value << " at " << i % kSide << ", "
                        << i / kSide << " reads back as " << got;
          if (++wrong == 5) return;
        }
      }
    }
  });
}

TEST_P(DitherKeepsColors, ThatAreReadBackAndWrittenAgain) {
  on_every_target([&](const XScene& scene) {
    draw_pattern();
    glShadeModel(GL_SMOOTH);
    glBegin(GL_QUADS);
    glColor3ub(0, 40, 255);
    glVertex2i(0, 40);
    glColor3ub(255, 200, 0);
    glVertex2i(kSide, 40);
    glColor3ub(30, 255, 90);
    glVertex2i(kSide, kSide);
    glColor3ub(128, 0, 10);
    glVertex2i(0, kSide);
    glEnd();
    const XPixels before = scene.drawn();

    // Each pixel's colour, at its own position.
    const Colors colors = read_colors();
    XPixels again(kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        again[kSide - 1 - y].push_back(dither_color(scene, x, y, colors[y * kSide + x]));
      }
    }
    EXPECT_EQ(again, before);

    // Blending that changes no colour reads and writes every pixel.
    glEnable(GL_BLEND);
    for (const auto& [source, destination, color] :
         {std::tuple{GL_ONE, GL_ONE, kClear}, {GL_ZERO, GL_ONE, kWhite}}) {
      glBlendFunc(source, destination);
      for (int pass = 0; pass < 3; ++pass) fill_viewport(color);
      EXPECT_EQ(scene.drawn(), before) << source;
    }
  });
}

TEST_P(DitherKeepsColors, ForTheClearAndDrawingColorsThatFollowTheDitherState) {
  // Enough above a level that dithering rounds it up in the middle cell.
  const Rgba color = {5, 30, 20, 255};
  on_every_target([&](const XScene& scene) {
    const auto clear = [&] {
      glClearColor(unit(color.r), unit(color.g), unit(color.b), 1);
      glClear(GL_COLOR_BUFFER_BIT);
      return scene.drawn();
    };
    const auto draw_flat = [&] {
      glShadeModel(GL_FLAT);
      set_color(color);
      glRecti(8, 8, 40, 24);
      return scene.drawn();
    };
    const XPixels dithered_clear = clear();
    glDisable(GL_DITHER);
    const XPixels undithered_clear = clear();
    const XPixels undithered_flat = draw_flat();
    EXPECT_NE(dithered_clear, undithered_clear);

    // Both colours given while dithering, both used after.
    glEnable(GL_DITHER);
    glClearColor(unit(color.r), unit(color.g), unit(color.b), 1);
    set_color(color);
    glDisable(GL_DITHER);
    glClear(GL_COLOR_BUFFER_BIT);
    glRecti(8, 8, 40, 24);
    EXPECT_EQ(scene.drawn(), undithered_flat);
    glEnable(GL_DITHER);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(scene.drawn(), dithered_clear);
  });
}

// A trail under translucent black rectangles fades to near black, and never brightens on the way.
TEST_P(DitherKeepsColors, SoThatAFadeNeverBrightens) {
  on_every_target([&](const XScene&) {
    draw_pattern();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Colors colors = read_colors();
    for (int pass = 0; pass < 64; ++pass) {
      glColor4f(0, 0, 0, 0.1f);
      glRecti(0, 0, kSide, kSide);
      const Colors faded = read_colors();
      for (int i = 0; i < kSide * kSide; ++i) {
        for (int c = 0; c < 3; ++c) {
          ASSERT_LE(channel(faded[i], c), channel(colors[i], c))
              << "pass " << pass << ", channel " << c << " at " << i % kSide << ", " << i / kSide;
        }
      }
      colors = faded;
    }
    // An ordered dither holds a slow fade at a low level: lower the fewer levels there are.
    if (GetParam().tops[0] < 31) return;
    for (const Rgba& c : colors) ASSERT_LE(std::max({c.r, c.g, c.b}), 80) << c;
  });
}

INSTANTIATE_TEST_SUITE_P(Driver, DitherKeepsColors, testing::ValuesIn(kDithered),
                         testing::PrintToStringParamName());

// ---- The colour cube, undithered ----

constexpr std::array<int, 3> kCubeTops = {4, 8, 4};

// Undithered, a value takes the highest level whose colour it reaches.
Rgba cube_color(const Rgba& asked) {
  std::array<GLubyte, 3> taken;
  for (int c = 0; c < 3; ++c) {
    int level = kCubeTops[c];
    while (level_color(level, kCubeTops[c]) > channel(asked, c)) --level;
    taken[c] = level_color(level, kCubeTops[c]);
  }
  return {taken[0], taken[1], taken[2], 255};
}

TEST(UnditheredCube, TakesEachValueToTheHighestLevelItReaches) {
  on_every_target_of(kLookup8, [](const XScene&) {
    draw_pattern();
    const Colors colors = read_colors();
    for (int i = 0; i < kSide * kSide; ++i) {
      ASSERT_EQ(colors[i], cube_color(pattern_color(i % kSide, i / kSide)))
          << "at " << i % kSide << ", " << i / kSide;
    }
    // A level's own colour, and one below it, in a clear and in a flat rectangle.
    for (const Rgba& color : {Rgba{63, 31, 191, 255}, Rgba{62, 30, 190, 255},
                              Rgba{127, 223, 255, 255}, Rgba{126, 222, 254, 255}}) {
      glClearColor(unit(color.r), unit(color.g), unit(color.b), 1);
      glClear(GL_COLOR_BUFFER_BIT);
      set_color(color);
      glRecti(8, 8, 40, 24);
      EXPECT_EQ(read_colors(), Colors(kSide * kSide, cube_color(color))) << color;
    }
  });
}

TEST(UnditheredCube, KeepsEveryPixelThatIsReadAndWrittenBack) {
  const struct {
    const char* name;
    std::function<void()> rewrite;
  } cases[] = {{"blending that changes no colour",
                [] {
                  glEnable(GL_BLEND);
                  glBlendFunc(GL_ZERO, GL_ONE);
                  fill_viewport(kWhite);
                  glDisable(GL_BLEND);
                }},
               {"a copy onto itself",
                [] {
                  glWindowPos2iVELK(0, 0);
                  glCopyPixels(0, 0, kSide, kSide, GL_COLOR);
                }},
               {"a read, then a draw", [] {
                  const Colors colors = read_colors();
                  glWindowPos2iVELK(0, 0);
                  glDrawPixels(kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
                }}};
  on_every_target_of(kLookup8, [&](const XScene& scene) {
    for (const auto& c : cases) {
      draw_pattern();
      const XPixels before = scene.drawn();
      for (int pass = 0; pass < 3; ++pass) c.rewrite();
      EXPECT_EQ(scene.drawn(), before) << c.name;
    }
  });
}

}  // namespace
