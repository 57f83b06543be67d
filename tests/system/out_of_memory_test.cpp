// One scenario through all that allocates, run again for each of its allocations.
#include <GL/glu.h>

#include <algorithm>
#include <set>

#include "tests/support/allocation.h"
#include "tests/support/scene.h"

namespace {

using testing::AnyOf;
using testing::Each;

constexpr int kSide = 16;

// The errors of the present step, from glGetError, return values and callbacks.
std::multiset<GLenum> reports;

// Dropping GL_NO_ERROR lets callers pass in any result without looking at it first.
void report(GLenum code) {
  if (code != GL_NO_ERROR) reports.insert(code);
}

// The GLU objects below call this with their error code, so errors raised in the middle of a shape
// join those of glGetError.
const auto kReport = reinterpret_cast<GLUfuncptr>(report);

// A constructor's documented failure is null.
template <class Object>
Object* made(Object* object) {
  // The null is still passed on, so a caller must check before it uses the object.
  if (!object) report(GL_OUT_OF_MEMORY);
  return object;
}

const GLubyte* some_pixels() {
  // The 8000 bytes must cover the largest request below, a row of 1700 BGRA pixels, which takes
  // 6800.
  static const std::vector<GLubyte> pixels(4 * 2000, 0xA5);
  return pixels.data();
}

void use_every_plane() {
  for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND}) glEnable(test);
  // This factor reads the destination's alpha and GL_INCR reads the stored stencil value, so
  // drawing depends on those planes and does not merely write them.
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
  glStencilOp(GL_INCR, GL_INCR, GL_INCR);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT);
  for (const GLenum mode : {GL_POINTS, GL_LINE_LOOP, GL_TRIANGLES}) {
    // The second vertex has x = 2, outside the view volume, so the line loop and the triangle have
    // to be clipped.
    draw(mode, {{-0.9f, -0.9f, 0}, {2, -1, 0}, {0, 0.9f, 0}});
  }
  glAccum(GL_ACCUM, 1);
  glRasterPos2i(-1, -1);
  for (const GLenum format : {GL_BGRA, GL_DEPTH_COMPONENT, GL_STENCIL_INDEX}) {
    glDrawPixels(3, 3, format, GL_UNSIGNED_SHORT, some_pixels());
  }
  for (const GLfloat zoom : {1.f, 0.5f}) {
    glPixelZoom(zoom, zoom);
    // The row is far wider than the image, and still 850 pixels wide at a zoom of one half.
    glDrawPixels(1700, 1, GL_BGRA, GL_UNSIGNED_BYTE, some_pixels());
    for (const GLenum plane : {GL_COLOR, GL_DEPTH, GL_STENCIL}) glCopyPixels(0, 0, 8, 8, plane);
  }
}

void load_textures() {
  // Zero names the default texture. If no names are generated, the calls below still have a
  // texture to work on, and deleting zero is ignored.
  GLuint names[2] = {};
  glGenTextures(2, names);
  glBindTexture(GL_TEXTURE_1D, names[0]);
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, some_pixels());
  glCopyTexImage1D(GL_TEXTURE_1D, 1, GL_RGB, 0, 0, 2, 0);
  // This name was not generated; binding it creates the texture. It is not deleted below either,
  // so it is left to be freed with the contexts.
  glBindTexture(GL_TEXTURE_3D, 77);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, 2, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glColorTableEXT(GL_TEXTURE_3D, GL_RGBA, 4, GL_RGBA, GL_UNSIGNED_BYTE, some_pixels());
  glDeleteTextures(2, names);
}

void replace_texels() {
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 4, 4, 0);
  GLint width = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  // A width of 0 means that the image was not created. Updating part of it would then be
  // GL_INVALID_OPERATION, which a step does not accept.
  if (width == 0) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 2, 2, GL_RGB, GL_UNSIGNED_BYTE, some_pixels());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 2, 2);
}

void build_mipmaps() {
  // None of the sizes 5, 7 and 5 is a power of two, so GLU must first scale the image.
  report(gluBuild1DMipmaps(GL_TEXTURE_1D, 3, 5, GL_RGB, GL_UNSIGNED_BYTE, some_pixels()));
  report(gluBuild2DMipmaps(GL_TEXTURE_2D, 3, 7, 5, GL_RGB, GL_UNSIGNED_BYTE, some_pixels()));
  glEnable(GL_TEXTURE_2D);
  // Drawing with the texture enabled makes the library use the levels that were just built.
  glRecti(-1, -1, 0, 0);
  glDisable(GL_TEXTURE_2D);
}

