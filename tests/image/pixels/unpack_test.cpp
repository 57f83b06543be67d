/*
 * Checks what the unpacking functions make of client memory under the GL_UNPACK_ settings: the
 * element type they store, the order of components, and what null pointers and huge sizes give.
 * Most tests set pixel-store state, call a gl_unpack_ function directly, and compare the result
 * with values worked out by hand. One-row images go through row(), which also checks that the
 * client's bytes were left alone. The last three tests cover polygon stipples and the conversion
 * of an unpacked row to RGBA bytes.
 */
#include "image/pixels/unpack.h"

#include "image/pixels/image_data.h"
#include "image/pixels/stipple.h"
#include "tests/image/pixels/pixel_support.h"
#include "tests/support/allocation.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

class Unpack : public testing::Test {
 protected:
  // scene_ is built before this body runs, so it is there when the setting is made. The GL default
  // of 4 would pad short rows.
  Unpack() { glPixelStorei(GL_UNPACK_ALIGNMENT, 1); }

  // The elements of a one-row image, which must have the stored type.
  template <class T>
  static std::vector<T> row(GLsizei width, GLenum format, GLenum type, const Bytes& pixels,
                            GLenum stored_type) {
    OddBytes client(pixels);
    const auto image = gl_unpack_image(CC, width, 1, format, type, client.data());
    EXPECT_EQ(client.bytes(), pixels) << "the client's image was changed";
    // An empty result makes the caller's matcher fail instead of reading elements as the wrong
    // type.
    if (!image || !image->Data || image->Type != stored_type) return {};
    // The start of row 1 is one past the end of row 0, so the pair spans one row of stored
    // elements. A bitmap row of 10 pixels gives 2 bytes.
    return {image_row<T>(*image, 0), image_row<T>(*image, 1)};
  }

  Scene scene_{1, 1};
};

