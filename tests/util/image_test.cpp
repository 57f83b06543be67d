/*
 * Checks gluScaleImage and the two mipmap builders on images whose expected bytes can be worked
 * out by hand. Scaling tests compare the output buffer directly; mipmap tests build a texture and
 * then read its level sizes and texels back from OpenGL. The pixel-store settings that steer all
 * this belong to the current context, so tests that change them make a Scene first, and its end
 * discards them.
 */
#include <GL/glu.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "tests/support/allocation.h"
#include "tests/support/scene.h"

namespace {

using testing::ElementsAre;

// Signed, so that negative sizes can be passed as well.
struct Size {
  GLint width, height;
};

// For images without padding between rows. Under the default alignment of 4, a 3 x 3 image of
// one-byte pixels would span 4 + 4 + 3 = 11 bytes, not 9.
void use_tight_rows() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

GLint scale(GLenum format, Size from, const GLubyte* in, Size to, GLubyte* out) {
  return gluScaleImage(format, from.width, from.height, GL_UNSIGNED_BYTE, in, to.width, to.height,
                       GL_UNSIGNED_BYTE, out);
}

// With the default alignment of 4 assumed, the calls would reach past these tight rows.
TEST(ImageFunctions, TouchNothingBetweenBeginAndEnd) {
  Scene scene(1, 1);
  use_tight_rows();
  const Bytes in(9, 200);
  Bytes out(9, 0);
  // OpenGL allows no state queries from here to glEnd, so the functions cannot learn the row
  // layout and have to refuse.
  glBegin(GL_POINTS);
  EXPECT_THAT(
      (std::array{scale(GL_RED, {3, 3}, in.data(), {3, 3}, out.data()),
                  gluBuild1DMipmaps(GL_TEXTURE_1D, 1, 9, GL_RED, GL_UNSIGNED_BYTE, in.data()),
                  gluBuild2DMipmaps(GL_TEXTURE_2D, 1, 3, 3, GL_RED, GL_UNSIGNED_BYTE, in.data())}),
      testing::Each(GL_INVALID_OPERATION));
  glEnd();
  EXPECT_EQ(out, Bytes(9, 0));
}

// In both ways, output pixel x lies at x * (from - 1) / (to - 1) in the input. Enlarged, 0 and 100
// over five pixels rise by 25. Averaged, the position is rounded down and the block is clipped at
// the edge: from four pixels to two the positions are 0 and 3, so 10 and 20 give 15, the last
// pixel gives 40, and 99 has no effect. Fractions are cut, as in 71 / 4 = 17.
TEST(ScaleImage, EnlargesBilinearlyAndOtherwiseAveragesTwoByTwo) {
  const struct {
    const char* name;
    Size from;
    Bytes in;
    Size to;
    Bytes out;
  } cases[] = {
      {"enlarged", {2, 2}, {0, 100, 100, 200}, {3, 3}, {0, 50, 100, 50, 100, 150, 100, 150, 200}},
      {"one row enlarged", {2, 1}, {0, 100}, {5, 1}, {0, 25, 50, 75, 100}},
      {"white stays white", {2, 2}, Bytes(4, 255), {11, 7}, Bytes(77, 255)},
      {"same size", {2, 2}, {0, 10, 20, 41}, {2, 2}, {17, 25, 30, 41}},
      {"shrunk", {4, 1}, {10, 20, 99, 40}, {2, 1}, {15, 40}},
      {"shrunk to one pixel", {3, 1}, {10, 20, 99}, {1, 1}, {15}},
      {"wider but lower", {2, 2}, {0, 10, 20, 30}, {3, 1}, {15, 15, 20}},
  };
  Scene scene(1, 1);
  use_tight_rows();
  for (const auto& c : cases) {
    Bytes out(c.out.size());
    EXPECT_EQ(scale(GL_LUMINANCE, c.from, c.in.data(), c.to, out.data()), 0);
    EXPECT_EQ(out, c.out) << c.name;
  }
}

// A single pixel leaves the filter nothing to mix, so only the conversion shows.
template <class Out, class In>
Out converted(GLenum type_in, In value, GLenum type_out) {
  Out out{};
  EXPECT_EQ(gluScaleImage(GL_RED, 1, 1, type_in, &value, 1, 1, type_out, &out), 0);
  return out;
}

// Values are not normalised: the byte 200 becomes 200.0, not 200 / 255. Fractions are cut towards
// zero, values out of range stop at the limit of the type, and NaN becomes 0.
TEST(ScaleImage, ConvertsByValueTruncatingAndSaturating) {
  EXPECT_EQ(converted<GLfloat>(GL_UNSIGNED_BYTE, GLubyte{200}, GL_FLOAT), 200);
  EXPECT_EQ(converted<GLshort>(GL_BYTE, GLbyte{-100}, GL_SHORT), -100);
  EXPECT_EQ(converted<GLint>(GL_UNSIGNED_SHORT, GLushort{65535}, GL_INT), 65535);
  EXPECT_EQ(converted<GLbyte>(GL_SHORT, GLshort{-300}, GL_BYTE), -128);
  EXPECT_EQ(converted<GLubyte>(GL_FLOAT, 254.9f, GL_UNSIGNED_BYTE), 254);
  EXPECT_EQ(converted<GLushort>(GL_FLOAT, -7.5f, GL_UNSIGNED_SHORT), 0);
  EXPECT_EQ(converted<GLint>(GL_FLOAT, NAN, GL_INT), 0);
  // A float would round this to 2^31 and the next one to 2^32, so 32-bit integers must not pass
  // through one.
  EXPECT_EQ(converted<GLint>(GL_INT, INT_MAX, GL_INT), INT_MAX);
  EXPECT_EQ(converted<GLuint>(GL_UNSIGNED_INT, UINT_MAX, GL_UNSIGNED_INT), UINT_MAX);
}

TEST(ScaleImage, ReadsUnderTheUnpackStateAndWritesUnderThePackState) {
  Scene scene(1, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 2);
  glPixelStorei(GL_PACK_ALIGNMENT, 8);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 1);
  // Three RGB pixels take 9 bytes, padded to 10, so after one row and two pixels the input begins
  // at 10 + 6 = 16, and its second row at 26. An output row of one pixel is padded from 3 to 8
  // bytes and begins one pixel in, at 3 and then 11. Both buffers end with the last pixel.
  Bytes in(29), out(14, 9);
  std::ranges::copy(Bytes{10, 20, 30}, in.begin() + 16);
  std::ranges::copy(Bytes{50, 60, 70}, in.begin() + 26);
  EXPECT_EQ(scale(GL_RGB, {1, 2}, in.data(), {1, 2}, out.data()), 0);
  // At equal size the first row is averaged with the second, 10 and 50 to 30, while the last
  // stands alone. The nines must stay unwritten.
  EXPECT_THAT(out, ElementsAre(9, 9, 9, 30, 40, 50, 9, 9, 9, 9, 9, 50, 60, 70));
}

