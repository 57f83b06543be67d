/*
 * Checks the address arithmetic of gl_pixel_addr_in_image: a table of pixel-store settings with
 * the byte offset each must give, then an offset beyond 32 bits, then arguments that must yield a
 * null pointer. The results are compared as addresses, and no pixel is read through them.
 */
#include "image/pixels/layout.h"

#include "tests/image/pixels/pixel_support.h"

namespace {

TEST(PixelLayout, AddressesFollowThePixelStoreState) {
  const struct {
    gl_pixelstore_attrib packing;
    GLsizei width;
    GLenum format, type;
    GLint slice, row, column;
    std::ptrdiff_t offset;
  } cases[] = {
      {{}, 3, GL_RGB, GL_UNSIGNED_BYTE, 0, 1, 0, 12},
      {{.Alignment = 1}, 3, GL_RGB, GL_UNSIGNED_BYTE, 0, 1, 2, 15},
      {{}, 5, GL_LUMINANCE, GL_UNSIGNED_SHORT, 0, 1, 0, 12},
      {{}, 3, GL_RGB, GL_FLOAT, 0, 1, 0, 36},
      {{.Alignment = 8}, 3, GL_RGB, GL_FLOAT, 0, 1, 0, 40},
      {{}, 4, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 0, 1, 1, 10},
      {{.RowLength = 8, .SkipPixels = 1, .SkipRows = 2}, 3, GL_RGBA, GL_BYTE, 0, 0, 0, 68},
      {{}, 3, GL_ABGR_EXT, GL_BYTE, 2, 1, 0, 60},
      {{.Alignment = 2}, 10, GL_COLOR_INDEX, GL_BITMAP, 0, 1, 0, 2},
      {{.SkipPixels = 9}, 10, GL_COLOR_INDEX, GL_BITMAP, 0, 1, 0, 5},
  };
  const GLubyte image[100] = {};
  for (const auto& c : cases) {
    // The image height of 2 matters where slice is not 0: three ABGR pixels make a 12-byte row and
    // a 24-byte slice, so slice 2, row 1 lies at 48 + 12 = 60.
    EXPECT_EQ(gl_pixel_addr_in_image(&c.packing, image, c.width, 2, c.format, c.type, c.slice,
                                     c.row, c.column),
              image + c.offset)
        << "row " << &c - cases;
  }
}

TEST(PixelLayout, OffsetsDoNotWrapAt32Bits) {
  const gl_pixelstore_attrib packing = {.RowLength = 65536, .SkipRows = 65536};
  const GLubyte image[1] = {};
  const GLubyte* pixel = gl_pixel_addr_in_image(&packing, image, 1, 1, GL_RGBA, GL_BYTE, 0, 0, 0);
  // 2^16 rows of 2^18 bytes make 2^34. Integers are subtracted because pointers this far outside
  // the array may not be.
  EXPECT_EQ(std::uintptr_t(pixel) - std::uintptr_t(image), uint64_t{1} << 34);
}

TEST(PixelLayout, ThereIsNoAddressForBadArguments) {
  const GLubyte image[1] = {};
  const auto address = [](gl_pixelstore_attrib packing, const void* base, GLenum format,
                          GLenum type) {
    return gl_pixel_addr_in_image(&packing, base, 1, 1, format, type, 0, 0, 0);
  };
  EXPECT_EQ(address({}, image, kBadEnum, GL_FLOAT), nullptr);
  EXPECT_EQ(address({}, image, GL_RGB, kBadEnum), nullptr);
  EXPECT_EQ(address({.SkipRows = 1}, nullptr, GL_RGB, GL_FLOAT), nullptr);
  // About 2^31 rows of 2^35 bytes do not fit a 64-bit offset.
  EXPECT_EQ(address({.RowLength = kIntMax, .SkipRows = kIntMax}, image, GL_RGBA, GL_INT), nullptr);
  // A bitmap is addressed without regard to the format.
  EXPECT_EQ(address({}, image, kBadEnum, GL_BITMAP), image);
}

}  // namespace
