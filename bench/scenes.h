// What the benchmarks draw.
#pragma once

#include <GL/gl.h>
#include <GL/osvelk.h>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kWidth = 1024, kHeight = 768;
inline constexpr int kPixels = kWidth * kHeight;
inline constexpr int kTextureSize = 256;

// The quad recedes from the first distance at the bottom of the frame to the second at the top.
inline constexpr float kQuadNear = 1, kQuadFar = 3;

using Pixels = std::vector<uint32_t>;

// An off-screen frame, current for as long as it lives, with use_perspective() applied.
class Frame {
 public:
  Frame();
  ~Frame() { OSVelkDestroyContext(context_); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

 private:
  Pixels image_;
  OSVelkContext context_;
};

void use_perspective();

// Seeded noise in all four channels, so that no path can take a short cut.
Pixels noise(int count);

// One translucent, four-coloured quad that just fills the frame. The texture repeats `repeats`
// times per unit of eye space.
void draw_quad(float repeats = 1);

// Binds and enables a repeating RGBA texture with all its mipmaps.
void use_texture(GLenum min_filter, GLenum mag_filter);

// Strips of triangles of about 7 pixels on a wavy surface.
class Mesh {
 public:
  explicit Mesh(int triangles);

  // Smooth shading, the depth test and one directional light.
  static void use_state();

  int vertices() const { return int(positions_.size()); }
  int triangles() const { return vertices() / kStripVertices * (kStripVertices - 2); }
  void draw_immediate(GLenum mode = GL_TRIANGLE_STRIP) const;
  void draw_arrays() const;

 private:
  static constexpr int kStripVertices = 502;
  std::vector<std::array<GLfloat, 3>> positions_, normals_;
};
