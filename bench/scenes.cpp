/*
 * Makes what the benchmarks draw: a frame in memory, noise, a quad, a texture and a lit mesh. Quad
 * and mesh are laid out for the projection of use_perspective, which a Frame sets as it makes its
 * context current. Apart from noise and the building of a mesh, the functions need a current
 * context. Nothing varies between runs, because the noise has a fixed seed.
 */
#include "scenes.h"

#include <cmath>
#include <random>

Frame::Frame() : image_(kPixels), context_(OSVelkCreateContext(GL_RGBA, nullptr)) {
  // GL draws straight into the vector's memory, which must therefore stay in place while the
  // context is current.
  OSVelkMakeCurrent(context_, image_.data(), GL_UNSIGNED_BYTE, kWidth, kHeight);
  use_perspective();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// A right angle across and up: the frame's edges lie at x = +-z and y = +-z.
void use_perspective() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.5, 0.5, -0.5, 0.5, 0.5, 10);
  // Left on the modelview matrix, where the translation and rotation of Mesh::use_state belong.
  glMatrixMode(GL_MODELVIEW);
}

Pixels noise(int count) {
  std::mt19937 random(1);
  Pixels pixels(count);
  for (uint32_t& pixel : pixels) pixel = random();
  return pixels;
}

void draw_quad(float repeats) {
  const auto corner = [&](float side, float up, float distance, std::array<GLfloat, 4> color) {
    glColor4fv(color.data());
    glTexCoord2f(side * distance * repeats, (distance - kQuadNear) * repeats);
    // Scaling by the distance cancels the perspective, so every corner lands in a corner of the
    // frame: at distance 4, x = 4 projects to 1.
    glVertex3f(side * distance, up * distance, -distance);
  };
  glBegin(GL_QUADS);
  corner(-1, -1, kQuadNear, {1, 0.2f, 0.1f, 0.3f});
  corner(1, -1, kQuadNear, {0.1f, 1, 0.3f, 0.5f});
  corner(1, 1, kQuadFar, {0.2f, 0.3f, 1, 0.8f});
  corner(-1, 1, kQuadFar, {0.9f, 0.8f, 0.2f, 0.6f});
  glEnd();
}

void use_texture(GLenum min_filter, GLenum mag_filter) {
  const Pixels texels = noise(kTextureSize * kTextureSize);
  // Goes down to size 1, since a mipmapping filter needs the full chain of levels. Each level
  // takes its texels from the start of the same noise.
  for (int level = 0, size = kTextureSize; size > 0; ++level, size /= 2) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(min_filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(mag_filter));
  glEnable(GL_TEXTURE_2D);
}

Mesh::Mesh(int triangles) {
  // A cell of this side is two triangles of 7 pixels.
  constexpr float kCell = 3.74f;
  constexpr int kStripsPerLayer = 200;
  // A strip has two triangles fewer than vertices. The division rounds down, so a remainder is not
  // drawn.
  for (int strip = 0; strip < triangles / (kStripVertices - 2); ++strip) {
    // A large mesh covers the frame in layers, each nearer than the last, so all fragments pass.
    const int layer = strip / kStripsPerLayer;
    for (int i = 0; i < kStripVertices; ++i) {
      // Zigzags between two rows: vertices 4 and 5 share column 2, the second one row higher.
      const int column = i / 2, row = strip % kStripsPerLayer + i % 2;
      const float x = (10 + float(column) * kCell) * 2 / kWidth - 1;
      const float y = (10 + float(row) * kCell) * 2 / kHeight - 1;
      // The ripple is at most 0.1 either way and layers lie 0.3 apart, so they never cross: the
      // first spans 5.9 to 6.1, the next 5.6 to 5.8.
      const float distance = 6 - 0.3f * float(layer) + 0.1f * std::sin(9 * x) * std::cos(7 * y);
      const float nx = 0.6f * std::cos(9 * x), ny = 0.6f * std::sin(7 * y);
      positions_.push_back({x * distance, y * distance, 5 - distance});
      // The squares of nx and ny sum to at most 0.72, so the root is real and the normal has
      // length 1.
      normals_.push_back({nx, ny, std::sqrt(1 - nx * nx - ny * ny)});
    }
  }
}

// The light is placed before the matrix changes, so the mesh's own transformation does not turn
// it; its w of 0 makes it a direction. The translation undoes the 5 in the mesh's depths. Both
// matrix calls multiply, so a second call would move the mesh further away.
void Mesh::use_state() {
  const GLfloat toward_light[] = {0.3f, 0.4f, 1, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, toward_light);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glTranslatef(0, 0, -5);
  glRotatef(0.1f, 1, 1, 1);
}

void Mesh::draw_immediate(GLenum mode) const {
  // Each strip has its own begin and end, so no triangle or line joins two strips.
  for (int first = 0; first < vertices(); first += kStripVertices) {
    const auto* normal = &normals_[first];
    const auto* position = &positions_[first];
    glBegin(mode);
    for (int i = 0; i < kStripVertices; ++i) {
      glNormal3f(normal[i][0], normal[i][1], normal[i][2]);
      glVertex3f(position[i][0], position[i][1], position[i][2]);
    }
    glEnd();
  }
}

void Mesh::draw_arrays() const {
  // GL keeps only the addresses, so the mesh must outlive the draws that use them.
  glVertexPointer(3, GL_FLOAT, 0, positions_.data());
  glNormalPointer(GL_FLOAT, 0, normals_.data());
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  for (int first = 0; first < vertices(); first += kStripVertices) {
    glDrawArrays(GL_TRIANGLE_STRIP, first, kStripVertices);
  }
}
