// Once a context and its buffers exist, geometry is drawn without asking for memory.
#include "tests/support/allocation.h"

#include <cmath>
#include <numeric>

#include "tests/support/scene.h"

namespace {

// More than one batch, on a spiral that leaves the view volume.
class Spiral {
 public:
  Spiral() {
    for (int i = 0; i < kVertices; ++i) {
      // The last vertex has a radius of 1.3 * 499 / 500, about 1.297, and so a depth of about
      // -0.8.
      const float angle = 0.1f * float(i), radius = 1.3f * float(i) / kVertices;
      points_[i] = {radius * std::cos(angle), radius * std::sin(angle), 0.5f - radius};
    }
    std::iota(indices_.begin(), indices_.end(), 0);
    glVertexPointer(3, GL_FLOAT, 0, points_.data());
    glNormalPointer(GL_FLOAT, 0, points_.data());
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // A stride of 300 floats takes vertices 0, 100, 200 and 300 as the four control points.
    glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3 * 100, 4, points_[0].data());
    glEnable(GL_MAP1_VERTEX_3);
    for (GLenum mode = GL_POINTS; mode <= GL_POLYGON; ++mode) {
      // GL_POINTS is 0, which cannot name a list, so the names are shifted by one.
      glNewList(mode + 1, GL_COMPILE);
      draw_immediate(mode);
      glEndList();
    }
  }

  void draw_by_every_road(GLenum mode) const {
    draw_immediate(mode);
    glCallList(mode + 1);
    glDrawArrays(mode, 0, kVertices);
    glDrawElements(mode, kVertices, GL_UNSIGNED_INT, indices_.data());
    glBegin(mode);
    // Mixes array vertices 0, 50 and so on to 350 with curve points from 0 to 7/8 inside one
    // primitive.
    for (int i = 0; i < 8; ++i) glArrayElement(50 * i), glEvalCoord1f(float(i) / 8);
    glEnd();
  }

 private:
  static constexpr int kVertices = 500;

  void draw_immediate(GLenum mode) const {
    glBegin(mode);
    for (const auto& point : points_) glColor3f(1, point[0], 0), glVertex3fv(point.data());
    glEnd();
  }

  // The vertex and normal pointers refer to this storage, so the object must stay where it is
  // while arrays are drawn.
  std::array<std::array<GLfloat, 3>, kVertices> points_;
  std::array<GLuint, kVertices> indices_;
};

TEST(Allocation, DrawingGeometryAsksForNone) {
  Scene scene(16, 16);
  const Spiral spiral;
  // A single texel is complete even with the default mipmap filter, since 1 x 1 has no smaller
  // level.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhite);
  const GLdouble plane[] = {1, 1, 0, 1};
  glClipPlane(GL_CLIP_PLANE0, plane);
  glEnable(GL_LIGHT0);

  // Each adds to those before it, and is validated under the watch.
  const AllocationWatch watch;
  for (const GLenum capability : {GL_DEPTH_TEST, GL_LIGHTING, GL_COLOR_MATERIAL, GL_CLIP_PLANE0,
                                  GL_CULL_FACE, GL_FOG, GL_BLEND, GL_STENCIL_TEST, GL_LINE_STIPPLE,
                                  GL_TEXTURE_2D, GL_LINE_SMOOTH, GL_POINT_SMOOTH}) {
    glEnable(capability);
    for (GLenum mode = GL_POINTS; mode <= GL_POLYGON; ++mode) spiral.draw_by_every_road(mode);
    // The count runs on from the start of the watch, so the test stops at the first capability
    // that allocates.
    ASSERT_EQ(watch.attempts(), 0) << "after enabling 0x" << std::hex << capability;
  }
  EXPECT_GL_ERROR(GL_NO_ERROR);
  EXPECT_NE(scene.pixel(8, 8), kClear);
}

}  // namespace