TEST(ScaleImage, AssumesTheDefaultLayoutWithoutAContext) {
  // One-byte rows padded to 4 put the second pixel at byte 4; 10 and 30 average to 20.
  const Bytes in = {10, 0, 0, 0, 30};
  Bytes out(5, 9);
  EXPECT_EQ(scale(GL_ALPHA, {1, 2}, in.data(), {1, 2}, out.data()), 0);
  EXPECT_THAT(out, ElementsAre(20, 9, 9, 9, 30));
}

TEST(ScaleImage, RefusesBadArgumentsAndWritesNothing) {
  Scene scene(1, 1);
  const GLubyte in = 1;
  GLubyte out = 9;
  EXPECT_EQ(scale(GL_BGR, {1, 1}, &in, {1, 1}, &out), GLU_INVALID_ENUM);
  EXPECT_EQ(gluScaleImage(GL_RED, 1, 1, GL_BITMAP, &in, 1, 1, GL_BYTE, &out), GL_INVALID_ENUM);
  EXPECT_EQ(gluScaleImage(GL_RED, 1, 1, GL_BYTE, &in, 1, 1, GL_DOUBLE, &out), GL_INVALID_ENUM);
  EXPECT_EQ(scale(GL_RED, {-1, -1}, &in, {1, 1}, &out), GLU_INVALID_VALUE);
  EXPECT_EQ(scale(GL_RED, {1, 1}, &in, {0, -1}, &out), GLU_INVALID_VALUE);
  // A source without pixels is refused if the target has some. When both are empty, as with {0, 0}
  // to {0, 1} below, there is nothing to do and the result is 0.
  EXPECT_EQ(scale(GL_RED, {1, 0}, &in, {1, 1}, &out), GLU_INVALID_VALUE);
  EXPECT_EQ(scale(GL_RED, {1, 1}, nullptr, {1, 1}, &out), GLU_INVALID_VALUE);
  EXPECT_EQ(scale(GL_RED, {1, 1}, &in, {1, 1}, nullptr), GLU_INVALID_VALUE);
  EXPECT_EQ(scale(GL_RED, {0, 0}, &in, {0, 1}, &out), 0);
  // About 2^62 pixels of three bytes exceed a signed 64-bit count, so the size has to be checked
  // before a byte is read.
  EXPECT_EQ(scale(GL_RGB, {INT_MAX, INT_MAX}, &in, {1, 1}, &out), GLU_OUT_OF_MEMORY);
  // With nothing granted the first allocation fails, with one granted the second; both failures
  // must be reported.
  for (long granted : {0, 1}) {
    AllocationWatch watch(granted, 1);
    EXPECT_EQ(scale(GL_RED, {1, 1}, &in, {1, 1}, &out), GLU_OUT_OF_MEMORY);
  }
  // The image is one pixel, but the rows to skip before it are some 2^64 bytes long.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, INT_MAX);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, INT_MAX);
  EXPECT_EQ(scale(GL_RGBA, {1, 1}, &in, {1, 1}, &out), GLU_OUT_OF_MEMORY);
  // One check for all the calls above, since out is never reset.
  EXPECT_EQ(out, 9);
}

