// Building and loading a whole chain of mipmap levels from one client image.
#include <GL/glu.h>

#include <algorithm>
#include <bit>

#include "util/image/layout.h"
#include "util/image/scale.h"
#include "util/memory.h"

namespace {

// Stands when there is no context to answer the query.
constexpr GLint ASSUMED_MAX_TEXTURE_SIZE = 1024;

GLint max_texture_size() {
  GLint size = ASSUMED_MAX_TEXTURE_SIZE;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

// For n above 0. Ties round up.
int64_t glu_nearest_pow2(GLint n) {
  // For 5 the distances are 3 up and 1 down, giving 4; for 6 they are both 2, giving 8. A power of
  // two is its own ceiling and stays. The largest GLint rounds to 2^31, hence the 64 bits.
  const int64_t above = std::bit_ceil(static_cast<uint32_t>(n));
  return above - n <= n - above / 2 ? above : above / 2;
}

// 0 when the format or the type is unknown.
int glu_pixel_size(GLenum format, GLenum type) {
  // This is a component count, not a byte size. It lets GL_BITMAP pass the check in
  // gluBuild2DMipmaps, but scale_image does not know the type and ends a resize with
  // GL_INVALID_ENUM.
  if (type == GL_BITMAP) return glu::components_of(format);
  const glu::element_type* element = glu::find_element_type(type);
  return element ? glu::components_of(format) * element->size : 0;
}

// The unpack state for as long as it lives; then the application's again.
class unpack_override {
 public:
  explicit unpack_override(const glu::pixel_store& store) { glu::set_unpack_state(store); }
  ~unpack_override() { glu::set_unpack_state(saved_); }
  unpack_override(const unpack_override&) = delete;
  unpack_override& operator=(const unpack_override&) = delete;

 private:
  // The initialiser runs before the constructor's body, so the old state is read before it is
  // replaced.
  glu::pixel_store saved_ = glu::unpack_state();
};

// Pixel i comes from i * from_width / to_width, rounded down: going from 7 to 4 takes pixels 0, 1,
// 3 and 5. The division must come before the multiplication by pixel_size, or the copy could start
// inside a pixel.
void sample_nearest(const GLubyte* from, int64_t from_width, GLubyte* to, int64_t to_width,
                    int pixel_size) {
  for (int64_t i = 0; i < to_width; ++i) {
    std::copy_n(from + i * from_width / to_width * pixel_size, pixel_size, to + i * pixel_size);
  }
}

// Averages neighbouring pixels byte by byte, rounding down: 10 and 13 give 11. Working in place is
// sound because pixel i is written no later than its source pair, 2i and 2i + 1, is passed. A
// width of 1 changes nothing.
void halve_in_place(GLubyte* pixels, GLint width, int pixel_size) {
  for (GLint i = 0; i < width / 2; ++i) {
    const GLubyte* pair = pixels + 2 * i * pixel_size;
    for (int k = 0; k < pixel_size; ++k) {
      pixels[i * pixel_size + k] = GLubyte((pair[k] + pair[pixel_size + k]) / 2);
    }
  }
}

// One level after another of a 2D chain. It starts as the application's own image.
class mipmap_level {
 public:
  mipmap_level(GLenum format, const glu::source_image& image) : format_(format), image_(image) {}

  GLint width() const { return image_.width; }
  GLint height() const { return image_.height; }

  // Returns 0 or an error code.
  GLint resize(GLint new_width, GLint new_height) {
    // An image that already fits is not copied, so level 0 may be loaded straight from the
    // application's memory.
    if (new_width == width() && new_height == height()) return 0;
    const GLenum type = image_.type;
    auto pixels = glu::make_array<GLubyte>(new_width, new_height, glu_pixel_size(format_, type));
    if (!pixels) return GLU_OUT_OF_MEMORY;
    const glu::target_image scaled = {new_width, new_height, type, pixels.get(), glu::TIGHT_ROWS};
    if (GLint error = glu::scale_image(format_, image_, scaled)) return error;

    // The old pixels are the source of the scaling, so they are released only now. Moving the
    // owner keeps the address that image_ has just taken. After a failure above, the level is
    // unchanged.
    image_ = {new_width, new_height, type, pixels.get(), scaled.store};
    pixels_ = std::move(pixels);
    return 0;
  }

  void load(GLenum target, GLint level, GLint components) const {
    // OpenGL reads by the context's unpack state, which must match this image: the application's
    // layout at first, tight rows after a resize.
    const unpack_override layout(image_.store);
    glTexImage2D(target, level, components, width(), height(), 0, format_, image_.type,
                 image_.data);
  }

 private:
  GLenum format_;
  glu::source_image image_;
  glu::owned<GLubyte[]> pixels_;
};

}  // namespace

// The data is read as tightly packed bytes, whatever the unpack state.
GLint gluBuild1DMipmaps(GLenum, GLint components, GLint width, GLenum format, GLenum type,
                        const void* data) {
  if (glu::between_begin_and_end()) return GL_INVALID_OPERATION;
  if (width < 1 || !data) return GLU_INVALID_VALUE;
  const int pixel_size = glu::components_of(format);
  if (pixel_size == 0) return GLU_INVALID_ENUM;
  // The sampling and averaging below take one byte per component.
  if (type != GL_UNSIGNED_BYTE) return GLU_ERROR;

  // Rounds down, unlike the 2D chain: a width of 100 becomes 64 here but 128 there.
  auto size = GLint(std::bit_floor(GLuint(std::min(width, max_texture_size()))));
  const auto pixels = glu::make_array<GLubyte>(size, pixel_size);
  if (!pixels) return GLU_OUT_OF_MEMORY;
  sample_nearest(static_cast<const GLubyte*>(data), width, pixels.get(), size, pixel_size);

  const unpack_override layout(glu::TIGHT_ROWS);
  // From size 4 this loads 4, 2 and 1; halving 1 then gives 0 and ends the loop.
  for (GLint level = 0; size > 0; ++level, size /= 2) {
    glTexImage1D(GL_TEXTURE_1D, level, components, size, 0, format, type, pixels.get());
    halve_in_place(pixels.get(), size, pixel_size);
  }
  return 0;
}

GLint gluBuild2DMipmaps(GLenum target, GLint components, GLint width, GLint height, GLenum format,
                        GLenum type, const void* data) {
  if (glu::between_begin_and_end()) return GL_INVALID_OPERATION;
  if (width < 1 || height < 1 || !data) return GLU_INVALID_VALUE;
  if (glu_pixel_size(format, type) == 0) return GLU_INVALID_ENUM;

  const int64_t limit = max_texture_size();
  const auto fitted = [&](GLint size) { return GLint(std::min(glu_nearest_pow2(size), limit)); };
  // The layout is read once, before any load overrides the state.
  mipmap_level image(format, {width, height, type, data, glu::unpack_state()});
  // For instance, 100 x 300 becomes 128 x 256 if the limit allows.
  GLint error = image.resize(fitted(width), fitted(height));
  // An error stops the chain, but levels already loaded stay in the texture.
  for (GLint level = 0; !error; ++level) {
    image.load(target, level, components);
    // Without this exit the loop would not end, as resizing 1 x 1 to itself succeeds.
    if (image.width() == 1 && image.height() == 1) break;
    // The shorter side waits at 1 while the other goes on: 2 x 8, 1 x 4, 1 x 2, 1 x 1.
    error = image.resize(std::max(image.width() / 2, 1), std::max(image.height() / 2, 1));
  }
  return error;
}
