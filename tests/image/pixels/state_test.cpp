/*
 * Checks the state behind glPixelStore, glPixelTransfer and glPixelMap by setting values and
 * reading them back through the matching queries. It covers plain values, the conversion of floats
 * to integers, and the two kinds of pixel map, which convert their entries differently. The last
 * test sends bad calls and then confirms that the defaults are still in place.
 */
#include "tests/image/pixels/pixel_support.h"

namespace {

using testing::ElementsAre;

// The map's size is queried first, so the vector has exactly the room the getter fills. T follows
// from the getter passed in.
template <class T>
std::vector<T> pixel_map(void (*get)(GLenum, T*), GLenum map, GLenum size_name) {
  std::vector<T> entries(get_int(size_name));
  get(map, entries.data());
  return entries;
}

TEST(PixelState, EachNameSetsItsOwnValue) {
  Scene scene(1, 1);
  for (const GLenum name :
       {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS, GL_PACK_ALIGNMENT,
        GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_ALIGNMENT}) {
    // Fails if this name already holds 8, for instance because setting an earlier name wrote to
    // the wrong field.
    EXPECT_NE(get_int(name), 8) << name;
    glPixelStorei(name, 8);
    EXPECT_EQ(get_int(name), 8) << name;
  }
  for (const GLenum name :
       {GL_PACK_SWAP_BYTES, GL_PACK_LSB_FIRST, GL_UNPACK_SWAP_BYTES, GL_UNPACK_LSB_FIRST}) {
    EXPECT_EQ(get_int(name), 0) << name;
    // Any value but 0 counts as true and reads back as 1.
    glPixelStorei(name, 2);
    EXPECT_EQ(get_int(name), 1) << name;
  }
  for (const GLenum name :
       {GL_RED_SCALE, GL_RED_BIAS, GL_GREEN_SCALE, GL_GREEN_BIAS, GL_BLUE_SCALE, GL_BLUE_BIAS,
        GL_ALPHA_SCALE, GL_ALPHA_BIAS, GL_DEPTH_SCALE, GL_DEPTH_BIAS}) {
    EXPECT_NE(get_floats(name)[0], -2.5f) << name;
    glPixelTransferf(name, -2.5f);
    EXPECT_EQ(get_floats(name)[0], -2.5f) << name;
  }
}

TEST(PixelState, ShiftAndOffsetTruncateAndSaturate) {
  Scene scene(1, 1);
  // Truncation is towards zero, values beyond an int stop at its limits, and NaN becomes 0.
  const std::pair<GLfloat, GLint> cases[] = {
      {-2.7f, -2}, {1e30f, kIntMax}, {-1e30f, kIntMin}, {kNaN, 0}};
  for (const GLenum name : {GL_INDEX_SHIFT, GL_INDEX_OFFSET}) {
    for (const auto& [given, stored] : cases) {
      glPixelTransferf(name, given);
      EXPECT_EQ(get_int(name), stored);
    }
  }
}

TEST(PixelState, ColorMapsAreClampedAndReadBackInEachType) {
  Scene scene(1, 1);
  const GLenum map = GL_PIXEL_MAP_G_TO_G, size = GL_PIXEL_MAP_G_TO_G_SIZE;
  set_pixel_map(map, {1.5f, 0.5f, -0.2f, kNaN, 1});
  EXPECT_THAT(pixel_map(glGetPixelMapfv, map, size), ElementsAre(1, 0.5f, 0, 0, 1));
  // Reading as integers scales 1 to the largest value and truncates: 0.5 * 65535 is 32767.5 and
  // gives 32767 as a short.
  EXPECT_THAT(pixel_map(glGetPixelMapuiv, map, size), ElementsAre(~0u, 0x7FFFFFFF, 0, 0, ~0u));
  EXPECT_THAT(pixel_map(glGetPixelMapusv, map, size), ElementsAre(65535, 32767, 0, 0, 65535));
}

TEST(PixelState, IndexMapsHoldTruncatedIntegers) {
  Scene scene(1, 1);
  const GLenum map = GL_PIXEL_MAP_S_TO_S, size = GL_PIXEL_MAP_S_TO_S_SIZE;
  set_pixel_map(map, {70000.7f, -1.5f, kNaN, 1e30f});
  // 1e30 is stored as kIntMax, which as a float rounds up to 2^31.
  EXPECT_THAT(pixel_map(glGetPixelMapfv, map, size), ElementsAre(70000, -1, 0, 0x1p31f));
  EXPECT_THAT(pixel_map(glGetPixelMapuiv, map, size), ElementsAre(70000, ~0u, 0, kIntMax));
  // Shorts keep the low 16 bits and do not saturate: 70000 - 65536 = 4464, and both -1 and kIntMax
  // give 65535.
  EXPECT_THAT(pixel_map(glGetPixelMapusv, map, size), ElementsAre(4464, 65535, 0, 65535));
}

TEST(PixelState, BadArgumentsAreRefusedAndChangeNothing) {
  Scene scene(1, 1);
  // One entry more than the largest map size accepted.
  Floats values(257);
  const auto map = [&](GLenum name, GLint size) {
    // Name and size are copied because they end with the outer call, while `values` lives as long
    // as the test.
    return [&, name, size] { glPixelMapfv(name, size, values.data()); };
  };
  // A bad map with size -1 is refused for its size, and with size 0 for its name, so a negative
  // size is noticed first. An index map of 3 entries is refused because its size must be a power
  // of two.
  expect_refused({
      {GL_INVALID_VALUE, "glPixelStore", [] { glPixelStorei(GL_UNPACK_ALIGNMENT, 3); }},
      {GL_INVALID_VALUE, "glPixelStore(param)", [] { glPixelStorei(GL_PACK_ALIGNMENT, 16); }},
      {GL_INVALID_VALUE, "glPixelStore(param)", [] { glPixelStorei(GL_UNPACK_SKIP_ROWS, -1); }},
      {GL_INVALID_ENUM, "glPixelStore", [] { glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, 1); }},
      {GL_INVALID_ENUM, "glPixelTransfer(pname)", [] { glPixelTransferf(GL_ZOOM_X, 2); }},
      {GL_INVALID_VALUE, "glPixelMapfv(mapsize)", map(GL_PIXEL_MAP_I_TO_I, 3)},
      {GL_INVALID_VALUE, "glPixelMapfv(mapsize)", map(GL_PIXEL_MAP_I_TO_A, 0)},
      {GL_INVALID_VALUE, "glPixelMapfv(mapsize)", map(GL_PIXEL_MAP_R_TO_R, 0)},
      {GL_INVALID_VALUE, "glPixelMapfv(mapsize)", map(GL_PIXEL_MAP_A_TO_A, 257)},
      {GL_INVALID_VALUE, "glPixelMapfv(mapsize)", map(kBadEnum, -1)},
      {GL_INVALID_ENUM, "glPixelMapfv(map)", map(kBadEnum, 0)},
      {GL_INVALID_ENUM, "glGetPixelMapfv", [] { glGetPixelMapusv(kBadEnum, nullptr); }},
  });
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glPixelStore", [] { glPixelStorei(GL_PACK_ALIGNMENT, 1); }},
      {GL_INVALID_OPERATION, "glPixelTransfer", [] { glPixelTransferf(GL_RED_BIAS, 1); }},
      {GL_INVALID_OPERATION, "glPixelZoom", [] { glPixelZoom(2, 2); }},
      {GL_INVALID_OPERATION, "glPixelMapfv", map(GL_PIXEL_MAP_I_TO_I, 2)},
      {GL_INVALID_OPERATION, "glGetPixelMapfv",
       [] { glGetPixelMapuiv(GL_PIXEL_MAP_I_TO_I, nullptr); }},
  });
  // The refused calls tried alignments 3, 16 and 1, map sizes 3 and 2, and a zoom of 2; none of
  // them may show here.
  EXPECT_EQ(get_int(GL_UNPACK_ALIGNMENT), 4);
  EXPECT_EQ(get_int(GL_PACK_ALIGNMENT), 4);
  EXPECT_EQ(get_int(GL_PIXEL_MAP_I_TO_I_SIZE), 1);
  EXPECT_EQ(get_int(GL_ZOOM_X), 1);
}

}  // namespace
