/*
 * Checks texture state as the application sets and reads it, what reaches the driver's hooks, and
 * the coordinates that gl_texgen makes from that state. Setters clamp or saturate odd values, or
 * refuse them with an error; the queries show what was kept. Environment and coordinate generation
 * belong to separately selected units, so the selection made before a call decides which state it
 * touches. The last tests list refused calls with the error and the message expected of each.
 */
#include "image/texture/texgen.h"
#include "tests/image/texture/fixture.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;
using TextureState = TextureTest;

TEST_F(TextureState, ColorsAreClampedAndQueriedInBothForms) {
  const GLfloat env[] = {-0.5f, 0.25f, 1.5f, kNaN}, border[] = {1, 0.5f, kNaN, 1e10f};
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, env);
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);

  GLfloat floats[4];
  GLint ints[4];
  glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, floats);
  EXPECT_THAT(floats, ElementsAre(0, 0.25f, 1, 0));
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, ints);
  // Integer queries stretch 0 to 1 over 0 to INT32_MAX and truncate: 0.25 gives 536870911. NaN was
  // stored as 0.
  EXPECT_THAT(ints, ElementsAre(0, 536870911, INT32_MAX, 0));
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, floats);
  // The border colour is kept in bytes, so 0.5 comes back as 127/255, while the environment colour
  // above kept its exact 0.25.
  EXPECT_THAT(floats, ElementsAre(1, FloatEq(127 / 255.0f), 0, 1));
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, ints);
  EXPECT_THAT(ints, ElementsAre(INT32_MAX, testing::_, 0, INT32_MAX));
}

TEST_F(TextureState, ParametersReadBackAsSaturatedIntegers) {
  // Each parameter appears once, so its initial value is still untouched when its row reads it.
  // Reading as an integer drops the fraction of 2.7, and turns 3e9 and 1e30 into INT32_MAX.
  const struct {
    GLenum pname;
    GLint initial;
    GLfloat given;
    GLint read;
  } cases[] = {
      {GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR, GL_LINEAR},
      {GL_TEXTURE_MAG_FILTER, GL_LINEAR, GL_NEAREST, GL_NEAREST},
      {GL_TEXTURE_WRAP_S, GL_REPEAT, GL_CLAMP, GL_CLAMP},
      {GL_TEXTURE_WRAP_T, GL_REPEAT, GL_CLAMP_TO_EDGE_SGIS, GL_CLAMP_TO_EDGE_SGIS},
      {GL_TEXTURE_WRAP_R, GL_REPEAT, GL_CLAMP, GL_CLAMP},
      {GL_TEXTURE_MIN_LOD, -1000, kNaN, 0},
      {GL_TEXTURE_MAX_LOD, 1000, 1e30f, INT32_MAX},
      {GL_TEXTURE_BASE_LEVEL, 0, 3e9f, INT32_MAX},
      {GL_TEXTURE_MAX_LEVEL, 1000, 2.7f, 2},
  };
  for (const auto& row : cases) {
    GLint value;
    glGetTexParameteriv(GL_TEXTURE_3D, row.pname, &value);
    EXPECT_EQ(value, row.initial) << std::hex << row.pname;
    glTexParameterf(GL_TEXTURE_3D, row.pname, row.given);
    glGetTexParameteriv(GL_TEXTURE_3D, row.pname, &value);
    EXPECT_EQ(value, row.read) << std::hex << row.pname;
  }
}

