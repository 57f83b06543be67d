/*
 * Checks how gl_pack_rgba_span turns RGBA bytes into client memory of a given format and type. The
 * tests hand colours to the fixture's pack helper and compare the bytes that come back with the
 * expected ones. Pixel-store and pixel-transfer state reaches the call through the current context
 * CC, so a test sets it before it calls pack.
 */
#include "image/pixels/pack.h"

#include "tests/image/pixels/pixel_support.h"

namespace {

class Pack : public testing::Test {
 protected:
  // The buffer holds exactly `size` bytes, so a size larger than the output shows what was left
  // unwritten. `colors` must not be empty, as its first element is addressed.
  static Bytes pack(const std::vector<Rgba>& colors, GLenum format, GLenum type, size_t size) {
    OddBytes client(Bytes(size, kUntouched));
    gl_pack_rgba_span(CC, GLuint(colors.size()), reinterpret_cast<const GLubyte(*)[4]>(&colors[0]),
                      format, type, client.data());
    return client.bytes();
  }

  Scene scene_{1, 1};
};

// 128 / 255 * 127 is 63.75 and gives 63. In 32 bits the float counts: 0x808081p-24 * 0xFFFFFFFF is
// just under 0x80808100, hence 0x808080FF.
TEST_F(Pack, EachTypeTruncatesTheExactProduct) {
  const std::pair<GLenum, Bytes> cases[] = {
      {GL_BYTE, {127, 63, 0, 0}},
      {GL_UNSIGNED_SHORT, bytes_of<GLushort>({65535, 32896, 257, 0})},
      {GL_SHORT, bytes_of<GLshort>({32767, 16447, 128, 0})},
      // As floats, 128/255 and 1/255 are 0x808081 times 2^-24 and 2^-31.
      {GL_UNSIGNED_INT, bytes_of<GLuint>({0xFFFFFFFF, 0x808080FF, 0x01010101, 0})},
      {GL_INT, bytes_of<GLint>({0x7FFFFFFF, 0x4040407F, 0x00808080, 0})},
      {GL_FLOAT, bytes_of<GLfloat>({1, 0x808081p-24f, 0x808081p-31f, 0})},
  };
  for (const auto& [type, expected] : cases) {
    EXPECT_EQ(pack({{255, 128, 1, 0}}, GL_RGBA, type, expected.size()), expected) << type;
  }
}

// Luminance is the clamped sum of red, green and blue: 100 + 50 + 25 = 175, but 200 + 201 + 0 =
// 401 becomes 255.
TEST_F(Pack, EachFormatSelectsItsComponents) {
  const std::pair<GLenum, Bytes> cases[] = {
      {GL_RED, {100, 200}},
      {GL_GREEN, {50, 201}},
      {GL_BLUE, {25, 0}},
      {GL_ALPHA, {7, 9}},
      {GL_RGB, {100, 50, 25, 200, 201, 0}},
      {GL_BGR, {25, 50, 100, 0, 201, 200}},
      {GL_RGBA, {100, 50, 25, 7, 200, 201, 0, 9}},
      {GL_BGRA, {25, 50, 100, 7, 0, 201, 200, 9}},
      {GL_ABGR_EXT, {7, 25, 50, 100, 9, 0, 201, 200}},
      {GL_LUMINANCE, {175, 255}},
      {GL_LUMINANCE_ALPHA, {175, 7, 255, 9}},
  };
  const std::vector<Rgba> colors = {{100, 50, 25, 7}, {200, 201, 0, 9}};
  for (const auto& [format, expected] : cases) {
    EXPECT_EQ(pack(colors, format, GL_UNSIGNED_BYTE, expected.size()), expected) << format;
    std::vector<GLushort> wide;
    // 65535 / 255 is 257, so each byte widens without a remainder.
    for (const GLubyte byte : expected) wide.push_back(257 * byte);
    EXPECT_EQ(pack(colors, format, GL_UNSIGNED_SHORT, 2 * wide.size()), bytes_of(wide)) << format;
  }
}

TEST_F(Pack, PackedTypesTakeOnlyTheirFormatsAndAreNeverSwapped) {
  // In 5_5_5_1 an alpha of 254 truncates to 0 in its single bit, which leaves blue as 31 << 1 =
  // 0x3E. The last two rows pair a type with a format it does not take.
  const struct {
    Rgba color;
    GLenum format, type;
    Bytes expected;
  } cases[] = {
      {kBlue, GL_RGB, GL_UNSIGNED_BYTE_2_3_3_REV, {0xC0}},
      {kRed, GL_RGB, GL_UNSIGNED_SHORT_4_4_4_4, bytes_of<GLushort>({0xF00F})},
      {{0, 0, 255, 254}, GL_RGB, GL_UNSIGNED_SHORT_5_5_5_1, bytes_of<GLushort>({0x003E})},
      {{1, 2, 3, 4}, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8, bytes_of<GLuint>({0x03020104})},
      {{1, 2, 3, 4}, GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8_REV, bytes_of<GLuint>({0x01020304})},
      {kRed, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, Bytes(2, kUntouched)},
      {kRed, GL_RGB, GL_UNSIGNED_INT_10_10_10_2, Bytes(4, kUntouched)},
  };
  // The expected words are in native order, so a swap would show.
  glPixelStorei(GL_PACK_SWAP_BYTES, 1);
  for (const auto& c : cases) {
    EXPECT_EQ(pack({c.color}, c.format, c.type, c.expected.size()), c.expected)
        << "row " << &c - cases;
  }
}

TEST_F(Pack, ScalesThenMapsThenSwaps) {
  glPixelTransferf(GL_RED_SCALE, 2);
  glPixelTransferi(GL_MAP_COLOR, 1);
  set_pixel_map(GL_PIXEL_MAP_R_TO_R, {0, 0.25f, 0.5f});
  glPixelStorei(GL_PACK_SWAP_BYTES, 1);
  // 64 doubles to 128, 128 / 255 * 2 truncates to map entry 1, and its 0.25 becomes 0x3FFF,
  // swapped to 0xFF3F. The third short lies behind the two pixels and must stay untouched.
  EXPECT_EQ(pack({{64, 0, 0, 0}, {200, 0, 0, 0}}, GL_RED, GL_UNSIGNED_SHORT, 6),
            bytes_of<GLushort>({0xFF3F, 0xFF7F, kUntouched * 257}));
}

TEST_F(Pack, ARowMayBeLongerThanTheWorkArrays) {
  std::vector<Rgba> colors;
  std::vector<GLushort> expected;
  // The odd pixel at the end makes the length no multiple of MAX_WIDTH.
  for (int i = 0; i < 2 * MAX_WIDTH + 1; ++i) {
    colors.push_back({0, GLubyte(i), 0, 0});
    expected.push_back(257 * GLubyte(i));
  }
  EXPECT_EQ(pack(colors, GL_GREEN, GL_UNSIGNED_SHORT, 2 * expected.size()), bytes_of(expected));
}

}  // namespace
