/*
 * Calls the transfer functions directly on small arrays, with the shift, offset, scale, bias and
 * maps set through gl calls beforehand, and checks the values they leave in place.
 */
#include "image/pixels/transfer.h"

#include "tests/image/pixels/pixel_support.h"

namespace {

using testing::ElementsAre;

TEST(PixelTransfer, IndexesAndStencilValuesShiftThenAddWithWrapping) {
  Scene scene(1, 1);
  // Shifting 3 by 31 loses its upper bit, and a shift of 32 or more either way leaves 0 before the
  // offset is added. An offset of 1e30 is held as 0x7FFFFFFF, so adding 2 wraps into the top bit.
  const struct {
    GLfloat shift, offset;
    GLubyte value;
    GLuint expected;
  } cases[] = {
      {-1, 0, 7, 3},        {2, 1, 3, 13},   {0, -1, 0, 0xFFFFFFFF}, {1, 0, 200, 400},
      {31, 0, 3, 1u << 31}, {32, 5, 255, 5}, {-1e30f, 5, 255, 5},    {0, 1e30f, 2, 0x80000001},
  };
  for (const auto& c : cases) {
    glPixelTransferf(GL_INDEX_SHIFT, c.shift);
    glPixelTransferf(GL_INDEX_OFFSET, c.offset);
    GLuint index = c.value;
    GLubyte stencil = c.value;
    gl_transfer_indexes(CC, 1, &index);
    gl_transfer_stencil(CC, 1, &stencil);
    EXPECT_EQ(index, c.expected) << "row " << &c - cases;
    // A stencil value keeps the low eight bits: 400 becomes 144.
    EXPECT_EQ(stencil, c.expected & 0xFF) << "row " << &c - cases;
  }
}

TEST(PixelTransfer, ByteColorsAreClampedBeforeTheyAreTruncated) {
  Scene scene(1, 1);
  glPixelTransferf(GL_RED_SCALE, 1e10f);
  glPixelTransferf(GL_GREEN_BIAS, -0.5f);
  glPixelTransferf(GL_BLUE_SCALE, kNaN);
  glPixelTransferf(GL_ALPHA_SCALE, 0.5f);
  GLubyte rgba[2][4] = {{200, 100, 100, 101}, {0, 200, 0, 255}};
  gl_transfer_rgba(CC, 2, rgba);
  // Green 200 gives (200 / 255 - 0.5) * 255 = 72.5, so 72, while 100 falls below zero. A NaN scale
  // gives 0.
  EXPECT_THAT(rgba, ElementsAre(ElementsAre(255, 0, 0, 50), ElementsAre(0, 72, 0, 127)));
}

TEST(PixelTransfer, ByteColorsTruncateTheirPlaceInEachMap) {
  Scene scene(1, 1);
  glPixelTransferi(GL_MAP_COLOR, 1);
  set_pixel_map(GL_PIXEL_MAP_R_TO_R, {0, 1});
  set_pixel_map(GL_PIXEL_MAP_G_TO_G, {1, 0.5f, 0});
  set_pixel_map(GL_PIXEL_MAP_B_TO_B, {0.25f});
  GLubyte rgba[2][4] = {{254, 127, 0, 9}, {255, 128, 255, 255}};
  gl_transfer_rgba(CC, 2, rgba);
  // Green 127 reaches place 127 / 255 * 2 = 0.996, still entry 0, and 128 just reaches entry 1.
  // Alpha has no map set here and reads 0 from the default one.
  EXPECT_THAT(rgba, ElementsAre(ElementsAre(0, 255, 63, 0), ElementsAre(255, 127, 63, 0)));
}

}  // namespace