// As "4x2 2x1 1x1".
std::string level_sizes(GLenum target) {
  std::string sizes;
  // Levels beyond the largest texture's may not be queried. If the limit is 1024, the last one
  // asked for is 10.
  for (GLint level = 0; (1 << level) <= get_int(GL_MAX_TEXTURE_SIZE); ++level) {
    GLint width = 0, height = 1;
    glGetTexLevelParameteriv(target, level, GL_TEXTURE_WIDTH, &width);
    if (target == GL_TEXTURE_2D) {
      glGetTexLevelParameteriv(target, level, GL_TEXTURE_HEIGHT, &height);
    }
    // A level never loaded has width 0, so a texture without images gives an empty string.
    if (width == 0) break;
    sizes += (level ? " " : "") + std::to_string(width) + "x" + std::to_string(height);
  }
  return sizes;
}

Bytes rgb_texels(GLenum target, GLint level, int count) {
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  Bytes texels(3 * count);
  glGetTexImage(target, level, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

// Pixels of the colours (v, v + 1, v + 2).
Bytes rgb(const Bytes& values) {
  Bytes pixels;
  for (GLubyte v : values) pixels.insert(pixels.end(), {v, GLubyte(v + 1), GLubyte(v + 2)});
  // Without spare capacity, a read past the last pixel also leaves the allocation, where a memory
  // checker can notice it.
  pixels.shrink_to_fit();
  return pixels;
}

GLint build_1d(GLint width, const void* data, GLenum format = GL_RGB,
               GLenum type = GL_UNSIGNED_BYTE) {
  return gluBuild1DMipmaps(GL_TEXTURE_1D, GL_RGB, width, format, type, data);
}

GLint build_2d(Size size, const void* data, GLenum format = GL_RGB,
               GLenum type = GL_UNSIGNED_BYTE) {
  return gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, size.width, size.height, format, type, data);
}

TEST(Mipmaps1D, SampleTheNearestPixelThenAveragePairs) {
  Scene scene(1, 1);
  // Does not shift the pixels read here, unlike in the 2D builder, but must still be 5 afterwards.
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 5);
  EXPECT_EQ(build_1d(6, rgb({10, 21, 99, 40, 60, 99}).data()), 0);
  EXPECT_GL_ERROR(GL_NO_ERROR);
  EXPECT_EQ(get_int(GL_UNPACK_SKIP_PIXELS), 5);
  EXPECT_EQ(level_sizes(GL_TEXTURE_1D), "4x1 2x1 1x1");
  // Texel i comes from pixel i * 6 / 4 rounded down, that is 0, 1, 3 and 4, so both 99s vanish.
  // Then 10 and 21 average to 15, and 15 and 50 to 32, with halves cut.
  EXPECT_EQ(rgb_texels(GL_TEXTURE_1D, 0, 4), rgb({10, 21, 40, 60}));
  EXPECT_EQ(rgb_texels(GL_TEXTURE_1D, 1, 2), rgb({15, 50}));
  EXPECT_EQ(rgb_texels(GL_TEXTURE_1D, 2, 1), rgb({32}));
}