// Longer than one block, and with every kind of instruction that owns memory.
void compile_and_call_a_list() {
  const GLfloat points[12] = {};
  glGenLists(3);
  glNewList(2, GL_COMPILE);
  // glGetError is carried out at once, even while a list is being compiled, and does not become
  // part of the list.
  report(glGetError());
  // With no list open, the calls below would run immediately and glEndList would be an error of
  // its own.
  if (get_int(GL_LIST_INDEX) == 0) return;
  for (int i = 0; i < 300; ++i) glNormal3i(0, 0, 1);
  glBitmap(8, 2, 0, 0, 1, 0, some_pixels());
  glDrawPixels(2, 2, GL_RGBA, GL_UNSIGNED_BYTE, some_pixels());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, some_pixels());
  glPolygonStipple(some_pixels());
  glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 4, points);
  glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 4, points);
  // Strides of 6 and 3 floats lay out 2 x 2 points of 3 floats, exactly the 12 in the array.
  glMap2f(GL_MAP2_VERTEX_3, 0, 1, 6, 2, 0, 1, 3, 2, points);
  glEndList();
  glCallList(2);
}

// The second pair of pushes is left for the context to free.
void push_attributes() {
  for (int i = 0; i < 2; ++i) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  }
  // A refused push leaves the stack empty, and popping it would report an underflow instead of
  // lost memory. The two stacks are checked apart, since either push can fail alone.
  if (get_int(GL_ATTRIB_STACK_DEPTH) > 0) glPopAttrib();
  if (get_int(GL_CLIENT_ATTRIB_STACK_DEPTH) > 0) glPopClientAttrib();
}

void draw_a_quadric() {
  GLUquadricObj* quadric = made(gluNewQuadric());
  if (quadric) gluSphere(quadric, 0.5, 5, 4);
  gluDeleteQuadric(quadric);
}

void tessellate_a_square_with_a_hole() {
  // Each corner serves as position and as the data handed to the vertex callback. The callback may
  // run as late as gluEndPolygon, so the corners must live until then.
  static GLdouble corners[8][3] = {{-1, -1},     {1, -1},     {1, 1},     {-1, 1},
                                   {-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}};
  void (*vertex)(void*) = [](void* corner) { glVertex3dv(static_cast<GLdouble*>(corner)); };
  GLUtriangulatorObj* tess = made(gluNewTess());
  if (!tess) return;
  gluTessCallback(tess, GLU_BEGIN, reinterpret_cast<GLUfuncptr>(glBegin));
  gluTessCallback(tess, GLU_VERTEX, reinterpret_cast<GLUfuncptr>(vertex));
  gluTessCallback(tess, GLU_END, glEnd);
  gluTessCallback(tess, GLU_ERROR, kReport);
  gluBeginPolygon(tess);
  for (int i = 0; i < 8; ++i) {
    // Corners 0 to 3 run counterclockwise around the square, and 4 to 7 run clockwise around the
    // hole.
    if (i == 4) gluNextContour(tess, GLU_INTERIOR);
    gluTessVertex(tess, corners[i], corners[i]);
  }
  gluEndPolygon(tess);
  gluDeleteTess(tess);
}

// The colours have knots of their own, so that the two maps must be brought to common ones.
void draw_nurbs(bool surface) {
  // A knot count is the number of control points plus the order: 4 + 3 = 7 for the points and 3 +
  // 2 = 5 for the colours.
  GLfloat knots[] = {0, 0, 0, 0.5, 1, 1, 1}, color_knots[] = {0, 0, 0.25, 1, 1};
  GLfloat points[4][4][3], colors[3][3][4] = {};
  for (int i = 0; i < 16; ++i) {
    // Fills a flat grid with steps of a quarter: i = 6 is row 1, column 2, at (0.25, 0.5, 0).
    std::copy_n(std::array{i / 4 * 0.25f, i % 4 * 0.25f, 0.f}.begin(), 3, points[i / 4][i % 4]);
  }
  GLUnurbsObj* nurbs = made(gluNewNurbsRenderer());
  if (!nurbs) return;
  gluNurbsCallback(nurbs, GLU_ERROR, kReport);
  gluNurbsProperty(nurbs, GLU_CULLING, GL_TRUE);
  if (surface) {
    gluBeginSurface(nurbs);
    // The stride of 12 is a row of 4 points with 3 floats here, and a row of 3 colours with 4
    // floats in the next call.
    gluNurbsSurface(nurbs, 7, knots, 7, knots, 12, 3, **points, 3, 3, GL_MAP2_VERTEX_3);
    gluNurbsSurface(nurbs, 5, color_knots, 5, color_knots, 12, 4, **colors, 2, 2, GL_MAP2_COLOR_4);
    gluEndSurface(nurbs);
  } else {
    gluBeginCurve(nurbs);
    gluNurbsCurve(nurbs, 7, knots, 3, **points, 3, GL_MAP1_VERTEX_3);
    gluNurbsCurve(nurbs, 5, color_knots, 4, **colors, 2, GL_MAP1_COLOR_4);
    gluEndCurve(nurbs);
  }
  gluDeleteNurbsRenderer(nurbs);
}

