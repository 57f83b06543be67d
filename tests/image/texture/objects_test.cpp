/*
 * Checks the life of texture objects through public GL calls: naming, binding, deleting, sharing,
 * completeness, priorities and refusal. The drawing tests bind a name, give its object images and
 * parameters, and judge it by the colour textured() returns, where kUntextured means that no
 * texture took part. Deleting puts the default object 0 back on the current context's units, but a
 * binding in a sharing context keeps the object alive.
 */
#include "tests/image/texture/fixture.h"
#include "tests/support/allocation.h"

namespace {

using TextureObjects = TextureTest;

TEST_F(TextureObjects, GeneratedNamesAreConsecutiveAndInUseAtOnce) {
  GLuint names[3];
  glGenTextures(3, names);
  EXPECT_THAT(names, testing::ElementsAre(1, 2, 3));
  // Generating alone makes the objects exist, with no bind needed; 0 stands for the default and is
  // not reported as a name.
  EXPECT_TRUE(glIsTexture(3));
  EXPECT_FALSE(glIsTexture(0));

  // From the middle, the head and the tail of the share group's list.
  for (const GLuint name : {2, 3, 1, 1}) {
    glDeleteTextures(1, &name);
    EXPECT_FALSE(glIsTexture(name));
  }
}

TEST_F(TextureObjects, DeletingRebindsTheDefaultOnEveryUnit) {
  const GLuint name = 7;
  // Unit 0 comes last and stays selected for the load, the drawing and the delete, so unit 1 has
  // its binding reset without being selected.
  for (const GLenum unit : {GL_TEXTURE1_SGIS, GL_TEXTURE0_SGIS}) {
    glSelectTextureSGIS(unit);
    glBindTexture(GL_TEXTURE_2D, name);
  }
  load_flat(0, 1, 1, 200);
  glEnable(GL_TEXTURE_2D);
  EXPECT_EQ(textured().r, 200);

  glDeleteTextures(1, &name);
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(textured(), kUntextured);
  glSelectTextureSGIS(GL_TEXTURE1_SGIS);
  EXPECT_EQ(get_int(GL_TEXTURE_BINDING_2D), 0);
}

TEST_F(TextureObjects, SharingContextsSeeEachOthersChangesAndOutliveDeletion) {
  const GLuint name = 5;
  glBindTexture(GL_TEXTURE_2D, name);
  glEnable(GL_TEXTURE_2D);
  // Drawing now makes this context judge the object while it is still empty; a verdict kept from
  // here would hide the image loaded below.
  EXPECT_EQ(textured(), kUntextured);
  {
    Scene loader(1, 1, GL_RGBA, &scene);
    glBindTexture(GL_TEXTURE_2D, name);
    load_flat(0, 1, 1, 99);
    // This drops the loader's hold on the object, but scene still has it bound, so the image and
    // the name survive until scene deletes it too.
    glDeleteTextures(1, &name);
  }
  scene.make_current();
  EXPECT_EQ(textured().r, 99);
  EXPECT_TRUE(glIsTexture(name));
  glDeleteTextures(1, &name);
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureObjects, TheHighestEnabledTargetIsUsed) {
  const GLubyte values[] = {10, 30};
  glTexImage1D(GL_TEXTURE_1D, 0, 1, 1, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, values);
  load_flat(0, 1, 1, 20);
  glTexImage3D(GL_TEXTURE_3D, 0, 1, 1, 1, 1, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, values + 1);
  for (GLuint dimensions : {1, 2, 3}) glEnable(texture_target(dimensions));
  // Going down from 3D, each disable uncovers the next lower target: 30, 20, then 10.
  for (GLuint dimensions : {3, 2, 1}) {
    EXPECT_EQ(textured().r, 10 * dimensions);
    glDisable(texture_target(dimensions));
  }
  EXPECT_EQ(textured(), kUntextured);
}

TEST_F(TextureObjects, OnlyACompleteObjectTextures) {
  // Without mipmapping only the base level has to exist. The level is a float so that 1e20, far
  // beyond any integer, can be given.
  const auto non_mipmap_base = [](GLfloat level) {
    set_2d(GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    set_2d(GL_TEXTURE_BASE_LEVEL, level);
  };
  // load_mipmaps(4) gives levels of 4x4, 2x2 and 1x1. A wrong level 1 breaks that chain, yet does
  // no harm once the base is level 2. A level 5 of another format spoils a 2x2 chain although that
  // chain ends at level 1.
  const struct {
    const char* what;
    bool complete;
    std::function<void()> load;
  } cases[] = {
      {"a whole chain", true, [] { load_mipmaps(4); }},
      {"one texel", true, [] { load_flat(0, 1, 1, 0); }},
      {"level 0 alone", false, [] { load_flat(0, 2, 2, 0); }},
      {"level 0 alone, linear", true,
       [] { load_flat(0, 2, 2, 0), set_2d(GL_TEXTURE_MIN_FILTER, GL_LINEAR); }},
      {"level 0 alone, and last", true,
       [] { load_flat(0, 2, 2, 0), set_2d(GL_TEXTURE_MAX_LEVEL, 0); }},
      {"an oblong chain", true,
       [] { load_flat(0, 4, 1, 0), load_flat(1, 2, 1, 0), load_flat(2, 1, 1, 0); }},
      {"a wrong size", false, [] { load_mipmaps(4), load_flat(1, 2, 1, 0); }},
      {"a wrong size below the base", true,
       [] { load_mipmaps(4), load_flat(1, 2, 1, 0), set_2d(GL_TEXTURE_BASE_LEVEL, 2); }},
      {"another border", false,
       [] { load_mipmaps(2), load_2d(1, GL_LUMINANCE, 3, 3, Bytes(9), 1); }},
      {"a leftover of another format", false,
       [] { load_mipmaps(2), load_2d(5, GL_ALPHA, 1, 1, {0}); }},
      {"no level 0", false, [] { load_flat(2, 1, 1, 0), set_2d(GL_TEXTURE_BASE_LEVEL, 2); }},
      {"a base beyond the chain", false,
       [] { load_mipmaps(2), load_flat(2, 1, 1, 0), set_2d(GL_TEXTURE_BASE_LEVEL, 2); }},
      {"a base above the last level", false,
       [] { load_mipmaps(4), set_2d(GL_TEXTURE_BASE_LEVEL, 2), set_2d(GL_TEXTURE_MAX_LEVEL, 1); }},
      {"a missing base", false, [&] { load_mipmaps(2), non_mipmap_base(3); }},
      {"a base beyond all levels", false, [&] { load_mipmaps(2), non_mipmap_base(1e20f); }},
  };
  glEnable(GL_TEXTURE_2D);
  GLuint name = 0;
  for (const auto& row : cases) {
    // A new name for each row keeps images and parameters of earlier rows out of it.
    glBindTexture(GL_TEXTURE_2D, ++name);
    row.load();
    EXPECT_EQ(textured({.lambda = 20}) != kUntextured, row.complete) << row.what;
  }
}

TEST_F(TextureObjects, PrioritiesAreClampedAndAllAreResident) {
  GLuint names[] = {1, 2, 3, 99};
  glGenTextures(3, names);
  const GLfloat priorities[] = {-0.5f, 2, 0.25f, 1}, expected[] = {0, 1, 0.25f};
  glPrioritizeTextures(4, names, priorities);
  for (int i = 0; i < 3; ++i) {
    GLfloat priority = -1;
    glBindTexture(GL_TEXTURE_1D, names[i]);
    glGetTexParameterfv(GL_TEXTURE_1D, GL_TEXTURE_PRIORITY, &priority);
    EXPECT_EQ(priority, expected[i]);
  }

  GLboolean resident[4] = {};
  // The unknown 99 makes the call fail with an error, but the three real names before it have
  // their answers written all the same.
  EXPECT_FALSE(glAreTexturesResident(4, names, resident));
  EXPECT_GL_ERROR(GL_INVALID_VALUE);
  EXPECT_THAT(resident, testing::ElementsAre(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE));
  EXPECT_TRUE(glAreTexturesResident(3, names, resident));
}

TEST_F(TextureObjects, RunningOutOfMemoryKeepsTheBinding) {
  glBindTexture(GL_TEXTURE_2D, 1);
  for (const long granted : {0, 1}) {  // the object, then its entry in the table
    GLuint name = 0;
    for (const bool bind : {true, false}) {
      const AllocationWatch watch(granted, 1);
      // With 1 in use, the next generated name would be 2, so the same check shows that neither
      // path leaves a half-made object behind.
      bind ? glBindTexture(GL_TEXTURE_2D, 2) : glGenTextures(1, &name);
      EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
      EXPECT_FALSE(glIsTexture(2));
      EXPECT_EQ(get_int(GL_TEXTURE_BINDING_2D), 1);
    }
  }
}

TEST_F(TextureObjects, BadCallsAreRefused) {
  glBindTexture(GL_TEXTURE_2D, 1);
  // Name 1 became a 2D object with its first bind, so binding it to the 1D target is an invalid
  // operation and leaves that target at 0.
  expect_refused({
      {GL_INVALID_VALUE, "glGenTextures", [] { glGenTextures(-1, nullptr); }},
      {GL_INVALID_ENUM, "glBindTexture", [] { glBindTexture(GL_PROXY_TEXTURE_2D, 1); }},
      {GL_INVALID_OPERATION, "glBindTexture", [] { glBindTexture(GL_TEXTURE_1D, 1); }},
      {GL_INVALID_VALUE, "glPrioritizeTextures", [] { glPrioritizeTextures(-1, {}, {}); }},
      {GL_INVALID_VALUE, "glAreTexturesResident(n)", [] { glAreTexturesResident(-1, {}, {}); }},
  });
  EXPECT_EQ(get_int(GL_TEXTURE_BINDING_1D), 0);
}

}  // namespace