TEST(Mipmaps1D, ShrinkAVeryWideImageToTheLargestTexture) {
  Scene scene(1, 1);
  constexpr GLint kWidth = 1 << 22;
  Bytes row(kWidth);
  // The last of 1024 texels samples pixel 1023 * 4096, which is this one. The product 1023 * 2^22
  // on the way there does not fit a signed 32-bit integer.
  row[kWidth - kWidth / 1024] = 77;
  EXPECT_EQ(build_1d(kWidth, row.data(), GL_RED), 0);
  EXPECT_EQ(rgb_texels(GL_TEXTURE_1D, 0, 1024)[3 * 1023], 77);
}

TEST(Mipmaps2D, RoundToTheNearestPowerOfTwo) {
  // Each side is rounded by itself: 3 up to 4, 5 down to 4, 11 down to 8, and 2048 is held to
  // 1024. A side that has reached 1 stays there while the other is halved.
  const std::pair<Size, const char*> cases[] = {
      {{3, 5}, "4x4 2x2 1x1"},
      {{1, 8}, "1x8 1x4 1x2 1x1"},
      {{11, 2}, "8x2 4x1 2x1 1x1"},
      {{1, 1}, "1x1"},
      {{2048, 1}, "1024x1 512x1 256x1 128x1 64x1 32x1 16x1 8x1 4x1 2x1 1x1"},
  };
  for (const auto& [size, levels] : cases) {
    // A fresh context for each case, as the small levels of a longer chain would otherwise linger.
    Scene scene(1, 1);
    // Four bytes a pixel keep each row a multiple of the default alignment, so no padding enters
    // the size.
    EXPECT_EQ(build_2d(size, Bytes(4 * size.width * size.height).data(), GL_RGBA), 0);
    EXPECT_EQ(level_sizes(GL_TEXTURE_2D), levels);
    EXPECT_GL_ERROR(GL_NO_ERROR);
  }
}

