/*
 * Supplies the reference work for the ratios: plain memory fills and copies, and pixman composites
 * of frame-sized images. Each yardstick pairs a name with a start function that allocates and
 * fills its buffers and returns an action holding them, so that only the action is timed. The
 * sampling yardsticks first give a noise texture the projection of the benchmark quad, then share
 * the composite step with the blending one.
 */
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>

#include "scenes.h"
#include "workload.h"

namespace {

using Image = std::shared_ptr<pixman_image_t>;

Image noise_image(int width, int height) {
  // Given no buffer, pixman allocates the bits and frees them with the last reference. Rows of
  // 32-bit pixels have no padding, so one memcpy fills the image.
  Image image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0),
              pixman_image_unref);
  const Pixels pixels = noise(width * height);
  std::memcpy(pixman_image_get_data(image.get()), pixels.data(), pixels.size() * sizeof pixels[0]);
  return image;
}

Action composite(pixman_op_t op, const Image& source) {
  return [op, source, frame = noise_image(kWidth, kHeight)] {
    pixman_image_composite32(op, source.get(), nullptr, frame.get(), 0, 0, 0, 0, 0, 0, kWidth,
                             kHeight);
  };
}

// From pixels to texels, as on the quad of draw_quad.
Action sample_like_the_quad(pixman_filter_t filter, float repeats) {
  const double texels = kTextureSize * repeats, recession = (1 - kQuadNear / kQuadFar) / kHeight;
  // Row 0 is the near edge. With repeats of 1 it spans x from -256 to 256 texels. Towards row 768
  // the divisor falls from 1 to 1/3, which widens the span to -768 to 768 and takes y from 0 to
  // 512.
  const pixman_f_transform exact = {
      {{2 * texels / kWidth, 0, -texels}, {0, texels * recession, 0}, {0, -recession, 1}}};
  pixman_transform_t transform;
  pixman_transform_from_pixman_f_transform(&transform, &exact);

  const Image texture = noise_image(kTextureSize, kTextureSize);
  pixman_image_set_transform(texture.get(), &transform);
  pixman_image_set_filter(texture.get(), filter, nullptr, 0);
  // The coordinates run well past the 256 texels of the image, where pixman would otherwise sample
  // transparent black.
  pixman_image_set_repeat(texture.get(), PIXMAN_REPEAT_NORMAL);
  return composite(PIXMAN_OP_SRC, texture);
}

}  // namespace

Yardstick memset_yardstick() {
  return {"memset", []() -> Action {
            // Four bytes of colour and two of depth.
            return [bytes = std::vector<char>(size_t{kPixels} * 6)]() mutable {
              std::memset(bytes.data(), 1, bytes.size());
              benchmark::DoNotOptimize(bytes.data());
            };
          }};
}

Yardstick memcpy_yardstick() {
  return {"memcpy", []() -> Action {
            return [from = noise(kPixels), to = Pixels(kPixels)]() mutable {
              std::memcpy(to.data(), from.data(), to.size() * sizeof to[0]);
              benchmark::DoNotOptimize(to.data());
            };
          }};
}

Yardstick pixman_over_yardstick() {
  return {"pixman OVER", [] { return composite(PIXMAN_OP_OVER, noise_image(kWidth, kHeight)); }};
}

Yardstick pixman_nearest_yardstick() {
  return {"pixman nearest", [] { return sample_like_the_quad(PIXMAN_FILTER_NEAREST, 1); }};
}

Yardstick pixman_bilinear_yardstick(float repeats) {
  return {"pixman bilinear", [=] { return sample_like_the_quad(PIXMAN_FILTER_BILINEAR, repeats); }};
}
