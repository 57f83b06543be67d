// Write masks, logic ops, the driver's own primitives and the copies to the front, at depth 24.
#include <cmath>

#include "tests/X/x_scene.h"

// After GoogleTest, like every X11 header.
#include "X/rasterizer_choice.h"
#include "velk/upcalls.h"

namespace {

Rgba read_pixel(int x, int y) {
  Rgba color;
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
  return color;
}

void clear_white() {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// ---- Write masks and logic ops ----

TEST(ColorMask, HoldsForClearsAndPrimitivesButNotForTheSwap) {
  for (const VisualRecipe& recipe : {k8R8G8B, k5R6G5B, kLookup8}) {
    for (const Target target : kTargets) {
      SCOPED_TRACE(testing::Message() << recipe.server_depth << ", " << target);
      const XScene scene(4, 1, recipe, {target});
      // The masked clear leaves blue everywhere. The white rectangles then add red to pixel 1 and
      // green to pixel 2, and must leave the other channels as they were.
      glColorMask(0, 0, 1, 1);
      clear_white();
      glColorMask(1, 0, 0, 1);
      glRecti(1, 0, 2, 1);
      glShadeModel(GL_FLAT);
      glColorMask(0, 1, 0, 1);
      glRecti(2, 0, 3, 1);
      // The graphics contexts get the mask even where the back buffer is an image.
      glDrawBuffer(GL_FRONT);
      glClear(0);
      XVelkSwapBuffers(scene.buffer);

      const auto pixel = [&](GLfloat r, GLfloat g) {
        return XVelkDitherColor(scene.context, 0, 0, r, g, 1, 1);
      };
      EXPECT_EQ(scene.front(), (XPixels{{pixel(0, 0), pixel(1, 0), pixel(0, 1), pixel(0, 0)}}));
    }
  }
}

TEST(FrontAndBack, MasksAndLogicOpsReachBothBuffers) {
  for (const Target target : {Target::kBackPixmap, Target::kBackImage}) {
    SCOPED_TRACE(target);
    const XScene scene(4, 1, {}, {target});
    glDrawBuffer(GL_FRONT_AND_BACK);
    glShadeModel(GL_FLAT);
    // Pixel by pixel: blue stays; red joins it to give magenta; magenta XOR white is green; blue
    // XOR white is yellow.
    glColorMask(0, 0, 1, 1);
    clear_white();
    glColorMask(1, 0, 0, 1);
    glRecti(1, 0, 3, 1);
    glColorMask(1, 1, 1, 1);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glRecti(2, 0, 4, 1);
    EXPECT_EQ(picture_of(scene.front()), Picture{"BMGY"});
    EXPECT_EQ(picture_of(scene.back()), Picture{"BMGY"});
  }
}

TEST(AlphaPlane, ObeysMaskAndLogicOpThoughTheServerDrawsTheColors) {
  const XScene scene(2, 1, {}, {.target = Target::kSingle, .alpha = true});
  fill_viewport({0, 0, 0, 0x0F});
  // With alpha masked, the red fill must keep the stored 0x0F. The later XOR with white's alpha of
  // 255 turns it into 0xF0, just as red turns into cyan.
  glColorMask(1, 1, 1, 0);
  fill_viewport(kRed);
  EXPECT_EQ(read_pixel(0, 0), (Rgba{255, 0, 0, 0x0F}));
  glColorMask(1, 1, 1, 1);
  glEnable(GL_COLOR_LOGIC_OP);
  glLogicOp(GL_XOR);
  fill_viewport(kWhite);
  EXPECT_EQ(read_pixel(0, 0), (Rgba{0, 255, 255, 0xF0}));
}

TEST(LogicOp, GivesItsTruthTableOnEveryTargetAndSparesClears) {
  for (const Target target : kTargets) {
    const XScene scene(16, 1, {}, {target});
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_INVERT);
    // Destination 0101 and source 0011 meet in the four combinations of two bits, so the low four
    // bits of a result spell the op's truth table. OpenGL numbers its ops by that table: XOR is
    // GL_CLEAR + 6 and gives 0110. Dividing by 254 puts the scaled value a little above 5, so
    // rounding down cannot make it 4. GL_INVERT is on during the clear and must not touch it.
    glClearColor(0, 0, 0b0101 / 254.0f, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glShadeModel(GL_FLAT);
    set_color({0, 0, 0b0011});
    for (int op = 0; op < 16; ++op) {
      glLogicOp(GL_CLEAR + op);
      glRecti(op, 0, op + 1, 1);
    }
    const XPixels pixels = scene.drawn();
    for (unsigned long op = 0; op < 16; ++op) EXPECT_EQ(pixels[0][op] & 15, op) << target;
  }
}

TEST(LogicOp, SparesWhatTheAccumulationBufferReturnsAndThenHoldsAgain) {
  for (const Target target : kTargets) {
    const XScene scene(2, 1, {}, {target});
    fill_viewport(kRed);
    glAccum(GL_LOAD, 1);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    // Red XOR the red already there would be black, so a red pixel 0 shows that the return ignored
    // the op. The white rectangle then gives cyan in pixel 1, which shows the op in force again.
    glAccum(GL_RETURN, 1);
    set_color(kWhite);
    glRecti(1, 0, 2, 1);
    EXPECT_EQ(picture_of(scene.drawn()), Picture{"RC"}) << target;
  }
}

TEST(LogicOp, ReplacesBlending) {
  const XScene scene(1, 1, {}, {Target::kSingle});
  fill_viewport(kRed);
  glBlendFunc(GL_ONE, GL_ONE);
  glEnable(GL_BLEND);
  glEnable(GL_COLOR_LOGIC_OP);
  glLogicOp(GL_XOR);
  // Green XOR red is yellow. Had blending added the two first, yellow XOR red would have left
  // green.
  fill_viewport(kGreen);
  EXPECT_EQ(picture_of(scene.front()), Picture{"Y"});
}

TEST(LogicOp, SparesChannelsThatTheCoreMasks) {
  const XScene scene(1, 1, kLookup8, {Target::kSingle});
  clear_white();
  glColorMask(1, 0, 0, 1);
  glEnable(GL_COLOR_LOGIC_OP);
  glLogicOp(GL_XOR);
  fill_viewport(kWhite);
  EXPECT_EQ(read_pixel(0, 0), (Rgba{0, 255, 255, 255}));
}

// ---- The driver's own primitives ----

TEST(DriverPrimitives, ServeOnlyPlainStates) {
  const auto enable = [](GLenum capability) { return [=] { glEnable(capability); }; };
  const auto depth_test = [](GLenum function, GLboolean writes) {
    return [=] {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(function);
      glDepthMask(writes);
    };
  };
  // Which of points, lines and triangles the driver takes, under flat shading.
  const struct {
    // Runs after flat shading is set, so a case may replace it. In the strings a dash means that
    // the driver offers no function of its own for that primitive.
    std::function<void()> change;
    const char *on_server, *on_image;
    VisualRecipe recipe = {};
  } cases[] = {{[] {}, "PLT", "-LT"},
               {[] { glShadeModel(GL_SMOOTH); }, "P--", "--T"},
               {depth_test(GL_LESS, true), "---", "-LT"},
               {depth_test(GL_LEQUAL, true), "---", "---"},
               {depth_test(GL_LESS, false), "---", "---"},
               {enable(GL_SCISSOR_TEST), "---", "---"},
               {enable(GL_TEXTURE_2D), "---", "---"},
               {enable(GL_COLOR_LOGIC_OP), "PLT", "-LT"},
               {[] { glColorMask(1, 0, 1, 1); }, "PLT", "---"},
               {enable(GL_POINT_SMOOTH), "-LT", "-LT"},
               {[] { glPointSize(2); }, "-LT", "-LT"},
               {enable(GL_LINE_SMOOTH), "P-T", "--T"},
               {enable(GL_LINE_STIPPLE), "P-T", "--T"},
               {[] { glLineWidth(3); }, "PLT", "--T"},
               {enable(GL_POLYGON_SMOOTH), "PL-", "-L-"},
               {enable(GL_POLYGON_STIPPLE), "PLT", "-L-"},
               {[] {}, "PLT", "--T", kTrueDither16},
               {[] {}, "PLT", "--T", kDither16},
               {[] {}, "PLT", "---", kLookup16},
               {[] {}, "PLT", "---", kGray8},
               {[] {}, "PLT", "---", kIndex8}};
  for (const auto& c : cases) {
    const XScene scene(2, 2, c.recipe);
    glShadeModel(GL_FLAT);
    c.change();
    const auto taken = [](GLenum side) {
      glDrawBuffer(side);
      // The choice depends on derived state, which has to be brought up to date after the change
      // and the switch of buffer.
      gl_validate_state(CC);
      return std::string{xvelk_get_points_func(CC) ? 'P' : '-', xvelk_get_line_func(CC) ? 'L' : '-',
                         xvelk_get_triangle_func(CC) ? 'T' : '-'};
    };
    EXPECT_EQ(taken(GL_FRONT), c.on_server) << "case " << &c - cases;
    EXPECT_EQ(taken(GL_BACK), c.on_image) << "case " << &c - cases;
  }
}

TEST(ServerPrimitives, TakeTheColorOfTheBatchOrOfTheProvokingVertex) {
  const XScene scene(8, 4, {}, {Target::kSingle}, Surface::kWindow);
  glShadeModel(GL_FLAT);
  fill_viewport(kBlue);
  set_color(kWhite);
  // One colour for the batch. The point at x = -0.5 must not show up in column 0, and the one with
  // a NaN must be dropped; 7.9, 3.9 lands in the top right pixel.
  draw(GL_POINTS, {{0.5, 0.5}, {-0.5, 1.5}, {7.9, 3.9}, {NAN, 2}});
  const auto draw_colored = [](GLenum mode, std::vector<std::array<GLfloat, 2>> points) {
    glBegin(mode);
    for (size_t i = 0; i < points.size(); ++i) {
      // Under flat shading the last vertex colours a line or a quad, so red there would mean that
      // the wrong vertex was taken. Points have a vertex each, hence one red and one green.
      set_color(i + 1 == points.size() ? kGreen : kRed);
      glVertex2fv(points[i].data());
    }
    glEnd();
  };
  draw_colored(GL_POINTS, {{2, 0}, {3, 0}});
  draw_colored(GL_LINES, {{0, 3}, {2, 3}});
  draw_colored(GL_QUADS, {{5, 0}, {7.4, 0}, {7.4, 2.4}, {5, 2.4}});
  EXPECT_EQ(picture_of(scene.front()), (Picture{"GGGBBBB#",  //
                                                "BBBBBBBB",  //
                                                "BBBBBGGB",  //
                                                "#BRGBGGB"}));
}

TEST(ServerPrimitives, LinesTakeAnyWidth) {
  const std::pair<GLfloat, const char*> cases[] = {
      {1.4f, "...#...."}, {2.5f, "..###..."}, {65537, "########"}, {1e20f, "########"}};
  // X keeps a line width in 16 bits, where 65537 would wrap to 1, and 1e20 does not even fit an
  // int; both must still cover the row. Row 1 of the picture lies away from the line's ends.
  for (const auto& [width, row] : cases) {
    const XScene scene(8, 4, {}, {Target::kSingle});
    glShadeModel(GL_FLAT);
    glLineWidth(width);
    draw(GL_LINES, {{3.5, 0.5}, {3.5, 3.5}});
    EXPECT_EQ(picture_of(scene.front())[1], row) << width;
  }
}

TEST(ServerPrimitives, StippleOnlyTrianglesAndLikeTheCore) {
  // The scene is larger than the 32 by 32 pattern both ways, so the pattern has to repeat. The
  // second pattern is set with stippling still on and must replace the first. The points, drawn
  // with stippling on, must come out whole.
  const auto render = [](Target target) {
    const XScene scene(40, 37, {}, {target});
    GLubyte pattern[128];
    glShadeModel(GL_FLAT);
    glEnable(GL_POLYGON_STIPPLE);
    for (const int seed : {37, 101}) {
      for (int i = 0; i < 128; ++i) pattern[i] = i * seed;
      glPolygonStipple(pattern);
      fill_viewport(seed == 37 ? kRed : kGreen);
    }
    for (int x = 0; x < 40; ++x) draw(GL_POINTS, {{x + 0.5f, 5.5}});
    glDisable(GL_POLYGON_STIPPLE);
    glRecti(0, 30, 40, 32);
    return picture_of(scene.drawn());
  };
  const Picture by_server = render(Target::kSingle);
  EXPECT_EQ(by_server, render(Target::kBackImage));
  // The last row of the picture is GL row 0. 101 is 01100101, which lights pixels 9, 10, 13 and
  // 15, and its green hides the red of 37, 00100101, at 10, 13 and 15.
  EXPECT_EQ(by_server[36].substr(0, 16), ".........GG..G.G");  // the bytes 0 and 101
}

TEST(ImagePrimitives, ShadeAndTestDepthExactlyAsTheCoreDoes) {
  for (const VisualRecipe& recipe : {k8R8G8B, k8A8B8G8R, k5R6G5B, kGamma2, kLookup8}) {
    for (const GLenum shading : {GL_SMOOTH, GL_FLAT}) {
      const auto render = [&](bool through_the_core) {
        const XScene scene(64, 64, recipe);
        // The driver takes no primitive while the scissor test is on, so this sends the drawing
        // through the core. The scissor box still has its initial size, that of the window, and
        // cuts nothing off.
        if (through_the_core) glEnable(GL_SCISSOR_TEST);
        glShadeModel(shading);
        for (const GLenum mode : {GL_TRIANGLES, GL_LINES}) {
          // Starting from the same seed, both renderings get the same shapes. The division drops
          // the low bits, which repeat after a few steps in such a generator.
          unsigned seed = 1;
          const auto next = [&](unsigned range) {
            return (seed = seed * 69069 + 1) / 4096 % range;
          };
          for (int i = 0; i < 40; ++i) {
            (i < 10 ? glDisable : glEnable)(GL_DEPTH_TEST);
            glBegin(mode);
            for (int corner = 0; corner < 3; ++corner) {
              set_color({GLubyte(next(2) * 255), GLubyte(next(256)), GLubyte(next(2) * 255), 0});
              const GLfloat position[] = {next(630) / 10.0f, next(630) / 10.0f, next(101) / 100.0f};
              glVertex3fv(position);
            }
            glEnd();
          }
        }
        return scene.drawn();
      };
      EXPECT_EQ(render(false), render(true));
    }
  }
}

TEST(ImagePrimitives, LinesStopShortOfTheFarEdges) {
  const XScene scene(4, 4);
  glShadeModel(GL_FLAT);
  // The line to x = 4 ends after pixel 2, the one to y = 4 leaves out the top row, and the one
  // that runs along x = 4 draws nothing.
  draw(GL_LINES, {{0, 0}, {4, 0}, {4, 1}, {4, 3}, {0, 2}, {0, 4}});
  EXPECT_EQ(picture_of(scene.back()), (Picture{"....", "#...", "....", "###."}));
}

// ---- Spans, reads and copies ----

TEST(Span, WiderThanTheRowImageGoesInPieces) {
  const XScene scene(3300, 1, {}, {Target::kSingle});
  std::vector<GLubyte> rgba;
  std::vector<unsigned long> expected;
  for (int x = 0; x < 3300; ++x) {
    // The colour spells the column: 3299 becomes pixel 0x0CE3, so a piece put in the wrong place
    // shows.
    rgba.insert(rgba.end(), {0, GLubyte(x >> 8), GLubyte(x), 255});
    expected.push_back(x);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glRasterPos2i(0, 0);
  const unsigned long before = XNextRequest(scene.x);
  glDrawPixels(3300, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  EXPECT_EQ(XNextRequest(scene.x) - before, 3u);
  EXPECT_EQ(scene.front(), XPixels{expected});
}

TEST(StateChanges, SendNothingToTheServer) {
  for (const Target target : kTargets) {
    const XScene scene(4, 4, {}, {target});
    glShadeModel(GL_FLAT);
    glEnable(GL_POLYGON_STIPPLE);
    // A first rectangle gets the stipple set up before the counting starts. After that ten
    // triangles cost ten requests, or none in an image, and the changes of dithering add nothing.
    glRecti(0, 0, 1, 1);
    const unsigned long before = XNextRequest(scene.x);
    for (int i = 0; i < 10; ++i) {
      (i % 2 ? glEnable : glDisable)(GL_DITHER);
      draw(GL_TRIANGLES, {{0, 0}, {4, 0}, {0, 4}});
    }
    EXPECT_EQ(XNextRequest(scene.x) - before, target == Target::kBackImage ? 0u : 10u) << target;
  }
}

TEST(Read, FromAWindowThatIsNotOnTheScreenGivesZeros) {
  const XScene scene(4, 4, {}, {Target::kSingle}, Surface::kWindow);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  clear_white();
  EXPECT_EQ(read_pixel(1, 1), kWhite);
  XUnmapWindow(scene.x, scene.drawable);
  // Sent before the read, so its error is still to come when the driver reads the unmapped window.
  // The program must get this BadPixmap, and nothing from the failed read.
  XFreePixmap(scene.x, 12345);
  EXPECT_EQ(read_pixel(1, 1), kClear);
  EXPECT_THAT(scene.x.take_errors(), testing::ElementsAre(BadPixmap)) << "the program's own error";
}

TEST(CopySubBuffer, CopiesWhatLiesInsideToTheSamePlace) {
  constexpr GLint kMax = INT32_MAX, kMin = INT32_MIN;
  // Boxes are x, y, width and height from the bottom left. The second starts at -2 with width 5,
  // so columns 0 to 2 are copied. With kMax or kMin, position plus size does not fit a GLint; a
  // negative size copies nothing.
  const std::pair<std::array<GLint, 4>, Picture> cases[] = {
      {{0, 0, 2, 1}, {"....", "....", "RR.."}},
      {{-2, 2, 5, 9}, {"GGB.", "....", "...."}},
      {{3, -1, kMax, 3}, {"....", "...B", "...B"}},
      {{2, 2, -2, 1}, {"....", "....", "...."}},
      {{0, kMin, 4, kMin}, {"....", "....", "...."}},
      {{0, kMax, 4, kMax}, {"....", "....", "...."}}};
  for (const Target target : {Target::kBackPixmap, Target::kBackImage}) {
    for (const auto& [box, picture] : cases) {
      const XScene scene(4, 3, {}, {target});
      fill_viewport(kRed);
      set_color(kGreen);
      glRecti(0, 2, 2, 3);
      set_color(kBlue);
      glRecti(2, 0, 4, 3);
      XVelkCopySubBuffer(scene.buffer, box[0], box[1], box[2], box[3]);
      EXPECT_EQ(picture_of(scene.front()), picture) << target;
    }
  }
}

}  // namespace