TEST(Mipmaps2D, ReadOnlyTheCallersImageUnderThePixelStoreState) {
  Scene scene(1, 1);
  const std::pair<GLenum, GLint> state[] = {{GL_UNPACK_ALIGNMENT, 1},   {GL_UNPACK_ROW_LENGTH, 3},
                                            {GL_UNPACK_SKIP_PIXELS, 1}, {GL_UNPACK_SKIP_ROWS, 1},
                                            {GL_PACK_ALIGNMENT, 8},     {GL_PACK_SKIP_ROWS, 50}};
  for (const auto& [name, value] : state) glPixelStorei(name, value);
  // Rows of three pixels, of which the first row and the first column are skipped: no 9 may reach
  // the texture.
  EXPECT_EQ(build_2d({2, 4}, rgb({9, 9, 9, 9, 10, 20, 9, 30, 40, 9, 50, 60, 9, 70, 80}).data()), 0);
  // Must come before rgb_texels, which changes the pack state.
  for (const auto& [name, value] : state) EXPECT_EQ(get_int(name), value);
  EXPECT_EQ(rgb_texels(GL_TEXTURE_2D, 0, 8), rgb({10, 20, 30, 40, 50, 60, 70, 80}));
  // Levels shrink as in gluScaleImage: from four rows to two the positions are 0 and 3, so the
  // second texel is the mean of 70 and 80 alone. Then 25 and 75 give 50.
  EXPECT_EQ(rgb_texels(GL_TEXTURE_2D, 1, 2), rgb({25, 75}));
  EXPECT_EQ(rgb_texels(GL_TEXTURE_2D, 2, 1), rgb({50}));
}

TEST(Mipmaps, RefuseBadArgumentsAndLoadNothing) {
  Scene scene(1, 1);
  const GLfloat data[12] = {};
  EXPECT_EQ(build_1d(0, data), GLU_INVALID_VALUE);
  EXPECT_EQ(build_1d(2, nullptr), GLU_INVALID_VALUE);
  EXPECT_EQ(build_1d(2, data, GL_BGRA), GLU_INVALID_ENUM);
  EXPECT_EQ(build_1d(2, data, GL_RGB, GL_FLOAT), GLU_ERROR);
  EXPECT_EQ(build_2d({2, 0}, data), GLU_INVALID_VALUE);
  EXPECT_EQ(build_2d({2, 2}, nullptr), GLU_INVALID_VALUE);
  EXPECT_EQ(build_2d({2, 2}, data, GL_BGRA), GLU_INVALID_ENUM);
  EXPECT_EQ(build_2d({2, 2}, data, GL_RGB, GL_DOUBLE), GLU_INVALID_ENUM);
  // A width of 3 has to be scaled first, and the answer is the one gluScaleImage gives for
  // GL_BITMAP.
  EXPECT_EQ(build_2d({3, 2}, data, GL_COLOR_INDEX, GL_BITMAP), GL_INVALID_ENUM);
  EXPECT_EQ(build_2d({INT_MAX, INT_MAX}, data), GLU_OUT_OF_MEMORY);
  EXPECT_EQ(level_sizes(GL_TEXTURE_1D) + level_sizes(GL_TEXTURE_2D), "");
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

// The allocation that fails is either a builder's or the texture's.
TEST(Mipmaps, ReportEachFailedAllocationAndRestoreTheUnpackState) {
  const Bytes data(64);
  const std::function<GLint()> builders[] = {[&] { return build_1d(3, data.data()); },
                                             [&] {
                                               return build_2d({3, 3}, data.data());
                                             }};
  for (const auto& build : builders) {
    // Each round lets one more allocation through, until a build meets no failure; so each
    // allocation gets its turn to fail.
    for (long granted = 0;; ++granted) {
      // Made before the watch, so that the context's own allocations are not counted, and anew
      // each round, so that no earlier error remains.
      Scene scene(1, 1);
      AllocationWatch watch(granted, 1);
      const GLint result = build();
      EXPECT_EQ(get_int(GL_UNPACK_ALIGNMENT), 4);
      if (!watch.failed()) break;
      EXPECT_TRUE(result == GLU_OUT_OF_MEMORY || glGetError() == GL_OUT_OF_MEMORY) << granted;
    }
  }
}

}  // namespace
