/*
 * Checks the colour tables behind colour-index textures: how entries are converted, which table is
 * in force, and that refused calls change nothing. The fixture loads a single texel of index 1, so
 * after a table is loaded textured() returns that table's second entry without drawing. Tables
 * that should load come from load_table(), and most calls that should be refused from bad_table().
 */
#include "tests/image/texture/fixture.h"
#include "tests/support/allocation.h"

namespace {

// Every fragment shows entry 1 of the palette.
class Palettes : public TextureTest {
 protected:
  Palettes() {
    // A 1 x 1 level is a complete mipmap set by itself, so the default filters need no change.
    load_2d(0, GL_COLOR_INDEX, 1, 1, {1});
    glEnable(GL_TEXTURE_2D);
  }
};

// The same bytes serve formats of one to four components, so where entry 1 starts depends on the
// format: RGBA gives 50, 60, 70, 80, RGB gives 40, 50, 60, and one component gives 20.
void load_table(GLenum target, GLenum internal_format, GLenum format) {
  const GLubyte entries[] = {10, 20, 30, 40, 50, 60, 70, 80};
  glColorTableEXT(target, internal_format, 2, format, GL_UNSIGNED_BYTE, entries);
}

TEST_F(Palettes, EveryFormatGivesAllFourChannels) {
  const struct {
    GLenum internal_format, format;
    Rgba color;
  } cases[] = {
      {GL_RGBA, GL_RGBA, {50, 60, 70, 80}},      {GL_RGB8, GL_RGB, {40, 50, 60, 255}},
      {GL_RGB, GL_BGRA, {70, 60, 50, 255}},      {GL_LUMINANCE, GL_LUMINANCE, {20, 20, 20, 255}},
      {2, GL_LUMINANCE_ALPHA, {30, 30, 30, 40}}, {GL_INTENSITY, GL_RED, {20, 20, 20, 20}},
      {GL_ALPHA, GL_ALPHA, {255, 255, 255, 20}}, {1, GL_COLOR_INDEX, {20, 20, 20, 255}},
  };
  // Tables bypass pixel transfer; were it applied, red would be 0 in each row below.
  glPixelTransferf(GL_RED_SCALE, 0);
  for (const auto& row : cases) {
    load_table(GL_TEXTURE_2D, row.internal_format, row.format);
    EXPECT_EQ(textured(), row.color);
  }

  // Entry 1 is 1, 0.5, 2: the 0.5 is cut to 127, the 2 is clamped to 255, and the missing alpha
  // becomes 255.
  const GLfloat entries[] = {0, 0, 0, 1, 0.5f, 2};
  glColorTableEXT(GL_TEXTURE_2D, GL_RGBA, 2, GL_RGB, GL_FLOAT, entries);
  EXPECT_EQ(textured(), (Rgba{255, 127, 255, 255}));
}

TEST_F(Palettes, TheSharedOneStandsInWhileEnabled) {
  load_table(GL_TEXTURE_2D, GL_LUMINANCE, GL_LUMINANCE);
  load_table(GL_SHARED_TEXTURE_PALETTE_EXT, GL_RGBA4, GL_RGBA);
  EXPECT_EQ(textured(), (Rgba{20, 20, 20, 255}));
  glEnable(GL_SHARED_TEXTURE_PALETTE_EXT);
  // The values are exact although GL_RGBA4 was asked for; four bits could not hold 50. The query
  // below still answers with the requested format.
  EXPECT_EQ(textured(), (Rgba{50, 60, 70, 80}));

  GLint format, width;
  glGetColorTableParameterivEXT(GL_SHARED_TEXTURE_PALETTE_EXT, GL_COLOR_TABLE_FORMAT_EXT, &format);
  glGetColorTableParameterivEXT(GL_SHARED_TEXTURE_PALETTE_EXT, GL_COLOR_TABLE_WIDTH_EXT, &width);
  EXPECT_EQ(std::pair(format, width), std::pair(GL_RGBA4, 2));
}

auto bad_table(GLenum target, GLenum internal_format, GLsizei width, GLenum format = GL_RGB,
               GLenum type = GL_FLOAT) {
  // Returns the call instead of making it, for expect_refused() to run. The pointer faults when
  // read, so a check made too late would crash.
  return [=] { glColorTableEXT(target, internal_format, width, format, type, kUnreadable); };
}

TEST_F(Palettes, ProxiesAndFailedCallsLeaveThePalette) {
  load_table(GL_TEXTURE_2D, GL_RGBA, GL_RGBA);
  // Neither this proxy request nor the null entries after it may replace entry 1.
  bad_table(GL_PROXY_TEXTURE_2D, GL_RGB, 256)();
  glColorTableEXT(GL_TEXTURE_2D, GL_RGB, 4, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  // Static, so that the lambda below can write to it without a capture.
  static GLint value;
  // The first row has a bad target too, yet the error names the internal format, which is
  // therefore checked first. Width 256 passed above, while 512 is too large and 17 is no power of
  // two.
  expect_refused({
      {GL_INVALID_ENUM, "glColorTable(internalFormat)", bad_table(0, GL_COLOR_INDEX8_EXT, 2)},
      {GL_INVALID_ENUM, "glColorTableEXT(target)", bad_table(0, GL_RGB, 2)},
      {GL_INVALID_VALUE, "glColorTableEXT(width)", bad_table(GL_TEXTURE_2D, GL_RGB, 0)},
      {GL_INVALID_VALUE, "glColorTableEXT(width)", bad_table(GL_TEXTURE_2D, GL_RGB, 512)},
      {GL_INVALID_VALUE, "glColorTableEXT(width)", bad_table(GL_PROXY_TEXTURE_2D, GL_RGB, 17)},
      {GL_INVALID_ENUM, "glColorTableEXT(format)", bad_table(GL_TEXTURE_2D, GL_RGB, 2, 0)},
      {GL_INVALID_ENUM, "glColorTableEXT(type)", bad_table(GL_TEXTURE_2D, GL_RGB, 2, GL_RGB, 0)},
      {GL_INVALID_ENUM, "glColorTableEXT(format)",
       [] { load_table(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT); }},
      {GL_OUT_OF_MEMORY, "glColorTableEXT",
       [] {
         // Lives until the lambda returns, so the second allocation made by the load is the one
         // refused.
         const AllocationWatch watch(1, 1);
         load_table(GL_TEXTURE_2D, GL_RGB, GL_RGB);
       }},
      {GL_INVALID_ENUM, "glGetColorTableParameter(target)",
       [] {
         glGetColorTableParameterivEXT(GL_PROXY_TEXTURE_2D, GL_COLOR_TABLE_WIDTH_EXT, &value);
       }},
  });
  EXPECT_EQ(textured(), (Rgba{50, 60, 70, 80}));
}

TEST_F(Palettes, PartialLoadsAndReadingBackOnlySayThatTheyAreMissing) {
  load_table(GL_TEXTURE_2D, GL_RGBA, GL_RGBA);
  // Serves as source for the partial load and as destination for the read. Red in textured() would
  // betray the first taking effect, and a lost red in here the second.
  Rgba entries[2] = {kRed, kRed};
  const std::string said = debug_output_of([&] {
    glColorSubTableEXT(GL_TEXTURE_2D, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, entries);
    glGetColorTableEXT(GL_TEXTURE_2D, GL_RGBA, GL_UNSIGNED_BYTE, entries);
  });
  EXPECT_THAT(said, testing::HasSubstr("glColorSubTableEXT not implemented\n"));
  EXPECT_THAT(said, testing::HasSubstr("glGetColorTableEXT not implemented!\n"));
  EXPECT_THAT(entries, testing::Each(kRed));
  EXPECT_EQ(textured(), (Rgba{50, 60, 70, 80}));
}

}  // namespace