TEST_F(TextureState, SelectorsAddressUnitAndTransformUnitApart) {
  // Reads one value that follows the selected texture unit and one that follows the selected
  // transform unit.
  const auto env_and_gen_mode = [] {
    GLint env, gen;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &gen);
    return std::pair(env, gen);
  };
  // The SGIS call selects unit 1 for both kinds of state, so the next two settings both land
  // there.
  glSelectTextureSGIS(GL_TEXTURE1_SGIS);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  // The EXT call moves only the texture unit: the environment is now that of unit 0, but
  // generation is still that of unit 1.
  glSelectTextureEXT(GL_TEXTURE0_EXT);
  EXPECT_EQ(env_and_gen_mode(), std::pair(GL_REPLACE, GL_SPHERE_MAP));
  glSelectTextureEXT(GL_TEXTURE1_EXT);
  // Now the reverse: unit 1 answers with its decal mode, and transform unit 0 with its initial
  // eye-linear mode.
  glSelectTextureTransformEXT(GL_TEXTURE0_EXT);
  EXPECT_EQ(env_and_gen_mode(), std::pair(GL_DECAL, GL_EYE_LINEAR));

  GLint set;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COORD_SET_EXT, &set);
  EXPECT_EQ(set, GL_TEXTURE1_EXT);
  glSelectTextureCoordSetEXT(GL_TEXTURE1_SGIS);
  EXPECT_EQ(get_int(GL_SELECTED_TEXTURE_COORD_SET_EXT), 1);
}

