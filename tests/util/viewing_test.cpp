/*
 * Checks matrix building, point mapping in both directions, and name lookups. The matrix cases run
 * in a scene, because those calls multiply the current matrix, which is then read back from the
 * context. The mapping cases pass matrices and viewport as arguments and share one helper, which
 * prefills the output so that a refusal can be told from a result. Matrices are written column by
 * column, as OpenGL stores them.
 */
#include <GL/glu.h>

#include <array>

#include "tests/support/scene.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using Matrix = std::array<GLdouble, 16>;
using Vector = std::array<GLdouble, 3>;

constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// A right-angled view from 1 to 3.
constexpr Matrix kFrustum = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0};
// Takes (x, y, z) to (1 - y, x, z - 2). Its zero corner needs a pivot.
constexpr Matrix kTurned = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 0, -2, 1};
constexpr GLint kViewport[4] = {10, 20, 200, 100};

TEST(Viewing, MultipliesTheCurrentMatrix) {
  // In the pick case the scales are 200 / 4 = 50 and 100 / 5 = 20, and the shifts (200 - 2 * (60 -
  // 10)) / 4 = 25 and (100 - 2 * (95 - 20)) / 5 = -10. Degenerate views expect zeros, not NaN.
  const struct {
    const char* name;
    std::function<void()> call;
    std::vector<GLfloat> columns;
  } cases[] = {
      {"looking along -x, with a slanted up vector",
       [] { gluLookAt(5, 2, 3, 1, 2, 3, 7, 0, 2); },
       {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, -3, -5, 1}},
      {"up along the line of sight",
       [] { gluLookAt(0, 0, 4, 0, 0, 0, 0, 0, 1); },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, -4, 1}},
      {"eye at the centre",
       [] { gluLookAt(1, 1, 1, 1, 1, 1, 0, 1, 0); },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"ortho",
       [] { gluOrtho2D(0, 4, 2, 10); },
       {.5, 0, 0, 0, 0, .25, 0, 0, 0, 0, -1, 0, -1, -1.5, 0, 1}},
      {"perspective",
       [] { gluPerspective(90, 2, 1, 3); },
       {.5, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0}},
      {"pick",
       [] { gluPickMatrix(60, 95, 4, 5, kViewport); },
       {50, 0, 0, 0, 0, 20, 0, 0, 0, 0, 1, 0, 25, -10, 0, 1}},
  };
  Scene scene(1, 1);
  for (const auto& c : cases) {
    // Starting from the identity leaves the call's own matrix as the product.
    glLoadIdentity();
    c.call();
    EXPECT_THAT(get_floats(GL_MODELVIEW_MATRIX), Pointwise(FloatNear(1e-6f), c.columns)) << c.name;
  }
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

// No expected result may equal this value, as map_point takes it to mean that nothing was written.
constexpr Vector kUntouched = {7, 7, 7};

Vector map_point(decltype(gluProject) map, Vector p, const Matrix& model, const Matrix& proj,
                 const GLint* viewport = kViewport) {
  Vector out = kUntouched;
  const GLint result =
      map(p[0], p[1], p[2], model.data(), proj.data(), viewport, &out[0], &out[1], &out[2]);
  // The return value must agree with the output: GL_FALSE exactly when all three coordinates still
  // hold 7.
  EXPECT_EQ(result, out == kUntouched ? GL_FALSE : GL_TRUE);
  return out;
}

// Eye (1, -1, -2), clip (1, -1, 1, 2).
TEST(Projection, MapsBetweenObjectAndWindow) {
  // Dividing the clip point by w = 2 gives (0.5, -0.5, 0.5). The window point is then 10 + 200 *
  // 1.5 / 2 = 160, 20 + 100 * 0.5 / 2 = 45 and 1.5 / 2 = 0.75.
  EXPECT_THAT(map_point(gluProject, {-1, 0, 0}, kTurned, kFrustum), ElementsAre(160, 45, 0.75));
  EXPECT_THAT(map_point(gluUnProject, {160, 45, 0.75}, kTurned, kFrustum),
              Pointwise(DoubleNear(1e-12), Vector{-1, 0, 0}));
}

TEST(Projection, UndoesItselfThroughAFullMatrix) {
  // The bottom row is (7, 2, 1, -4), so w varies with the point and no affine shortcut would pass.
  const Matrix full = {1, 5, -2, 7, 3, -1, 4, 2, -6, 2, 9, 1, 2, 8, 3, -4};
  const Vector point = {0.3, -1.7, 2.9};
  EXPECT_THAT(map_point(gluUnProject, map_point(gluProject, point, full, kFrustum), full, kFrustum),
              Pointwise(DoubleNear(1e-10), point));
}

TEST(Projection, WritesNothingForAPointWithoutImage) {
  // Here w is -z = 0, so there is nothing to divide by.
  EXPECT_EQ(map_point(gluProject, {0, 0, 0}, kIdentity, kFrustum), kUntouched);
  // Depth 1.5 is 2 in normalised coordinates, and the inverse of kFrustum takes that to z = -1, w
  // = 0.
  EXPECT_EQ(map_point(gluUnProject, {0, 0, 1.5}, kIdentity, kFrustum), kUntouched) << "at infinity";
  for (int axis = 0; axis < 4; ++axis) {
    Matrix singular = kIdentity;
    // Index 5 * axis walks the diagonal, so each column in turn lacks a pivot.
    singular[5 * axis] = 0;
    EXPECT_EQ(map_point(gluUnProject, {1, 2, 0}, singular, kIdentity), kUntouched);
  }
  // A viewport without width or height cannot be divided out.
  for (auto empty : {std::array{0, 0, 0, 9}, std::array{0, 0, 9, 0}}) {
    EXPECT_EQ(map_point(gluUnProject, {1, 2, 0}, kIdentity, kIdentity, empty.data()), kUntouched);
  }
}

const char* text(const GLubyte* bytes) { return reinterpret_cast<const char*>(bytes); }

TEST(Strings, AnswerKnownNamesAndNoOthers) {
  EXPECT_STREQ(text(gluErrorString(0)), "no error");
  EXPECT_STREQ(text(gluErrorString(1285)), "out of memory");
  EXPECT_STREQ(text(gluErrorString(100903)), "incompatible GL version");
  EXPECT_STREQ(text(gluErrorString(100159)), "not coplanar contours");
  EXPECT_STREQ(text(gluErrorString(100287)), "duplicate point on pwlcurve");
  // 1286, 100160, 100288 and 100904 each come right after a code answered above, which catches a
  // lookup that runs one too far.
  for (GLenum code : {1286, 100103, 100150, 100160, 100250, 100288, 100904}) {
    EXPECT_EQ(gluErrorString(code), nullptr) << code;
  }

  EXPECT_STREQ(text(gluGetString(GLU_VERSION)), "1.1 Velk 3.0");
  EXPECT_STREQ(text(gluGetString(GLU_EXTENSIONS)), "");
  EXPECT_EQ(gluGetString(GL_VERSION), nullptr);
}

}  // namespace