// Allocations from number `first` on fail, `failing` of them.
class Scenario {
 public:
  Scenario(long first, long failing) : first_(first), failing_(failing), watch_(first, failing) {}

  // Returns the number of allocations that were attempted.
  long run() {
    OSVelkContext context = nullptr, sharer = nullptr;
    step("first context", [&] { context = made(OSVelkCreateContext(GL_RGBA, nullptr)); });
    // If the first context failed, this passes null and asks for a context that shares with none,
    // so the scenario still goes on.
    step("sharing context", [&] { sharer = made(OSVelkCreateContext(GL_RGB, context)); });
    if (sharer) use(sharer);
    // The context that was shared from goes first, so what the two have in common must outlast it
    // until the sharer goes too.
    OSVelkDestroyContext(context);
    OSVelkDestroyContext(sharer);
    // Both contexts are gone, so a block that a failure path forgot shows here.
    EXPECT_EQ(watch_.live_blocks(), 0u);
    return watch_.attempts();
  }

 private:
  void use(OSVelkContext context) {
    // The image grows from 8 to 16 on a side, so planes of the first size no longer suffice.
    for (const int side : {kSide / 2, kSide}) {
      const bool has_planes = step("binding", [&] {
        // Binding must succeed even when memory for a plane is refused; the loss shows only as an
        // error.
        EXPECT_TRUE(OSVelkMakeCurrent(context, image_, GL_UNSIGNED_BYTE, side, side));
      });
      glViewport(0, 0, side, side);
      if (has_planes) {
        step("planes", use_every_plane);
      } else {
        // The loss has been reported. Clearing retries in silence, and copying is an error.
        use_every_plane();
        // Takes the error away, or the next step would report one without having been refused
        // memory.
        glGetError();
      }
    }
    step("textures", load_textures);
    step("texels", replace_texels);
    step("mipmaps", build_mipmaps);
    step("list", compile_and_call_a_list);
    step("attributes", push_attributes);
    step("quadric", draw_a_quadric);
    step("tessellation", tessellate_a_square_with_a_hole);
    step("curve", [] { draw_nurbs(false); });
    step("surface", [] { draw_nurbs(true); });
    step("last picture", [&] { expect_to_draw_still(); });
  }

  // A step reports that memory ran out if, and only if, it did; and it reports nothing else.
  // Returns whether it had all the memory that it asked for.
  bool step(const char* name, const std::function<void()>& action) {
    SCOPED_TRACE(name);
    reports.clear();
    const long before = watch_.attempts();
    action();
    // Without a current context there is nothing to ask, and creation failures are reported
    // through made instead.
    if (OSVelkGetCurrentContext()) report(glGetError());
    // Asks whether the attempts of this step overlap the failing range. With attempts 10 to 13 and
    // only number 12 failing, 12 < 13 holds. If number 14 fails instead, 14 < 14 does not. With
    // failing_ at 0 it never holds.
    const bool refused = std::max(before, first_) < std::min(watch_.attempts(), first_ + failing_);
    EXPECT_EQ(!reports.empty(), refused);
    EXPECT_THAT(reports, Each(AnyOf(GL_OUT_OF_MEMORY, GLU_OUT_OF_MEMORY)));
    return !refused;
  }

  void expect_to_draw_still() {
    // A plane may have been lost on the way, and these tests could then reject pixels of the
    // rectangle.
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND}) glDisable(test);
    glColor3ub(7, 7, 7);
    glRecti(-1, -1, 1, 1);
    // The three components are equal, so each byte of the RGB image must be 7.
    EXPECT_THAT(image_, Each(7));
  }

  long first_, failing_;
  AllocationWatch watch_;
  GLubyte image_[kSide * kSide * 3] = {};
};

void fail_at_every_allocation(long failing) {
  // A run in which nothing fails counts the allocations, and so sets the range for the loop.
  const long allocations = Scenario(0, 0).run();
  // If the count were near zero, the loop would pass having tried almost nothing.
  ASSERT_GT(allocations, 100);
  // Stops at the first allocation that breaks the scenario, as later ones would likely repeat the
  // same failures.
  for (long first = 0; first < allocations && !testing::Test::HasFailure(); ++first) {
    SCOPED_TRACE("allocation " + std::to_string(first));
    testing::internal::CaptureStderr();
    Scenario(first, failing).run();
    // Running out of memory must be reported through errors only, so printed text fails the test
    // too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST(OutOfMemory, AnyOneAllocationMayFail) { fail_at_every_allocation(1); }

TEST(OutOfMemory, AllAllocationsFromAnyOneOnMayFail) {
  fail_at_every_allocation(AllocationWatch::kAll);
}

}  // namespace