TEST_F(TextureState, TheDriverHearsOfChangesButNotOfRepeats) {
  // The hooks are plain function pointers, so their lambdas cannot capture, and the log has to be
  // static. Being static, it outlives a run and is cleared first.
  static std::string heard;
  heard.clear();
  gl_driver_table& driver = CC->Driver;
  driver.TexEnv = [](auto...) { heard += "env "; };
  driver.TexParameter = [](auto...) { heard += "parameter "; };
  driver.BindTexture = [](auto...) { heard += "bind "; };
  driver.DeleteTexture = [](auto...) { heard += "delete "; };
  driver.TexImage = [](auto...) { heard += "image "; };
  driver.ColorTable = [](auto...) { heard += "table "; };

  const GLuint name = 1;
  const GLubyte texel[4] = {};
  // The second round sets the same values again and must add nothing to the log.
  for (int twice = 0; twice < 2; ++twice) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
    set_2d(GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  load_flat(0, 1, 1, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, texel);
  // Without this hook the partial update above is reported as a whole image; once it is there, the
  // copy below is reported as a part.
  driver.TexSubImage = [](auto...) { heard += "part "; };
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 1, 1);
  glColorTableEXT(GL_TEXTURE_2D, GL_RGBA, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  glDeleteTextures(1, &name);
  // Deleting the bound texture is heard as a delete alone, with no bind for the default that takes
  // its place.
  EXPECT_EQ(heard, "bind env parameter image image part table delete ");
}

using Coords = std::array<GLfloat, 4>;

// For one vertex whose own coordinates are all 9.
Coords generated(const GLfloat (&object)[4], const GLfloat (&eye)[4], const GLfloat (&normal)[3]) {
  // A coordinate that is not generated keeps its 9, which tells it apart from a generated 0.
  GLfloat texcoord[4] = {9, 9, 9, 9};
  // Taking the address of each array gives a list of one vertex.
  gl_texgen(CC, 1, &object, &eye, &normal, &texcoord, 0);
  return std::to_array(texcoord);
}

TEST_F(TextureState, LinearGenerationUsesThePlaneOfItsMode) {
  const GLfloat plane[] = {1, 2, 0, 5};
  glTranslatef(10, 0, 0);
  // An eye plane is carried through the inverse of the modelview matrix at the moment it is set,
  // so the translation has to come first. Eye x is object x + 10, which turns the constant 5 into
  // -5.
  glTexGenfv(GL_Q, GL_EYE_PLANE, plane);  // in eye space: x + 2y - 5
  glTexGenfv(GL_T, GL_OBJECT_PLANE, plane);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glEnable(GL_TEXTURE_GEN_T);
  glEnable(GL_TEXTURE_GEN_Q);
  // T uses the object position and the plane as given: 1 + 4 + 5 = 10. Q uses the eye position and
  // the carried plane: 4 + 16 - 5 = 15.
  EXPECT_THAT(generated({1, 2, 3, 1}, {4, 8, 0, 1}, {}), ElementsAre(9, 10, 9, 15));

  GLdouble stored_plane[4];
  glGetTexGendv(GL_Q, GL_EYE_PLANE, stored_plane);
  EXPECT_THAT(stored_plane, ElementsAre(1, 2, 0, -5));
}

TEST_F(TextureState, SphereMappingIsTheSameSharedOrSeparate) {
  // The view direction u is reflected about the normal, r = u - 2n(n.u), then m = 2 * sqrt(rx^2 +
  // ry^2 + (rz + 1)^2) and s = rx / m + 0.5. In the second row 0.96 / 3.2 + 0.5 is 0.8. Where r
  // points straight away from the eye m is 0, and the result has to be the centre, not NaN.
  const struct {
    GLfloat eye[4], normal[3], s, t;
  } cases[] = {
      {{0, 0, -7, 1}, {0, 0, 1}, 0.5f, 0.5f},
      {{0, 0, -7, 1}, {0.6f, 0, 0.8f}, 0.8f, 0.5f},  // r = (0.96, 0, 0.28), m = 3.2
      {{0, 0, -7, 1}, {0, -0.6f, 0.8f}, 0.5f, 0.2f},
      {{0, 0, -1, 1}, {1, 0, 0}, 0.5f, 0.5f},  // straight on: m = 0
      {{0, 0, 0, 1}, {1, 0, 0}, 0.5f, 0.5f},   // at the eye
  };
  for (const GLenum coord : {GL_S, GL_T}) glTexGeni(coord, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  for (const GLenum enabled : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T}) glEnable(enabled);
  // In the first round R is not generated and keeps 9. Then it is enabled in its initial linear
  // mode with a zero plane and gives 0, so S and T share their mode with each other but no longer
  // with every generated coordinate.
  for (const GLfloat r : {9.0f, 0.0f}) {
    for (const auto& row : cases) {
      EXPECT_THAT(generated({}, row.eye, row.normal),
                  testing::Pointwise(testing::FloatNear(1e-6f), Coords{row.s, row.t, r, 9}));
    }
    glEnable(GL_TEXTURE_GEN_R);
  }
}

TEST_F(TextureState, SphereMappingHasItsNormalsInFeedbackWithoutATexture) {
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glEnable(GL_TEXTURE_GEN_S);
  // Turning by 90 degrees takes (x, y) to (-y, x). The vertex lies on the axis, so the view
  // direction stays (0, 0, -1) and s is the 0.8 of the sphere table.
  glRotatef(90, 0, 0, 1);
  glNormal3f(0, -0.6f, 0.8f);  // in eye space: (0.6, 0, 0.8)
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // No texture target is enabled, yet this feedback type reports texture coordinates, so the
  // normal must still be transformed for them.
  const auto tokens = feedback_of(GL_3D_COLOR_TEXTURE, [] { draw(GL_POINTS, {{0, 0, -0.5f}}); });
  EXPECT_NEAR(tokens.at(8), 0.8f, 1e-5f);  // after the token, the position and the colour
}

TEST_F(TextureState, BadCallsAreRefused) {
  // Static, so that the lambdas can use them as query targets without capturing.
  static GLint i[4];
  static GLfloat f[4];
  // A few rows mark limits that are easy to miss. Priority can be queried through the texture
  // parameters but not set by glTexParameter. NaN is refused as a base level, though the minimum
  // LOD takes it as 0. GL_SPHERE_MAP exists for S and T but not for R. The SGIS selector takes no
  // EXT names, and the EXT transform selector takes no SGIS ones.
  expect_refused({
      {GL_INVALID_ENUM, "glTexEnv(target)", [] { glTexEnvi(0, GL_TEXTURE_ENV_MODE, GL_DECAL); }},
      {GL_INVALID_VALUE, "glTexEnv(param)",
       [] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD); }},
      {GL_INVALID_ENUM, "glTexEnv(pname)",
       [] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COORD_SET_EXT, GL_TEXTURE1_EXT + 1); }},
      {GL_INVALID_ENUM, "glGetTexEnviv(target)", [] { glGetTexEnviv(0, GL_TEXTURE_ENV_MODE, i); }},
      {GL_INVALID_ENUM, "glGetTexEnvfv(pname)", [] { glGetTexEnvfv(GL_TEXTURE_ENV, 0, f); }},
      {GL_INVALID_ENUM, "glTexParameter(target)",
       [] { glTexParameteri(GL_PROXY_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP); }},
      {GL_INVALID_ENUM, "glTexParameter(pname)", [] { set_2d(GL_TEXTURE_PRIORITY, 1); }},
      {GL_INVALID_VALUE, "glTexParameter(param)", [] { set_2d(GL_TEXTURE_WRAP_R, GL_LINEAR); }},
      {GL_INVALID_VALUE, "glTexParameter(param)",
       [] { set_2d(GL_TEXTURE_MAG_FILTER, GL_LINEAR_MIPMAP_LINEAR); }},
      {GL_INVALID_VALUE, "glTexParameter(param)", [] { set_2d(GL_TEXTURE_MAX_LEVEL, -1); }},
      {GL_INVALID_VALUE, "glTexParameter(param)", [] { set_2d(GL_TEXTURE_BASE_LEVEL, kNaN); }},
      {GL_INVALID_ENUM, "glGetTexParameteriv(target)", [] { glGetTexParameteriv(0, 0, i); }},
      {GL_INVALID_VALUE, "glGetTexLevelParameter[if]v",
       [] { glGetTexLevelParameteriv(GL_TEXTURE_2D, -1, GL_TEXTURE_WIDTH, i); }},
      {GL_INVALID_ENUM, "glGetTexLevelParameter[if]v(pname)",
       [] { glGetTexLevelParameterfv(GL_PROXY_TEXTURE_1D, 0, GL_TEXTURE_HEIGHT, f); }},
      {GL_INVALID_ENUM, "glTexGenfv(coord)", [] { glTexGenfv(GL_Q + 1, GL_EYE_PLANE, f); }},
      {GL_INVALID_ENUM, "glTexGenfv(param)",
       [] { glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP); }},
      {GL_INVALID_ENUM, "glGetTexGeniv(pname)", [] { glGetTexGeniv(GL_S, 0, i); }},
      {GL_INVALID_OPERATION, "glSelectTextureSGIS(target)",
       [] { glSelectTextureSGIS(GL_TEXTURE0_EXT); }},
      {GL_INVALID_OPERATION, "glSelectTexture(target)",
       [] { glSelectTextureEXT(GL_TEXTURE1_EXT + 1); }},
      {GL_INVALID_OPERATION, "glSelectTextureCoordSet(target)",
       [] { glSelectTextureCoordSetSGIS(0); }},
      {GL_INVALID_ENUM, "glSelectTextureTransform(target)",
       [] { glSelectTextureTransformEXT(GL_TEXTURE0_SGIS); }},
  });
}

