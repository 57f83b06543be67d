// What the tests of pixel rectangles share.
#pragma once

#include <cstring>
#include <vector>

#include "tests/support/scene.h"

inline constexpr GLenum kBadEnum = 0x1234;

// What client memory holds where nothing was written.
inline constexpr GLubyte kUntouched = 0xEE;

// The values as they lie in memory.
template <class T>
Bytes bytes_of(const std::vector<T>& values) {
  const auto* first = reinterpret_cast<const GLubyte*>(values.data());
  return {first, first + values.size() * sizeof(T)};
}

// A copy at an odd address, with no byte to spare behind it.
class OddBytes {
 public:
  explicit OddBytes(const Bytes& bytes) : block_(bytes.size() + 1) {
    std::copy(bytes.begin(), bytes.end(), block_.begin() + 1);
  }
  GLubyte* data() { return block_.data() + 1; }
  Bytes bytes() const { return {block_.begin() + 1, block_.end()}; }

 private:
  Bytes block_;
};

inline void set_pixel_map(GLenum map, const Floats& entries) {
  glPixelMapfv(map, GLint(entries.size()), entries.data());
}

// Draws a picture in the colours of kColors at the raster position.
inline void draw_picture(const Picture& picture) {
  std::vector<Rgba> pixels;
  for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
    for (const char mark : *row) pixels.push_back(kColors.at(mark));
  }
  glDrawPixels(GLsizei(picture[0].size()), GLsizei(picture.size()), GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
}

// Lets every fragment write its depth.
inline void write_all_depths() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
}

// Fog that leaves depth 0 clear and turns depth 1 red.
inline void use_red_fog() {
  glMatrixMode(GL_PROJECTION);
  glFrustum(-1, 1, -1, 1, 1, 10);
  const GLfloat red[] = {1, 0, 0, 1};
  glFogfv(GL_FOG_COLOR, red);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 2);
  glFogf(GL_FOG_END, 5);
  glEnable(GL_FOG);
}

// All values of a plane, bottom row first.
inline std::vector<int> plane_of(const Scene& scene, int (Scene::*value)(int, int) const) {
  std::vector<int> values;
  for (int y = 0; y < scene.height(); ++y) {
    for (int x = 0; x < scene.width(); ++x) values.push_back((scene.*value)(x, y));
  }
  return values;
}
