/*
 * Follows the current colour, index, texture coordinates and fog from the calls that set them into
 * the vertices that are drawn. Feedback shows the values as the rasterizers would get them, and
 * pixels are read where the rasterizers' own work matters. Other tests cover glBegin and glEnd:
 * stray vertices, flat shading, batches of vertices and the driver hooks called for them. Current
 * values persist between draws, so the order of calls within a test is part of what it checks.
 */
#include "tests/geometry/reported.h"
#include "velk/context.h"

namespace {

using testing::ElementsAre;

TEST(CurrentValues, FloatColoursAreScaledBy256AndRounded) {
  Scene scene(2, 2);
  // 0.996 * 256 = 254.976 rounds to 255, and 1 gives 256, which is cut to 255. Halves go to the
  // even neighbour: 1.5 and 2.5 both give 2. A NaN goes to the end that its sign points to.
  const std::pair<GLfloat, GLubyte> cases[] = {
      {0.5f, 128},     {1, 255},     {0.996f, 255},   {-0.2f, 0},  {-0.0f, 0}, {1.5f / 256, 2},
      {2.5f / 256, 2}, {1e30f, 255}, {-kInfinity, 0}, {kNaN, 255}, {-kNaN, 0}};
  for (const auto& [value, byte] : cases) {
    glColor4f(value, 0, 0, value);
    EXPECT_EQ(reported_point().color, (Rgba{byte, 0, 0, byte})) << value;
  }
  glColor3f(0, 0.25, 0);
  EXPECT_EQ(reported_point().color, (Rgba{0, 64, 0, 255}));
}

TEST(CurrentValues, IndexesAreTruncated) {
  Scene scene(2, 2, GL_COLOR_INDEX);
  for (const auto& [value, index] : {std::pair{2.9f, 2}, {-2.9f, -2}, {kNaN, 0}}) {
    glIndexf(value);
    EXPECT_EQ(GLint(CC->Current.Index), index);
  }
  glBegin(GL_POINTS);
  glIndexi(7);
  glVertex2f(-0.5, -0.5);
  glIndexi(9);
  glVertex4f(1, 1, 0, 2);
  glEnd();
  EXPECT_EQ(scene.index(0, 0), 7);
  EXPECT_EQ(scene.index(1, 1), 9);
}

TEST(CurrentValues, EveryVertexHasItsOwnRAndQ) {
  Scene scene(2, 2);
  // glTexCoord2f must reset r and q to 0 and 1. Then the matrix gives r = 1 + 0 and q = 1 + 1, so
  // (1, 0.5, 1, 2) is reported as (0.5, 0.25, 0.5, 2). The leftover 3 and 4 would give r = 4 and q
  // = 5.
  glMultiTexCoord4fSGIS(GL_TEXTURE0_SGIS, 1, 1, 3, 4);
  glTexCoord2f(1, 0.5);
  glMatrixMode(GL_TEXTURE);
  const GLfloat projective[16] = {1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glLoadMatrixf(projective);
  // The second pass sets no coordinates, so the r and q that the matrix produced in the first must
  // not be taken as its input.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_THAT(reported_point().texcoord, ElementsAre(0.5, 0.25, 0.5, 2));
  }
}

TEST(CurrentValues, EachSetOfTextureCoordinatesStaysWithItsUnit) {
  Scene scene(2, 2);
  glMultiTexCoord2fEXT(GL_TEXTURE0_EXT, 1, 2);
  glMultiTexCoord2fSGIS(GL_TEXTURE1_SGIS, 3, 4);
  EXPECT_THAT(reported_point().texcoord, ElementsAre(1, 2, 0, 1));
  glSelectTextureTransformEXT(GL_TEXTURE1_EXT);
  const auto with_w = reported([] { glBegin(GL_POINTS), glVertex4f(0, 0, 0, 2), glEnd(); });
  EXPECT_THAT(with_w.at(0)[0].texcoord, ElementsAre(3, 4, 0, 1));
}

TEST(BeginEnd, StrayVerticesLeaveNoTrace) {
  Scene scene(4, 4);
  const auto primitives = reported([] {
    // Enough vertices to overrun the vertex buffer if they were stored. A w of 2 left behind would
    // also move the point below from (3, 3) to (2.5, 2.5).
    for (int i = 0; i < 2 * VB_SIZE; ++i) glVertex4f(0, 0, 0, 2);
    draw(GL_POINTS, {{0.5, 0.5, 0}});
  });
  EXPECT_THAT(positions(primitives), ElementsAre(Floats{3, 3}));
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST(BeginEnd, FlatColoursFollowCallsBeforeAndWithinThePrimitive) {
  Scene scene(2, 1);
  glShadeModel(GL_FLAT);
  glDepthFunc(GL_ALWAYS);
  glEnable(GL_DEPTH_TEST);
  set_color(kRed);
  glRectf(-1, -1, 0, 1);
  glBegin(GL_TRIANGLES);
  glVertex2f(0, -1);
  glVertex2f(0, 3);
  // Under flat shading the last vertex colours a triangle, so this change after two vertices still
  // makes all of it green.
  set_color(kGreen);
  glVertex2f(2, -1);
  glEnd();
  EXPECT_EQ(scene.picture(), Picture{"RG"});
}

TEST(BeginEnd, DriverHooksSeeEveryVertexThatIsDrawn) {
  // Static because hooks without captures have to reach it; cleared because it outlives a run of
  // the test.
  static std::vector<std::string> calls;
  calls.clear();
  Scene scene(4, 4);
  CC->Driver.Begin = [](gl_context*, GLenum) { calls.push_back("begin"); };
  CC->Driver.End = [](gl_context*) { calls.push_back("end"); };
  CC->Driver.SetupVertices = [](gl_context*, GLuint start, GLuint end) {
    calls.push_back(std::to_string(start) + "-" + std::to_string(end));
  };
  CC->Driver.RenderVB = [](gl_context*, GLboolean) -> GLboolean {
    calls.push_back("render");
    // GL_FALSE declines the batch, so the library goes on to render it itself.
    return GL_FALSE;
  };
  // The strip has one vertex more than VB_BATCH. The second batch therefore starts with the last
  // two vertices again, set up as 0-2, and adds the new one as 2-3. That one lies at x = 2,
  // outside the view volume, and clipping its triangle creates two vertices, 480-482.
  std::vector<std::array<GLfloat, 3>> strip(VB_BATCH - 1);
  strip.insert(strip.end(), {{0, 1, 0}, {2, 0, 0}});
  draw(GL_TRIANGLE_STRIP, strip);
  EXPECT_THAT(calls,
              ElementsAre("begin", "0-480", "render", "0-2", "2-3", "render", "480-482", "end"));
}

TEST(BeginEnd, BadCallsAreRefused) {
  Scene scene(2, 2);
  expect_refused({
      {GL_INVALID_ENUM, "glBegin", [] { glBegin(GL_POLYGON + 1); }},
      {GL_INVALID_OPERATION, "glEnd", glEnd},
      {GL_INVALID_ENUM, "glMultiTexCoord(target)",
       [] { glMultiTexCoord2fSGIS(GL_TEXTURE0_SGIS + 2, 0, 0); }},
      {GL_INVALID_ENUM, "glMultiTexCoord(target)",
       [] { glMultiTexCoord2fEXT(GL_TEXTURE0_EXT + 2, 0, 0); }},
  });
  expect_refused_inside_begin_end({{GL_INVALID_OPERATION, "glBegin", [] { glBegin(GL_LINES); }}});
}

// Linear fog runs from 0 to 1 by default, so at an eye distance of 0.5 half of the colour is fog.
void use_half_fog_at_depth_one_half() {
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
}

TEST(VertexFog, BlendsByEyeDistanceUnlessLeftToFragments) {
  Scene scene(2, 2);
  use_half_fog_at_depth_one_half();
  EXPECT_EQ(reported_point(0, 0, -0.5).color, (Rgba{127, 127, 127, 255}));
  // Clamping comes after the blend: green is 0.5*1 - 0.5*1.5 = -0.25 and ends at 0, where a fog
  // colour clamped first would give 127.
  const GLfloat out_of_range[4] = {1.5, -1.5, 0.5, 0};
  glFogfv(GL_FOG_COLOR, out_of_range);
  EXPECT_EQ(reported_point(0, 0, 0.5).color, (Rgba{255, 0, 191, 255}));
  glHint(GL_FOG_HINT, GL_NICEST);
  EXPECT_EQ(reported_point(0, 0, 0.5).color, kWhite);
}

TEST(VertexFog, AddsToAnIndex) {
  Scene scene(2, 2, GL_COLOR_INDEX);
  use_half_fog_at_depth_one_half();
  glFogf(GL_FOG_INDEX, 10);
  glIndexi(4);
  // A quarter of the way is left before full fog, so the index becomes 4 + 0.75*10 = 11.5, cut to
  // 11.
  EXPECT_EQ(reported_point(0, 0, -0.75).index, 11);
}

TEST(VertexFog, ATexturedSurfaceIsFoggedOnce) {
  Scene scene(2, 2);
  use_half_fog_at_depth_one_half();
  use_plain_texture(kWhite);
  glMatrixMode(GL_PROJECTION);
  glFrustum(-0.25, 0.25, -0.25, 0.25, 0.25, 1);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 0, -0.5);
  glRectf(-1, -1, 1, 1);
  // White under half fog is about 127, and fogging twice would give about 63. The window depth
  // here is 2/3, not 0.5, so fog reckoned from it unconverted would miss as well.
  EXPECT_NEAR(scene.pixel(0, 0).r, 127, 2);
}

}  // namespace
