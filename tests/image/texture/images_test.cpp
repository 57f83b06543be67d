/*
 * Checks how texture images are loaded, partly replaced, copied from the window and read back.
 * Most tests make one GL call and compare the bytes the library then holds, as returned by
 * stored(), with values worked out by hand. Pixel transfer settings stay in force for the rest of
 * a test, so the order of its loads matters. Failing calls are covered by refusing allocations one
 * by one and by a table of bad arguments, both of which expect the old level to survive.
 */
#include <numeric>
#include <set>

#include "tests/image/texture/fixture.h"
#include "tests/support/allocation.h"
#include "tests/support/two_buffer_scene.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using TextureImages = TextureTest;

// The texel that one pixel becomes.
template <class T>
Bytes converted(GLint internal_format, GLenum format, GLenum type, std::vector<T> pixel) {
  // Loads a one-texel 1D level, replacing the one before, so successive calls in a test do not
  // mix.
  glTexImage1D(GL_TEXTURE_1D, 0, internal_format, 1, 0, format, type, pixel.data());
  return stored(GL_TEXTURE_1D);
}

Bytes from_bytes(GLint internal_format, GLenum format, Bytes pixel) {
  return converted(internal_format, format, GL_UNSIGNED_BYTE, pixel);
}

Bytes from_floats(GLint internal_format, GLenum format, std::vector<GLfloat> pixel) {
  return converted(internal_format, format, GL_FLOAT, pixel);
}

GLint level_parameter(GLenum target, GLenum pname) {
  // Stays -1 when the query writes nothing, which differs from the 0 of a refused proxy.
  GLint value = -1;
  glGetTexLevelParameteriv(target, 0, pname, &value);
  return value;
}

TEST_F(TextureImages, PixelsAreStoredByBaseFormat) {
  // The internal formats 1 to 4 are component counts: luminance, luminance-alpha, RGB and RGBA.
  // Luminance and intensity are taken from red, so GL_BLUE gives 0 there, and a missing alpha is
  // 255. Sized formats still store whole bytes: GL_R3_G3_B2 keeps 10 as 10.
  const struct {
    GLint internal_format;
    GLenum format;
    Bytes pixel, texel;
  } cases[] = {
      {4, GL_RGB, {10, 20, 30}, {10, 20, 30, 255}},
      {GL_RGB10_A2, GL_ABGR_EXT, {10, 20, 30, 40}, {40, 30, 20, 10}},
      {GL_RGBA, GL_ALPHA, {10}, {0, 0, 0, 10}},
      {GL_R3_G3_B2, GL_GREEN, {10}, {0, 10, 0}},
      {GL_RGB16, GL_LUMINANCE, {10}, {10, 10, 10}},
      {1, GL_RGB, {10, 20, 30}, {10}},
      {2, GL_RGBA, {10, 20, 30, 40}, {10, 40}},
      {GL_LUMINANCE4_ALPHA4, GL_BLUE, {10}, {0, 255}},
      {GL_ALPHA8, GL_LUMINANCE_ALPHA, {10, 20}, {20}},
      {GL_INTENSITY16, GL_LUMINANCE_ALPHA, {10, 20}, {10}},
      {GL_COLOR_INDEX1_EXT, GL_COLOR_INDEX, {200}, {200}},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(from_bytes(row.internal_format, row.format, row.pixel), row.texel);
    std::vector<GLushort> wide;
    // byte * 257 is the 16-bit equal of the byte; the 1 on top keeps truncation from landing one
    // too low. 10 becomes 2571, which scales back to 10.004.
    for (const int byte : row.pixel) wide.push_back(byte * 257 + 1);
    // Indices are not scaled but cut to their low byte: 456 gives 200.
    if (row.format == GL_COLOR_INDEX) wide = {256 + 200};
    EXPECT_EQ(converted(row.internal_format, row.format, GL_UNSIGNED_SHORT, wide), row.texel);
  }
}

