// The plain loops and their vector forms must draw the same bits.
// To draw scene N alone, run with --gtest_random_seed=N.
#include <algorithm>

#include "tests/system/random_scene.h"
#include "velk/wide_loops.h"

namespace {

constexpr int kScenes = 2000;

// The lane count is global, so it is set for this one drawing and then put back to the widest, not
// to what it was before.
SceneBuffers draw_with_lanes(int lanes, int number) {
  gl_lane_count = lanes;
  SceneBuffers buffers = draw_random_scene(number);
  gl_lane_count = gl_widest_lanes();
  return buffers;
}

template <class T>
testing::AssertionResult same(const SceneBuffers& plain, const SceneBuffers& wide,
                              std::vector<T> SceneBuffers::*buffer) {
  // Both buffers must be equally long, which holds for two drawings of the same scene number.
  const std::vector<T>& expected = plain.*buffer;
  const auto [left, right] = std::ranges::mismatch(expected, wide.*buffer);
  if (left == expected.end()) return testing::AssertionSuccess();

  // Derived from the sizes, since buffers differ in elements per pixel. With 4 per pixel and a
  // width of 10, index 50 is element 2 of pixel 12, at (2, 1).
  const int per_pixel = int(expected.size()) / (plain.width * plain.height);
  const int at = int(left - expected.begin()), pixel = at / per_pixel;
  return testing::AssertionFailure()
         << +*right << " instead of " << +*left << " in element " << at % per_pixel << " of pixel ("
         << pixel % plain.width << ", " << pixel / plain.width << ") in " << plain.width << " x "
         << plain.height;
}

TEST(Lanes, EveryWidthDrawsRandomScenesAsThePlainLoopsDo) {
  const int chosen = GTEST_FLAG_GET(random_seed);
  for (int number = chosen ? chosen : 1; number <= (chosen ? chosen : kScenes); ++number) {
    const SceneBuffers plain = draw_with_lanes(1, number);
    // A widest count of 8 compares 4 and 8 with the plain loops.
    for (int lanes = 4; lanes <= gl_widest_lanes(); lanes *= 2) {
      SCOPED_TRACE(testing::Message() << "scene " << number << " with " << lanes << " lanes");
      const SceneBuffers wide = draw_with_lanes(lanes, number);
      ASSERT_TRUE(same(plain, wide, &SceneBuffers::color));
      ASSERT_TRUE(same(plain, wide, &SceneBuffers::depth));
      ASSERT_TRUE(same(plain, wide, &SceneBuffers::stencil));
    }
  }
}

}  // namespace
