/*
 * Checks how visuals are built, what the end of a context does to shared objects, and the hash
 * table that maps names to pointers. The context test runs two scenes that share lists and
 * textures, destroys one in the middle of its work and inspects the rest through the other. The
 * visual and hash table tests need no scene.
 */
#include "core/context.h"

#include "tests/support/scene.h"

namespace {

TEST(Visuals, RoundTheirBitsUpAndRefuseTooMany) {
  const auto make = [](bool stereo, int depth, int stencil, int accum) {
    return owned<gl_visual>(
        gl_create_visual(true, true, false, stereo, depth, stencil, accum, 0, 5, 6, 5, 0));
  };
  EXPECT_FALSE(make(false, 24, 0, 0));
  EXPECT_FALSE(make(false, 0, 9, 0));
  EXPECT_FALSE(make(false, 0, 0, 17));
  EXPECT_EQ(debug_output_of([&] { EXPECT_FALSE(make(true, 0, 0, 0)); }),
            "Velk warning: stereo not supported\n");
  // One bit of depth or accumulation is rounded up to 16, while zero stencil bits stay zero.
  const owned<gl_visual> visual = make(false, 1, 0, 1);
  EXPECT_EQ(
      (std::array{visual->DepthBits, visual->StencilBits, visual->AccumBits, visual->AlphaBits}),
      (std::array{16, 0, 16, 8}));
  EXPECT_TRUE(visual->SWFrontAlpha && !visual->SWBackAlpha);
}

// The sanitizer run shows that the open list and the pushed groups are freed as well.
TEST(Contexts, ADestroyedOneLeavesItsListsAndLetsGoOfItsTextures) {
  Scene survivor(1, 1);
  {
    // Shares with the survivor and dies while current, with list 2 still open. List 1 was ended
    // and therefore stays in the shared table.
    Scene doomed(1, 1, GL_RGB, &survivor);
    glNewList(1, GL_COMPILE);
    glEndList();
    glBindTexture(GL_TEXTURE_2D, 7);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glNewList(2, GL_COMPILE);
    glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &kRed);
  }
  // Destroying the current context must leave none current, so the survivor has to be made current
  // before the next gl call.
  EXPECT_EQ(CC, nullptr);
  survivor.make_current();
  EXPECT_TRUE(glIsList(1));
  EXPECT_FALSE(glIsList(2));
  const GLuint name = 7;
  EXPECT_TRUE(glIsTexture(name));
  glDeleteTextures(1, &name);
  EXPECT_FALSE(glIsTexture(name));
}

// Keys 1001, 2002 and 3003 lie 1001 apart to land in one chain. Removing 2002 must leave 1001
// reachable, and removing the absent 3003 must change nothing. The second insert of 1001 replaces
// its value.
TEST(HashTable, KeepsCollidingKeysApartAndReusesNamesOnlyWhenItMust) {
  HashTable* table = NewHashTable();
  int first, second;
  ASSERT_TRUE(HashInsert(table, 5, &first) && HashInsert(table, 1001, &first) &&
              HashInsert(table, 2002, &first) && HashInsert(table, 1001, &second));
  HashRemove(table, 2002);
  HashRemove(table, 3003);
  EXPECT_EQ(HashLookup(table, 1001), &second);
  EXPECT_EQ(HashLookup(table, 2002), nullptr);
  EXPECT_EQ(HashFirstEntry(table), 1001u);
  // The search starts after the highest key ever inserted, so removing 2002 does not bring that
  // name back.
  EXPECT_EQ(HashFindFreeKeyBlock(table, 3), 2003u);

  ASSERT_TRUE(HashInsert(table, 4294967290, nullptr));
  // Only five keys remain above 4294967290, too few for ten. The search then starts from the
  // bottom, where 1 to 4 are too short a run before the used key 5, so the block begins at 6.
  EXPECT_EQ(HashFindFreeKeyBlock(table, 10), 6u);
  EXPECT_THAT(stdout_of([&] { HashPrint(table); }),
              testing::MatchesRegex("1001 0x.*\n5 0x.*\n4294967290 .*\n"));
  DeleteHashTable(table);
}

}  // namespace