TEST_F(TextureImages, ColorsAreTransferredAndClamped) {
  EXPECT_THAT(from_floats(4, GL_RGBA, {1.01f, -1, kNaN, 0.5f}), ElementsAre(255, 0, 0, 127));
  // As a signed byte -1 means (2 * -1 + 1) / 255, just below zero, and is clamped.
  EXPECT_THAT(converted<GLbyte>(1, GL_RED, GL_BYTE, {-1}), ElementsAre(0));

  glPixelTransferf(GL_RED_SCALE, 0.5f);
  glPixelTransferf(GL_GREEN_BIAS, -1);
  glPixelTransferf(GL_ALPHA_SCALE, 0.25f);
  // Luminance 255 spreads to red, green and blue before the transfer: red 1 * 0.5 gives 127, green
  // 1 - 1 gives 0, blue is untouched, and alpha 1 * 0.25 gives 63.
  EXPECT_THAT(from_bytes(4, GL_LUMINANCE, {255}), ElementsAre(127, 0, 255, 63));

  const GLfloat map[] = {0.25f, 0.5f, 1};
  glPixelMapfv(GL_PIXEL_MAP_B_TO_B, 3, map);
  glPixelTransferi(GL_MAP_COLOR, GL_TRUE);
  // The value is clamped to 0..1, multiplied by 2, the last index, and truncated: 0.75 gives 1.5
  // and so entry 1, or 127. Rounding would pick entry 2. NaN takes entry 0.
  for (const auto& [blue, mapped] : {std::pair(2.0f, 255), {0.75f, 127}, {-1, 63}, {kNaN, 63}}) {
    EXPECT_THAT(from_floats(3, GL_BLUE, {blue}), ElementsAre(0, 0, mapped));
  }
}

TEST_F(TextureImages, OnlyIndicesWiderThanAByteAreShiftedAndMasked) {
  const GLfloat map[] = {0.25f, 0.5f, 0.75f, 1};
  glPixelMapfv(GL_PIXEL_MAP_I_TO_R, 4, map);
  glPixelTransferi(GL_INDEX_SHIFT, 1);
  glPixelTransferi(GL_INDEX_OFFSET, 1);
  // Entry 2 is 0.75, or 191. With shift and offset, 2 would become 5, masked to 1, and give 127.
  EXPECT_THAT(from_bytes(1, GL_COLOR_INDEX, {2}), ElementsAre(191));
  // Past the end of a four-entry map a byte index gives 0; it is not masked back into range.
  EXPECT_THAT(from_bytes(1, GL_COLOR_INDEX, {5}), ElementsAre(0));
  EXPECT_THAT(from_floats(1, GL_COLOR_INDEX, {5}), ElementsAre(255));  // 11, masked to 3
  glPixelTransferi(GL_INDEX_SHIFT, 40);
  // A shift wider than an int leaves 0, so the offset alone picks entry 1.
  EXPECT_THAT(from_floats(1, GL_COLOR_INDEX, {1e30f}), ElementsAre(127));

  glPixelTransferf(GL_RED_SCALE, 0.5f);
  // A byte index is stored after the red scale, as 127.5 cut to 127, while the wider ones below
  // escape scale, shift and offset.
  EXPECT_THAT(from_bytes(GL_COLOR_INDEX8_EXT, GL_COLOR_INDEX, {255}), ElementsAre(127));
  // -1 has the low byte 255, and so does the largest int, which is what 2^32 gives.
  for (const GLfloat index : {255.0f, -1.0f, 0x1p32f}) {
    EXPECT_THAT(from_floats(GL_COLOR_INDEX8_EXT, GL_COLOR_INDEX, {index}), ElementsAre(255));
  }
}

TEST_F(TextureImages, ANullPointerLoadsThePatternIntoEverySlice) {
  // A skip added to the null pointer would make it look like a real address.
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_ALPHA, 32, 8, 2, 0, GL_RGB, GL_FLOAT, nullptr);
  const Bytes texels = stored(GL_TEXTURE_3D);
  EXPECT_THAT(std::set(texels.begin(), texels.end()), ElementsAre(70, 255));
  // One slice is 32 * 8 = 256 bytes, so this compares the second with the first.
  EXPECT_TRUE(std::equal(texels.begin(), texels.begin() + 256, texels.begin() + 256));

  // A null pointer changes nothing in a loaded level, and a height of 0 means that not even a bad
  // pointer is read.
  glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, 0, 32, 8, 2, GL_RGB, GL_FLOAT, nullptr);
  glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, 0, 32, 0, 2, GL_RED, GL_FLOAT, kUnreadable);
  EXPECT_EQ(stored(GL_TEXTURE_3D), texels);
}