TEST_F(TextureState, MostCommandsAreRefusedInsideAPrimitive) {
  static GLint i[4];
  constexpr GLenum refused = GL_INVALID_OPERATION;
  // The check for an open primitive comes before the arguments count: generating or deleting 0
  // names would do nothing, and is refused all the same.
  expect_refused_inside_begin_end({
      {refused, "glGenTextures", [] { glGenTextures(0, nullptr); }},
      {refused, "glDeleteTextures", [] { glDeleteTextures(0, nullptr); }},
      {refused, "glBindTexture", [] { glBindTexture(GL_TEXTURE_2D, 1); }},
      {refused, "glIsTextures", [] { glIsTexture(1); }},
      {refused, "glTexEnv", [] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL); }},
      {refused, "glTexGenfv", [] { glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP); }},
      {refused, "glGetTexGeniv", [] { glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, i); }},
      {refused, "glTexImage2D", [] { load_flat(0, 1, 1, 0); }},
      {refused, "glGetTexImage", [] { glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_INT, i); }},
      {refused, "glCopyTexImage1D", [] { glCopyTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 0, 0, 1, 0); }},
      {refused, "glColorTable", [] { glColorTableEXT(GL_TEXTURE_2D, 1, 1, GL_RED, GL_INT, i); }},
  });
}

}  // namespace
