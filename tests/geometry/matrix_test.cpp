/*
 * Checks the matrix stacks, clip planes, exported point kernels and viewport by issuing GL calls
 * and reading back what they did. Results return through glGet, through feedback by way of
 * reported() and reported_point(), through driver hooks set on CC, or as pixels of the Scene. A
 * Scene is set up before the first GL call, and its size becomes the initial viewport. Matrices
 * are column-major, so elements 12 to 14 hold the translation.
 */
#include "geometry/matrix_kernels.h"
#include "tests/geometry/reported.h"

namespace {

using testing::ElementsAre;

const Floats kIdentity(IDENTITY_MATRIX.begin(), IDENTITY_MATRIX.end());

TEST(Matrices, CommandsBuildTheirMatrixAndMultiplyOnTheRight) {
  // For glFrustum(-1, 3, -2, 6, 2, 4) element 0 is 2*2/(3+1) = 1, element 10 is -(4+2)/(4-2) = -3
  // and element 14 is -2*4*2/(4-2) = -8. Axes of length 1e-30 and 1e30 have squares outside the
  // float range, yet must act as plain z. A zero axis leaves the matrix alone. In the last row the
  // scale comes first and so stretches the translation too, from (1, 1, 1) to (2, 3, 4).
  const struct {
    std::function<void()> commands;
    Floats expected;
  } cases[] = {
      {[] { glFrustum(-1, 3, -2, 6, 2, 4); },
       {1, 0, 0, 0, 0, 0.5, 0, 0, 0.5, 0.5, -3, -1, 0, 0, -8, 0}},
      {[] { glOrtho(-1, 3, -2, 6, 2, 4); },
       {0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, -1, 0, -0.5, -0.5, -3, 1}},
      {[] { glRotatef(120, 2, 2, 2); }, {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
      {[] { glRotatef(90, 0, 0, 1e-30f); }, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {[] { glRotatef(90, 0, 0, 1e30f); }, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {[] { glRotatef(30, 0, 0, 0); }, kIdentity},
      {[] { glScalef(2, 3, 4), glTranslatef(1, 1, 1), glRotatef(90, 0, 0, 1); },
       {0, 3, 0, 0, -2, 0, 0, 0, 0, 0, 4, 0, 2, 3, 4, 1}},
  };
  Scene scene(4, 4);
  for (const auto& [commands, expected] : cases) {
    glLoadIdentity();
    commands();
    EXPECT_THAT(get_floats(GL_MODELVIEW_MATRIX), floats_near(expected));
  }
}

TEST(Matrices, EachStackTakesOnePushLessThanItsDepth) {
  const struct {
    GLenum mode, matrix;
    int pushes;
  } stacks[] = {{GL_MODELVIEW, GL_MODELVIEW_MATRIX, 31},
                {GL_PROJECTION, GL_PROJECTION_MATRIX, 31},
                {GL_TEXTURE, GL_TEXTURE_MATRIX, 9}};
  Scene scene(4, 4);
  for (const auto& [mode, matrix, pushes] : stacks) {
    glMatrixMode(mode);
    // Translating after each push gives level n an x translation of n, which identifies the level
    // that a pop uncovers.
    for (int i = 0; i < pushes; ++i) glPushMatrix(), glTranslatef(1, 0, 0);
    expect_refused({{GL_STACK_OVERFLOW, "glPushMatrix", glPushMatrix}});
    // The refused push must not have moved the stack: after 31 pushes the first pop has to uncover
    // 30 and the last one 0.
    for (int i = pushes - 1; i >= 0; --i) {
      glPopMatrix();
      EXPECT_EQ(get_floats(matrix)[12], i);
    }
    expect_refused({{GL_STACK_UNDERFLOW, "glPopMatrix", glPopMatrix}});
  }
}

// Each matrix, and each that differs from it in one element, must move a point as the full product
// does: a form that is recognised too readily drops that element.
TEST(Matrices, EveryFormTransformsLikeTheFullProduct) {
  const std::vector<Floats> forms = {
      kIdentity,
      {0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 1, 0, 0.125, 0.25, 0, 1},
      {0.5, 0.25, 0, 0, -0.25, 0.5, 0, 0, 0, 0, 1, 0, 0.125, 0.25, 0, 1},
      {0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 0.5, 0, 0.125, 0.25, 0.125, 1},
      {0.5, 0, 0, 0, 0, 0.25, 0, 0, 0.125, 0.25, 0.5, -1, 0, 0, 0.125, 0}};
  Scene scene(2, 2);
  for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) {
    glMatrixMode(mode);
    for (const Floats& form : forms) {
      // -1 stands for the unchanged form.
      for (int changed = -1; changed < 16; ++changed) {
        for (GLfloat w : {1.0f, 1.25f}) {
          SCOPED_TRACE(testing::PrintToString(std::tuple(mode, form, changed, w)));
          Floats m = form;
          if (changed >= 0) m[changed] += 0.0625f;
          glLoadMatrixf(m.data());
          const GLfloat in[4] = {0.25f, 0.125f, -0.5f, w};
          GLfloat out[4] = {};
          // Element i belongs to row i % 4 and column i / 4.
          for (int i = 0; i < 16; ++i) out[i % 4] += m[i] * in[i / 4];

          const ReportedVertex v = reported([&] {
                                     glBegin(GL_POINTS);
                                     glTexCoord4fv(in);
                                     w == 1 ? glVertex3fv(in) : glVertex4fv(in);
                                     glEnd();
                                   }).at(0)[0];
          // The 2x2 viewport maps x to x/w + 1 and depth to (z/w + 1) / 2, which is undone here.
          // Feedback has already divided the texture coordinates by q, so both kinds compare with
          // the same quotients.
          EXPECT_THAT(
              (mode == GL_TEXTURE ? v.texcoord : Floats{v.x - 1, v.y - 1, 2 * v.z - 1, v.w}),
              floats_near({out[0] / out[3], out[1] / out[3], out[2] / out[3], out[3]}));
        }
      }
    }
    // Otherwise the last form would stay on this stack and distort the points of the next mode.
    glLoadIdentity();
  }
}

TEST(Matrices, PlanesGoThroughTheInverseAndASingularMatrixHasTheIdentityForIt) {
  Scene scene(4, 4);
  // The matrix is applied when glClipPlane is called, so the plane has to be set again after each
  // matrix change.
  const auto stored = [] {
    enable_clip_plane(5, {1, 2, 3, 4});
    GLdouble plane[4];
    glGetClipPlane(GL_CLIP_PLANE5, plane);
    return Floats(plane, plane + 4);
  };
  // The zeros on the diagonal force row swaps. (1, 2, 3, 4) is the expected plane times this
  // matrix.
  const GLfloat m[16] = {0, 2, 1, 0, 1, 0, 1, 2, 1, 0, 0, 2, 2, 1, 1, 0};
  glLoadMatrixf(m);
  EXPECT_THAT(stored(), floats_near({2, 1, -1, 0.5}));
  // A zero y scale clears the second column, so there is no inverse; with the identity in its
  // place the plane comes back exactly as given.
  glScalef(1, 0, 1);
  EXPECT_THAT(stored(), ElementsAre(1, 2, 3, 4));
}

TEST(Matrices, LoadingTheIdentityOnOneUnitKeepsTheOthersChange) {
  Scene scene(4, 4);
  glMatrixMode(GL_TEXTURE);
  glTranslatef(0.5, 0, 0);
  glSelectTextureTransformEXT(GL_TEXTURE1_EXT);
  glLoadIdentity();
  glSelectTextureTransformEXT(GL_TEXTURE0_EXT);
  EXPECT_THAT(reported_point().texcoord, ElementsAre(0.5, 0, 0, 1));
}

TEST(Matrices, TheDriverLearnsTheNearAndFarPlanes) {
  static Floats planes;
  Scene scene(4, 4);
  CC->Driver.NearFar = [](gl_context*, GLfloat z_near, GLfloat z_far) { planes = {z_near, z_far}; };
  glMatrixMode(GL_PROJECTION);
  glFrustum(-1, 1, -1, 1, 2, 4);
  const Floats frustum = get_floats(GL_PROJECTION_MATRIX);
  // With two pushes, the level that the pop returns to got its planes from a push and not from
  // glFrustum itself, so a push must carry them along.
  glPushMatrix();
  glPushMatrix();
  glOrtho(-1, 1, -1, 1, 5, 6);
  EXPECT_THAT(planes, ElementsAre(5, 6));
  glPopMatrix();
  EXPECT_THAT(planes, ElementsAre(2, 4));
  // Cleared so that the next check cannot pass on what the pop reported.
  planes.clear();
  // Here the planes must come out of the matrix: elements 10 and 14 are -3 and -8, giving
  // -8/(-3-1) = 2 and -8/(-3+1) = 4.
  glLoadMatrixf(frustum.data());
  EXPECT_THAT(planes, ElementsAre(2, 4));
}

TEST(Matrices, ExportedKernelsTransformClientPoints) {
  Scene scene(4, 4);
  glTranslatef(10, 20, 30);
  glScalef(2, 2, 2);
  draw(GL_POINTS, {});  // has the matrix analysed
  const GLfloat* m = CC->ModelViewMatrix.data();
  // The fourth number tells the kernels apart. Those for three coordinates take w as 1, so x = 5
  // becomes 5*2 + 10 = 20; those for four multiply the translation by w = 2 and get 5*2 + 10*2 =
  // 30.
  const GLfloat in[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 2}};
  const GLfloat packed[2][3] = {{1, 2, 3}, {5, 6, 7}};
  GLfloat out[2][4];

  gl_transform_points3(CC, 2, sizeof in[0], in[0], out);
  EXPECT_THAT(out[1], ElementsAre(20, 32, 44, 1));
  gl_transform_points4(CC, 2, sizeof in[0], in[0], out);
  EXPECT_THAT(out[1], ElementsAre(30, 52, 74, 2));
  gl_xform_points_3fv(2, out, m, packed);
  EXPECT_THAT(out[1], ElementsAre(20, 32, 44, 1));
  gl_xform_points_4fv(2, out, m, in);
  EXPECT_THAT(out[1], ElementsAre(30, 52, 74, 2));
}

TEST(Viewport, SizesAndDepthsAreLimitedAndThenMapTheViewVolume) {
  Scene scene(4, 4);
  glViewport(0, 0, 0, 0);
  EXPECT_THAT(get_ints(GL_VIEWPORT), ElementsAre(0, 0, 1, 1));
  glViewport(5, -5, 4000, 4000);
  EXPECT_THAT(get_ints(GL_VIEWPORT), ElementsAre(5, -5, 1600, 1200));
  glDepthRange(2, kNaN);
  EXPECT_THAT(get_floats(GL_DEPTH_RANGE), ElementsAre(1, 0));
  // x is 5 + 1600*0.75 = 1205 and y is -5 + 1200*0.25 = 295. The depth range runs from 1 down to
  // 0, so three quarters of the way gives 0.25.
  const ReportedVertex v = reported_point(0.5, -0.5, 0.5);
  EXPECT_THAT((Floats{v.x, v.y, v.z}), floats_near({1205, 295, 0.25}));
}

TEST(Viewport, OneFarFromTheWindowDrawsNothingButStillFeedsBack) {
  Scene scene(4, 4);
  for (GLint x : {2000000, 1 << 21, INT32_MAX, INT32_MIN}) {
    glViewport(x, 0, 4, 4);
    EXPECT_EQ(get_ints(GL_VIEWPORT)[0], x);
    glRectf(-1, -1, 1, 1);
    draw(GL_LINE_LOOP, {{-1, 0, 0}, {1, 0, 0}});
    EXPECT_FLOAT_EQ(reported_point(-1, 0).x, GLfloat(x));
  }
  EXPECT_THAT(scene.picture(), testing::Each("...."));

  // A wide point still reaches in from a viewport just beside the window.
  glViewport(-5, 0, 4, 4);
  glPointSize(7);
  // The centre lies at x = -5 + 4*0.875 = -1.5, and half the point size, 3.5, carries it to x = 2
  // inside the window.
  draw(GL_POINTS, {{0.75, 0, 0}});
  EXPECT_EQ(scene.pixel(0, 2), kWhite);
}

TEST(Matrices, BadCallsChangeNothing) {
  Scene scene(4, 4);
  expect_refused({
      {GL_INVALID_ENUM, "glMatrixMode", [] { glMatrixMode(GL_COLOR); }},
      {GL_INVALID_VALUE, "glFrustum(near or far)", [] { glFrustum(-1, 1, -1, 1, 0, 1); }},
      {GL_INVALID_VALUE, "glFrustum(near or far)", [] { glFrustum(-1, 1, -1, 1, 1, kNaN); }},
      {GL_INVALID_VALUE, "glViewport", [] { glViewport(1, 1, 1, -1); }},
  });
  // A negative viewport size is reported as GL_INVALID_VALUE even here, so the size is tested
  // before the begin/end state. glRotatef and glOrtho report under the name glMultMatrix.
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glMatrixMode", [] { glMatrixMode(GL_TEXTURE); }},
      {GL_INVALID_OPERATION, "glPushMatrix", glPushMatrix},
      {GL_INVALID_OPERATION, "glPopMatrix", glPopMatrix},
      {GL_INVALID_OPERATION, "glLoadIdentity", glLoadIdentity},
      {GL_INVALID_OPERATION, "glLoadMatrix", [] { glLoadMatrixf(Floats(16).data()); }},
      {GL_INVALID_OPERATION, "glMultMatrix", [] { glRotatef(90, 1, 0, 0); }},
      {GL_INVALID_OPERATION, "glMultMatrix", [] { glOrtho(0, 1, 0, 1, 0, 1); }},
      {GL_INVALID_OPERATION, "glScale", [] { glScalef(2, 2, 2); }},
      {GL_INVALID_OPERATION, "glTranslate", [] { glTranslatef(2, 2, 2); }},
      {GL_INVALID_OPERATION, "glViewport", [] { glViewport(1, 1, 1, 1); }},
      {GL_INVALID_VALUE, "glViewport", [] { glViewport(1, 1, -1, 1); }},
      {GL_INVALID_OPERATION, "glDepthRange", [] { glDepthRange(1, 0); }},
  });
  EXPECT_EQ(get_floats(GL_MODELVIEW_MATRIX), kIdentity);
  EXPECT_THAT(get_ints(GL_VIEWPORT), ElementsAre(0, 0, 4, 4));
}

}  // namespace