TEST_F(TextureImages, AProxyAnswersWithoutReadingPixels) {
  const auto ask = [](GLsizei width, GLint border) {
    // The height grows with the border to keep two texels inside, so the width or the border
    // itself decides the answer.
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, 3, width, 2 + 2 * border, border, GL_RGB, GL_FLOAT,
                 kUnreadable);
    return level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_WIDTH);
  };
  EXPECT_EQ(ask(2048, 0), 0);
  EXPECT_EQ(ask(8, 2), 0);
  // 1026 is the 1024 allowed inside plus a border texel on each side.
  EXPECT_EQ(ask(1026, 1), 1026);
  EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_HEIGHT), 4);
  EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_BORDER), 1);
  EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_COMPONENTS), 3);
  EXPECT_EQ(level_parameter(GL_TEXTURE_2D, GL_TEXTURE_WIDTH), -1) << "no level, no answer";
  EXPECT_GL_ERROR(GL_NO_ERROR);
  // A size beyond the limit just answers 0, but one that is no power of two is an error too.
  EXPECT_EQ(ask(100, 0), 0);
  EXPECT_GL_ERROR(GL_INVALID_VALUE);
}

TEST_F(TextureImages, AFailedLoadKeepsTheOldLevel) {
  const GLfloat pixels[4] = {};
  const std::function<void()> loads[] = {
      [&] { glTexImage2D(GL_TEXTURE_2D, 0, 3, 2, 2, 0, GL_RED, GL_FLOAT, pixels); },
      [] { glTexImage2D(GL_TEXTURE_2D, 0, 3, 2, 2, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr); },
      [&] { glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_FLOAT, pixels); },
      [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 2, 2, 0); },
  };
  for (const auto& load : loads) {
    // Refuses the first allocation, then the second, and so on, until the load gets through
    // without meeting a refusal. That covers each allocation on the way without knowing how many
    // there are.
    for (long granted = 0;; ++granted) {
      // Reloaded before the watch starts, so its own allocations are not counted.
      load_flat(0, 1, 1, 42);
      const AllocationWatch watch(granted, 1);
      load();
      if (!watch.failed()) break;
      EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
      EXPECT_THAT(stored(), ElementsAre(42));
    }
  }
}