TEST_F(Unpack, ComponentsBecomeFloats) {
  // Signed colours map c to (2c + 1) / (2^n - 1), so the byte 0 becomes 1/255 while -128 and 127
  // hit -1 and 1. Unsigned values are divided by their maximum: 13107 / 65535 = 0.2. Colour
  // indices keep their value.
  const struct {
    GLenum format, type;
    Bytes pixels;
    Floats expected;
  } cases[] = {
      {GL_RED, GL_BYTE, bytes_of<GLbyte>({-128, 127, 0}), {-1, 1, 1 / 255.f}},
      {GL_RED, GL_SHORT, bytes_of<GLshort>({-32768, 32767, 0}), {-1, 1, 1 / 65535.f}},
      {GL_RED, GL_UNSIGNED_SHORT, bytes_of<GLushort>({0, 65535, 13107}), {0, 1, 0.2f}},
      {GL_RED, GL_INT, bytes_of<GLint>({kIntMin, kIntMax, 0}), {-1, 1, 0x1p-32f}},
      {GL_RED, GL_UNSIGNED_INT, bytes_of<GLuint>({0, ~0u, 1u << 31}), {0, 1, 0.5f}},
      {GL_RED, GL_FLOAT, bytes_of<GLfloat>({-2, 3, 0.25f}), {-2, 3, 0.25f}},
      {GL_COLOR_INDEX, GL_SHORT, bytes_of<GLshort>({300, -1, 0}), {300, -1, 0}},
      {GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, {0, 255, 51}, {0, 1, 0.2f}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(row<GLfloat>(3, c.format, c.type, c.pixels, GL_FLOAT),
                Pointwise(FloatEq(), c.expected))
        << "row " << &c - cases;
  }
}

// Field k of each element holds k + 1, but for the one-bit fields.
TEST_F(Unpack, PackedFieldsAreSplitAndNeverSwapped) {
  // Without _REV the first component sits in the highest bits, with it in the lowest. Results come
  // out as RGB or RGBA: 0x4321, as reversed BGRA, has blue 1, green 2, red 3 and alpha 4.
  const struct {
    GLenum format, type;
    Bytes pixel;
    Floats expected;
  } cases[] = {
      {GL_RGB, GL_UNSIGNED_BYTE_3_3_2, {0b001'010'11}, {1 / 7.f, 2 / 7.f, 1}},
      {GL_RGB, GL_UNSIGNED_BYTE_2_3_3_REV, {0b11'010'001}, {1 / 7.f, 2 / 7.f, 1}},
      {GL_RGB,
       GL_UNSIGNED_SHORT_5_6_5,
       bytes_of<GLushort>({0b00001'000010'00011}),
       {1 / 31.f, 2 / 63.f, 3 / 31.f}},
      {GL_BGR,
       GL_UNSIGNED_SHORT_5_6_5_REV,
       bytes_of<GLushort>({0b00011'000010'00001}),
       {3 / 31.f, 2 / 63.f, 1 / 31.f}},
      {GL_RGBA,
       GL_UNSIGNED_SHORT_4_4_4_4,
       bytes_of<GLushort>({0x1234}),
       {1 / 15.f, 2 / 15.f, 3 / 15.f, 4 / 15.f}},
      {GL_BGRA,
       GL_UNSIGNED_SHORT_4_4_4_4_REV,
       bytes_of<GLushort>({0x4321}),
       {3 / 15.f, 2 / 15.f, 1 / 15.f, 4 / 15.f}},
      {GL_RGBA,
       GL_UNSIGNED_SHORT_5_5_5_1,
       bytes_of<GLushort>({0b00001'00010'00011'0}),
       {1 / 31.f, 2 / 31.f, 3 / 31.f, 0}},
      {GL_RGBA,
       GL_UNSIGNED_SHORT_1_5_5_5_REV,
       bytes_of<GLushort>({0b1'00011'00010'00001}),
       {1 / 31.f, 2 / 31.f, 3 / 31.f, 1}},
      {GL_ABGR_EXT,
       GL_UNSIGNED_INT_8_8_8_8,
       bytes_of<GLuint>({0x01020304}),
       {4 / 255.f, 3 / 255.f, 2 / 255.f, 1 / 255.f}},
      {GL_RGBA,
       GL_UNSIGNED_INT_8_8_8_8_REV,
       bytes_of<GLuint>({0x04030201}),
       {1 / 255.f, 2 / 255.f, 3 / 255.f, 4 / 255.f}},
      {GL_RGBA,
       GL_UNSIGNED_INT_10_10_10_2,
       bytes_of<GLuint>({1 << 22 | 2 << 12 | 3 << 2 | 2}),
       {1 / 1023.f, 2 / 1023.f, 3 / 1023.f, 2 / 3.f}},
      {GL_RGBA,
       GL_UNSIGNED_INT_2_10_10_10_REV,
       bytes_of<GLuint>({2u << 30 | 3 << 20 | 2 << 10 | 1}),
       {1 / 1023.f, 2 / 1023.f, 3 / 1023.f, 2 / 3.f}},
  };
  // Packed pixels must ignore this setting: 0x1234 swapped would be 0x3412 and give red 3/15
  // instead of 1/15.
  glPixelStorei(GL_UNPACK_SWAP_BYTES, 1);
  for (const auto& c : cases) {
    EXPECT_THAT(row<GLfloat>(1, c.format, c.type, c.pixel, GL_FLOAT),
                Pointwise(FloatEq(), c.expected))
        << "row " << &c - cases;
  }
}

TEST_F(Unpack, StencilValuesKeepTheirLowByte) {
  const auto stencil = [](GLsizei width, GLenum type, const Bytes& pixels) {
    return row<GLubyte>(width, GL_STENCIL_INDEX, type, pixels, GL_UNSIGNED_BYTE);
  };
  // 300.7 is cut to 300, whose low byte is 44, and -1.5 to -1, whose low byte is 255. NaN gives 0,
  // and 1e30 gives 255, the low byte of the largest int.
  EXPECT_THAT(stencil(4, GL_FLOAT, bytes_of<GLfloat>({300.7f, -1.5f, kNaN, 1e30f})),
              ElementsAre(44, 255, 0, 255));
  EXPECT_THAT(stencil(1, GL_INT, bytes_of<GLint>({0x01020304})), ElementsAre(4));
  glPixelStorei(GL_UNPACK_SWAP_BYTES, 1);
  // The swap comes before the cut to one byte, so what was the highest byte is now the one kept.
  EXPECT_THAT(stencil(1, GL_INT, bytes_of<GLint>({0x01020304})), ElementsAre(1));
}

TEST_F(Unpack, SwapsBytesAndBitsInItsOwnCopy) {
  glPixelStorei(GL_UNPACK_SWAP_BYTES, 1);
  glPixelStorei(GL_UNPACK_LSB_FIRST, 1);
  // These values keep their integer type instead of becoming floats. GL_UNPACK_LSB_FIRST is on as
  // well, yet whole bytes move and their bits do not.
  EXPECT_THAT(row<GLushort>(2, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                            bytes_of<GLushort>({0x0102, 0xA0B0}), GL_UNSIGNED_SHORT),
              ElementsAre(0x0201, 0xB0A0));
  EXPECT_THAT(row<GLuint>(1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, bytes_of<GLuint>({0x01020304}),
                          GL_UNSIGNED_INT),
              ElementsAre(0x04030201));
  // 0x0000803F swapped is 0x3F800000, the bits of 1.0f.
  EXPECT_THAT(row<GLfloat>(1, GL_ALPHA, GL_FLOAT, bytes_of<GLuint>({0x0000803F}), GL_FLOAT),
              ElementsAre(1));
  // Bits are mirrored within each byte: 0xB0 is 10110000 and becomes 00001101, or 0x0D.
  EXPECT_THAT(row<GLubyte>(10, GL_COLOR_INDEX, GL_BITMAP, {0xB0, 0x01}, GL_BITMAP),
              ElementsAre(0x0D, 0x80));
}

TEST_F(Unpack, DropsPaddingAndReordersEverySlice) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 2);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
  // A client row is 2 pixels of 3 bytes, padded from 6 to 8. The skipped pixel puts the first
  // slice's texel at byte 3 and the second's at 8 + 3 = 11. The array ends with that texel, so
  // there is no final padding to read.
  const Bytes client = {0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 4, 5, 6};
  const auto image = gl_unpack_image3D(CC, 1, 1, 2, GL_BGR, GL_UNSIGNED_BYTE, client.data());
  EXPECT_EQ(image->Format, GLenum(GL_RGB));
  EXPECT_THAT(Bytes(&image->Data[0], &image->Data[6]), ElementsAre(3, 2, 1, 6, 5, 4));
}

TEST_F(Unpack, ANullPointerGivesNoPixelsWhateverIsSkipped) {
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
  for (const GLenum format : {GL_COLOR_INDEX, GL_STENCIL_INDEX, GL_DEPTH_COMPONENT, GL_RGB}) {
    for (const GLenum type : {GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT, GL_FLOAT}) {
      // Adding the skipped rows to a null pointer would give an address that no longer looks null.
      // The image record must still exist, with neither data nor an error flag.
      const auto image = gl_unpack_image(CC, 2, 2, format, type, nullptr);
      EXPECT_FALSE(image->Data || image->ErrorFlag) << format << ' ' << type;
    }
  }
  EXPECT_FALSE(gl_unpack_bitmap(CC, 2, 2, nullptr)->Data);
}

TEST_F(Unpack, ASizeOrOffsetThatDoesNotFitCountsAsExhaustedMemory) {
  const GLfloat pixel[4] = {};
  EXPECT_FALSE(gl_unpack_image3D(CC, kIntMax, kIntMax, kIntMax, GL_RGBA, GL_FLOAT, pixel));
  {
    // Grants one allocation and refuses the next. The pixels need 65536 * 65536 * 4 = 2^34 bytes,
    // which would wrap to 0 in 32 bits; failed() shows that the allocator was really asked.
    AllocationWatch watch(1, 1);
    EXPECT_FALSE(gl_unpack_image(CC, 65536, 65536, GL_RGBA, GL_UNSIGNED_BYTE, pixel));
    EXPECT_TRUE(watch.failed());
  }
  // The 1 x 1 image fits but its offset does not: about 2^31 rows of 2^31 pixels of 16 bytes make
  // 2^66.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, kIntMax);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, kIntMax);
  EXPECT_FALSE(gl_unpack_image(CC, 1, 1, GL_RGBA, GL_FLOAT, pixel));
}

TEST_F(Unpack, StippleRowsBecomeWordsAndBack) {
  // 32 rows of 4 bytes, 8 apart, with no padding after the last. Bytes 8 and 11 are the two ends
  // of row 1, whose first byte becomes the highest of its word.
  Bytes client(31 * 8 + 4);
  client[8] = 0x80;
  client[11] = 0x01;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
  GLuint pattern[32];
  gl_unpack_polygon_stipple(CC, client.data(), pattern);
  EXPECT_EQ(pattern[1], 0x80000001);
  glPixelStorei(GL_UNPACK_LSB_FIRST, 1);
  gl_unpack_polygon_stipple(CC, client.data(), pattern);
  EXPECT_EQ(pattern[1], 0x01000080u);

  glPixelStorei(GL_PACK_ALIGNMENT, 8);
  glPixelStorei(GL_PACK_LSB_FIRST, 1);
  Bytes packed(client.size());
  // pattern still holds the mirrored words, so packing with the same bit order must mirror them
  // back.
  gl_pack_polygon_stipple(CC, pattern, packed.data());
  EXPECT_EQ(packed, client);
}

TEST_F(Unpack, ANullStippleIsNeitherReadNorWritten) {
  const Bytes pattern(128, 0x5A);
  glPolygonStipple(pattern.data());
  // Set after the real load, whose 128 bytes hold just the 32 rows. From here a skip added to null
  // would make an address to read or write.
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
  glPixelStorei(GL_PACK_SKIP_ROWS, 3);
  glPolygonStipple(nullptr);
  glGetPolygonStipple(nullptr);
  EXPECT_THAT(CC->PolygonStipple, testing::Each(0x5A5A5A5Au));
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST_F(Unpack, ARowOfAnImageConvertsToRgbaBytes) {
  const Floats reds = {0, 0, 0.5f, 1};
  GLubyte result[2][4];
  // The image is a temporary that lives until the call ends, so the raw pointer stays valid. Row 1
  // holds 0.5 and 1; 127.5 is cut to 127, and components the format lacks, alpha included, become
  // 0.
  gl_scale_bias_map_image_data(CC, gl_unpack_image(CC, 2, 2, GL_RED, GL_FLOAT, reds.data()).get(),
                               1, result);
  EXPECT_THAT(result, ElementsAre(ElementsAre(127, 0, 0, 0), ElementsAre(255, 0, 0, 0)));

  const Bytes colors = {1, 2, 3, 4, 5, 6};
  gl_scale_bias_map_image_data(
      CC, gl_unpack_image(CC, 2, 1, GL_RGB, GL_UNSIGNED_BYTE, colors.data()).get(), 0, result);
  EXPECT_THAT(result, ElementsAre(ElementsAre(1, 2, 3, 0), ElementsAre(4, 5, 6, 0)));
}

}  // namespace