TEST_F(TextureImages, TheLargestLevelAsksForAllItsBytes) {
  const AllocationWatch watch(2, 1);  // the two records, but not the texels
  glTexImage3D(GL_TEXTURE_3D, 0, 4, 1024, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
  // 1024 * 1024 * 1024 * 4 is exactly 2^32, which 32-bit arithmetic would turn into 0. The refusal
  // keeps the test from really taking 4 GB.
  EXPECT_GE(watch.bytes(), 1UL << 32);
}

TEST_F(TextureImages, SubImageOffsetsCountFromInsideTheBorder) {
  const Bytes zeros(27), part = {1, 2, 3, 4};
  glTexImage3D(GL_TEXTURE_3D, 0, 1, 3, 3, 3, 1, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
  // With a border of 1, offsets (-1, 1, 0) mean column 0, row 2, slice 1 of the stored texels.
  // Depth 2 then continues into slice 2.
  glTexSubImage3D(GL_TEXTURE_3D, 0, -1, 1, 0, 2, 1, 2, GL_RED, GL_UNSIGNED_BYTE, part.data());
  EXPECT_EQ(stored(GL_TEXTURE_3D), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                          0, 0, 0, 0, 0, 0, 1, 2, 0,  //
                                          0, 0, 0, 0, 0, 0, 3, 4, 0}));

  const GLfloat three[] = {1, 0.5f, 0.25f};
  glTexImage1D(GL_TEXTURE_1D, 0, 1, 6, 1, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
  // Offset 2 is stored texel 3, after the border texel; 0.5 and 0.25 are cut to 127 and 63.
  glTexSubImage1D(GL_TEXTURE_1D, 0, 2, 3, GL_RED, GL_FLOAT, three);
  EXPECT_THAT(stored(GL_TEXTURE_1D), ElementsAre(0, 0, 0, 255, 127, 63));
}

TEST_F(TextureImages, OnlySubImagesOfTheTexelsOwnSizeSkipTheTransfer) {
  load_2d(0, GL_RGB, 2, 1, Bytes(6));
  glPixelTransferf(GL_RED_SCALE, 0.5f);
  const GLubyte pixel[] = {10, 20, 255, 40};
  // Three bytes per pixel match the RGB texel, so red stays 255; the four of GL_BGRA below do not,
  // and red is halved to 127. Both are reordered.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_BGR, GL_UNSIGNED_BYTE, pixel);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 0, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_THAT(stored(), ElementsAre(255, 20, 10, 127, 20, 10));
}

TEST_F(TextureImages, ReadingBackExpandsEachFormat) {
  // Alpha textures read back as white, and intensity gives alpha 255 instead of its own value.
  // Each load uses as many of the four bytes as its format has components.
  const std::pair<GLenum, Rgba> cases[] = {{GL_ALPHA, {255, 255, 255, 10}},
                                           {GL_LUMINANCE, {10, 10, 10, 255}},
                                           {GL_LUMINANCE_ALPHA, {10, 10, 10, 20}},
                                           {GL_INTENSITY, {10, 10, 10, 255}},
                                           {GL_RGB, {10, 20, 30, 255}},
                                           {GL_RGBA, {10, 20, 30, 40}}};
  for (const auto& [format, expected] : cases) {
    load_2d(0, format, 1, 1, {10, 20, 30, 40});
    Rgba color;
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, &color);
    EXPECT_EQ(color, expected);
  }
}

TEST_F(TextureImages, ReadingBackPacksAndTransfersTheFirstSlice) {
  const GLubyte texels[] = {0, 255, 255, 0, 5, 6, 7, 8};
  glTexImage3D(GL_TEXTURE_3D, 0, 1, 2, 2, 2, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
  glPixelTransferf(GL_GREEN_SCALE, 0.5f);
  // Filled with 9 to show which bytes are written. The fixture leaves GL_PACK_ALIGNMENT at its
  // default of 4, so each 2-byte row is followed by two untouched bytes, and the second slice adds
  // nothing.
  Bytes out(10, 9);
  glGetTexImage(GL_TEXTURE_3D, 0, GL_GREEN, GL_UNSIGNED_BYTE, out.data());
  EXPECT_THAT(out, ElementsAre(0, 127, 9, 9, 127, 0, 9, 9, 9, 9));

  // About 2^31 rows of 2^31 pixels of 16 bytes make an offset of 2^66, too large for 64 bits.
  glPixelStorei(GL_PACK_ROW_LENGTH, INT32_MAX);
  glPixelStorei(GL_PACK_SKIP_ROWS, INT32_MAX);
  glGetTexImage(GL_TEXTURE_3D, 0, GL_RGBA, GL_INT, out.data());
  EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
}

TEST_F(TextureImages, CopiesTakeRedAsLuminanceAndZerosFromOutsideTheWindow) {
  std::iota(scene.bytes().begin(), scene.bytes().end(), 0);  // pixel (x, y) starts at 16y + 4x
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, 3, 2, 2, 2, 0);
  // Pixel (3, 2) starts at 32 + 12 = 44, so its red is 44 and its alpha 47. Column 4 lies outside
  // the window and gives zeros.
  EXPECT_THAT(stored(), ElementsAre(44, 47, 0, 0, 60, 63, 0, 0));
  // Replaces row 1 from x = -1: first a texel outside the window, then pixel (0, 1) with red 16
  // and alpha 19.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 1, -1, 1, 2, 1);
  EXPECT_THAT(stored(), ElementsAre(44, 47, 0, 0, 0, 0, 16, 19));
  // The source corner plus the size would overflow an int; the copy must still count as wholly
  // outside.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, INT32_MAX, INT32_MAX, 2, 2);
  EXPECT_THAT(stored(), Each(0));
  const auto indices = [] {
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_COLOR_INDEX8_EXT, 1, 1, 2, 1, 0);
  };
  EXPECT_THAT(debug_output_of(indices), testing::HasSubstr("Bad format in read_color_image"));
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, 2, 1);
  // The copy complains about the format but still leaves a 2 x 1 level of zeros, which the second
  // copy does not change.
  EXPECT_THAT(stored(), ElementsAre(0, 0));

  glTexImage3D(GL_TEXTURE_3D, 0, GL_ALPHA, 1, 2, 2, 0, GL_RED, GL_UNSIGNED_BYTE, Bytes(4).data());
  glCopyTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, 1, 1, 0, 1, 2);
  // Loading from red alone made each alpha 255. The copy fills slice 1 with the alphas of pixels
  // (1, 0) and (1, 1), at bytes 4 + 3 and 20 + 3.
  EXPECT_THAT(stored(GL_TEXTURE_3D), ElementsAre(255, 255, 7, 23));
}

TEST_F(TextureImages, OnlyWholeCopiesAreTransferred) {
  std::ranges::fill(scene.bytes(), 255);
  glPixelTransferf(GL_RED_SCALE, 0.5f);
  glCopyTexImage1D(GL_TEXTURE_1D, 0, GL_INTENSITY, 0, 0, 2, 0);
  glCopyTexSubImage1D(GL_TEXTURE_1D, 0, 1, 0, 0, 1);
  // The whole copy halved red to 127; the later copy of one texel stored 255 as it was.
  EXPECT_THAT(stored(GL_TEXTURE_1D), ElementsAre(127, 255));
}

TEST(TextureCopies, ComeFromTheReadBuffer) {
  TwoBufferScene scene(1, 1);
  glDrawBuffer(GL_FRONT);
  glClearColor(1, 0, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // Drawing moves to the back buffer, so a copy from the draw buffer would miss the magenta just
  // cleared into the front.
  glDrawBuffer(GL_BACK);
  glReadBuffer(GL_FRONT_LEFT);
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 1, 1, 0);
  EXPECT_THAT(stored(), ElementsAre(255, 0, 255));
  // Reading the front must not leave it selected for later drawing.
  EXPECT_EQ(scene.selected_side(), GLenum(GL_BACK));
}

TEST(TextureCopies, AreRefusedInColorIndexMode) {
  Scene scene(1, 1, GL_COLOR_INDEX);
  load_flat(0, 1, 1, 42);
  expect_refused({
      {GL_INVALID_OPERATION, "glCopyTexImage2D",
       [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 1, 1, 0); }},
      {GL_INVALID_OPERATION, "glCopyTexSubImage2D",
       [] { glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 1, 1); }},
  });
  EXPECT_THAT(stored(), ElementsAre(42));
}

auto image_2d(GLint level, GLint internal_format, GLsizei width, GLsizei height, GLint border,
              GLenum format = GL_RGB, GLenum type = GL_FLOAT) {
  // The closure copies the arguments and passes an address that faults when read, so arguments
  // must be checked before pixels are touched.
  return [=] {
    glTexImage2D(GL_TEXTURE_2D, level, internal_format, width, height, border, format, type,
                 kUnreadable);
  };
}

auto sub_image_2d(GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                  GLenum format = GL_RED, GLenum type = GL_BYTE) {
  return [=] {
    // Static, because the closure runs after this function has returned. Being zeros, the pixels
    // would show among the 42s if a call were wrongly accepted.
    static const GLubyte pixels[16] = {};
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, format, type, pixels);
  };
}

auto copy_sub_image_2d(GLint level, GLint x, GLint y, GLsizei width, GLsizei height) {
  return [=] { glCopyTexSubImage2D(GL_TEXTURE_2D, level, x, y, 0, 0, width, height); };
}

TEST_F(TextureImages, BadCallsReadNothingAndKeepTheLevel) {
  constexpr GLenum bad_value = GL_INVALID_VALUE, bad_enum = GL_INVALID_ENUM;
  load_flat(0, 2, 2, 42);
  // Some rows break two rules and so fix the order of checks: a negative height is reported before
  // the missing level 1, and a bad format even when the width is 0. Offsets near INT32_MAX test
  // that adding the size does not wrap. A copy of width 3 is reported under the name glTexImage2D.
  expect_refused({
      {bad_value, "glTexImage2D(level)", image_2d(11, 3, 1, 1, 0)},
      {bad_value, "glTexImage2D(internalFormat)", image_2d(0, GL_COLOR_INDEX, 1, 1, 0)},
      {bad_value, "glTexImage2D(border)", image_2d(0, 3, 1, 1, INT32_MAX)},
      {bad_value, "glTexImage2D(width)", image_2d(0, 3, 1028, 3, 1)},
      {bad_value, "glTexImage2D(height)", image_2d(0, 3, 5, 1, 1)},
      {bad_value, "glTexImage2D(width != 2^k + 2*border)", image_2d(0, 3, 6, 1, 0)},
      {bad_value, "glTexImage2D(height != 2^k + 2*border)", image_2d(0, 3, 1, 0, 0)},
      {bad_enum, "glTexImage2D(format)", image_2d(0, 3, 1, 1, 0, GL_BGR)},
      {bad_enum, "glTexImage2D(type)", image_2d(0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE_3_3_2)},
      {bad_enum, "glTexImage1D(target)",
       [] { glTexImage1D(GL_TEXTURE_2D, 0, 3, 1, 0, GL_RGB, GL_BYTE, kUnreadable); }},
      {bad_value, "glTexImage3DEXT(depth  != 2^k + 2*border))",
       [] { glTexImage3D(GL_TEXTURE_3D, 0, 3, 1, 1, 3, 0, GL_RGB, GL_BYTE, kUnreadable); }},

      {bad_enum, "glTexSubImage2D(level)", sub_image_2d(11, 0, 0, 1, 1)},
      {GL_INVALID_OPERATION, "glTexSubImage2D", sub_image_2d(1, 0, 0, 1, 1)},
      {bad_value, "glTexSubImage2D(yoffset)", sub_image_2d(0, 2, -1, 1, 1)},
      {bad_value, "glTexSubImage2D(xoffset+width)", sub_image_2d(0, INT32_MAX, 0, 1, 1)},
      {bad_value, "glTexSubImage2D(yoffset+height)", sub_image_2d(0, 0, 1, 1, INT32_MAX)},
      {bad_value, "glTexSubImage2D(width)", sub_image_2d(0, 0, 0, -1, 1)},
      {bad_enum, "glTexSubImage2D(format)", sub_image_2d(0, 0, 0, 0, 1, GL_DEPTH_COMPONENT)},
      {bad_enum, "glTexSubImage2D(format)", sub_image_2d(0, 0, 0, 1, 1, GL_COLOR_INDEX8_EXT)},
      {bad_enum, "glTexSubImage2D(type)", sub_image_2d(0, 0, 0, 1, 1, GL_COLOR_INDEX, GL_BITMAP)},

      {bad_value, "glCopyTexImage2D(format)",
       [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, 3, 0, 0, 1, 1, 0); }},
      {bad_value, "glCopyTexImage2D(height)",
       [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 1, 1027, 0); }},
      {bad_value, "glTexImage2D(width != 2^k + 2*border)",
       [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 3, 1, 0); }},
      {bad_value, "glCopyTexSubImage2D(level)", copy_sub_image_2d(-1, 0, 0, 1, 1)},
      {bad_value, "glCopyTexSubImage2D(height)", copy_sub_image_2d(1, 0, 0, 1, -1)},
      {GL_INVALID_OPERATION, "glCopyTexSubImage2D", copy_sub_image_2d(1, 0, 0, 1, 1)},
      {bad_value, "glCopyTexSubImage2D(xoffset+width)", copy_sub_image_2d(0, 1, 0, INT32_MAX, 1)},
      {bad_enum, "glCopyTexSubImage3DEXT(target)",
       [] { glCopyTexSubImage3D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 0, 1, 1); }},

      {bad_enum, "glGetTexImage(format)",
       [] { glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_BYTE, nullptr); }},
      {bad_enum, "glGetTexImage(type)",
       [] { glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE_3_3_2, nullptr); }},
  });
  // None of the refused calls may have touched the level loaded at the start.
  EXPECT_EQ(stored(), Bytes(4, 42));
}

}  // namespace
