/*
 * Checks display lists: recording, replay, nesting, sharing between contexts, memory failures and
 * the printer. Commands are recorded into a list, and their effect is compared with direct
 * execution through state snapshots, pixels, feedback or printed text. Many tests use
 * glPassThrough as a marker, because in feedback mode its number shows which list ran and in what
 * order. Helpers that compile or replay work on the current context, so a scene must exist first.
 */
#include <climits>
#include <cmath>

#include "core/list/nodes.h"
#include "tests/core/group_changes.h"
#include "tests/support/allocation.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Commands = std::function<void()>;

// The default mode records without executing. The list takes its name only at glEndList, which
// matters when `commands` call the list being replaced.
void compile(GLuint list, const Commands& commands, GLenum mode = GL_COMPILE) {
  glNewList(list, mode);
  commands();
  glEndList();
}

// The values of the glPassThrough calls that `commands` carry out.
std::vector<GLfloat> tokens_of(const Commands& commands) {
  const std::vector<GLfloat> feedback = feedback_of(GL_2D, commands);
  std::vector<GLfloat> tokens;
  // A pass-through gives two floats, a marker and its value, so the values sit at odd indices.
  // This holds only while the commands draw nothing that feedback would report.
  for (size_t i = 1; i < feedback.size(); i += 2) tokens.push_back(feedback[i]);
  return tokens;
}

std::vector<GLfloat> tokens_of_list(GLuint list) {
  return tokens_of([&] { glCallList(list); });
}

// A list that does nothing but report its token, to show that it was called.
void define_token_list(GLuint list, GLfloat token) {
  compile(list, [&] { glPassThrough(token); });
}

// With "@" in place of each address.
std::string printed(GLuint list) {
  std::string text = stdout_of([&] { velk_print_display_list(list); });
  for (size_t at = 0; (at = text.find("0x", at)) != text.npos; ++at) {
    const size_t length = text.find_first_of(" \n", at) - at;
    // Short hexadecimal numbers such as 0xB71 are enum values and stay readable; only those longer
    // than six characters are taken for addresses.
    if (length > 6) text.replace(at, length, "@");
  }
  return text;
}

// Runs the commands directly, compiled, compiled and executed, and replayed, each in a fresh scene
// so no run sees another's state. Snapshot and pixels must match the direct run, except that mere
// compiling must match a scene where nothing was done.
void expect_same_in_every_mode(const Commands& commands) {
  const auto outcome = [](const Commands& action) {
    Scene scene(8, 8);
    action();
    return std::pair(snapshot_of_state(), scene.bytes());
  };
  const auto untouched = outcome([] {}), direct = outcome(commands);
  // Commands without visible effect would make the comparisons below pass for nothing.
  ASSERT_NE(direct, untouched);
  const auto expect = [&](const char* mode, const auto& expected, const Commands& action) {
    const auto actual = outcome(action);
    EXPECT_THAT(differences(actual.first, expected.first), IsEmpty()) << mode;
    EXPECT_EQ(actual.second, expected.second) << mode;
  };
  expect("compiled", untouched, [&] { compile(1, commands); });
  expect("compiled and executed", direct, [&] { compile(1, commands, GL_COMPILE_AND_EXECUTE); });
  expect("replayed", direct, [&] {
    compile(1, commands);
    glCallList(1);
  });
}

TEST(Lists, StateCommandsHaveTheSameEffectInEveryMode) {
  // The trace prints the group's bit, which tells the failing row.
  for (const auto& [bit, change] : kGroupChanges) {
    SCOPED_TRACE(bit);
    expect_same_in_every_mode(change);
  }
}

TEST(Lists, MatrixCommandsHaveTheSameEffectInEveryMode) {
  expect_same_in_every_mode([] {
    // The entries differ and the operations do not commute, so a swapped argument or a changed
    // order gives another matrix.
    const GLfloat m[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
    glLoadMatrixf(m);
    glPushMatrix();
    glRotatef(30, 1, 2, 3);
    glMultMatrixf(m);
    glScalef(2, 3, 4);
    glTranslatef(5, 6, 7);
    glMatrixMode(GL_PROJECTION);
    glFrustum(-1, 2, -3, 4, 5, 6);
    glOrtho(-1, 2, -3, 4, 5, 6);
  });
}

TEST(Lists, DrawingGivesTheSamePictureInEveryMode) {
  const GLubyte texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
  // Rows are padded to four bytes under the default alignment, so only the first and fifth bytes
  // count: 101 and 010 in their top three bits.
  const GLubyte bits[] = {0xA0, 0, 0, 0, 0x40, 0, 0, 0};
  const GLfloat curve[] = {-1, 0.9f, 0, 1, 0.9f, 0};
  expect_same_in_every_mode([&] {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels + 4);
    // The default minification filter needs mipmaps, and with level 0 alone the texture would
    // count as incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLES);
    glTexCoord2f(0, 0), glColor4ub(255, 200, 100, 255), glVertex2f(-1, -1);
    // Dividing by the last coordinate gives texture position (1, 0) and vertex (1, -1).
    glTexCoord4f(2, 0, 0, 2), glColor4f(1, 1, 1, 0.5f), glVertex4f(2, -2, 0, 2);
    glMultiTexCoord2fSGIS(GL_TEXTURE0_SGIS, 1, 1), glColor3f(0.5f, 1, 1), glVertex3f(1, 1, 0);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glWindowPos2iVELK(0, 2);
    // The bitmap covers rows 2 and 3 and then moves the raster position up by 2, so the image
    // drawn next starts at row 4.
    glBitmap(3, 2, 0, 0, 0, 2, bits);
    glDrawPixels(2, 2, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 2, curve);
    glEnable(GL_MAP1_VERTEX_3);
    // The default grid has one segment, so this draws a single line between the curve's two
    // control points.
    glEvalMesh1(GL_LINE, 0, 1);
  });
}

TEST(Lists, QueriesAndClientStateActAtOnce) {
  Scene scene(2, 2);
  compile(1, [] {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glInterleavedArrays(GL_V2F, 0, nullptr);
    EXPECT_EQ(get_int(GL_PACK_ALIGNMENT), 1);
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    // The name 1 still counts as free, because the open list is not entered under it until
    // glEndList.
    EXPECT_EQ(glGenLists(1), 1u);
  });
  // Nothing between start and end: the calls acted at once and were not recorded.
  EXPECT_EQ(printed(1), "START-LIST 1, address @\nEND-LIST 1\n");
}

// List 1 leaves r = 3 and q = 2 behind. The two-component form has to set them back to 0 and 1,
// both directly and from a list.
TEST(Lists, TwoTextureCoordinatesResetTheOtherTwo) {
  Scene scene(2, 2);
  compile(1, [] { glTexCoord4f(0, 0, 3, 2); });
  compile(2, [] { glTexCoord2f(5, 6); });
  glCallList(1);
  glTexCoord2f(1, 1);
  EXPECT_THAT(get_floats(GL_CURRENT_TEXTURE_COORDS), ElementsAre(1, 1, 0, 1));
  glCallList(1);
  glCallList(2);
  EXPECT_THAT(get_floats(GL_CURRENT_TEXTURE_COORDS), ElementsAre(5, 6, 0, 1));
}

TEST(Lists, PrioritiesAreRecordedPerTexture) {
  Scene scene(2, 2);
  const GLuint names[] = {4, 5};
  const GLfloat priorities[] = {0.25f, 0.75f};
  for (GLuint name : names) glBindTexture(GL_TEXTURE_2D, name);
  compile(1, [&] { glPrioritizeTextures(2, names, priorities); });
  glCallList(1);
  GLfloat priority = 0;
  // Texture 5 was bound last, so this reads the second priority, 0.75.
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, &priority);
  EXPECT_EQ(priority, 0.75f);
}

// Compiling must not stumble over the arguments; the error belongs to the replay, and the second
// replay must raise it again.
TEST(Lists, BadArgumentsRaiseTheirErrorAtEveryReplay) {
  Scene scene(2, 2);
  const std::vector<GLuint> entries(300);
  // Only three floats, so the negative size and the huge orders must not lead to a copy of that
  // many. 65536 * 65536 is 2^32, which wraps to 0 in 32 bits.
  const GLfloat point[3] = {};
  const std::vector<BadCall> recorded = {
      {GL_INVALID_ENUM, "glEnable", [] { glEnable(0x1234); }},
      {GL_INVALID_VALUE, "glPixelMapfv(mapsize)",
       [&] { glPixelMapuiv(GL_PIXEL_MAP_R_TO_R, 300, entries.data()); }},
      {GL_INVALID_VALUE, "glPixelMapfv(mapsize)",
       [&] { glPixelMapfv(GL_PIXEL_MAP_R_TO_R, -1, point); }},
      {GL_INVALID_VALUE, "glMap1(order)",
       [&] { glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 1000000, point); }},
      {GL_INVALID_VALUE, "glMap2(uorder)",
       [&] { glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 65536, 0, 1, 3, 65536, point); }},
  };
  for (const auto& [error, where, call] : recorded) {
    compile(1, call);
    // The unsigned map is reported as glPixelMapfv because integer maps are recorded in their
    // float form.
    const BadCall replay = {error, where, [] { glCallList(1); }};
    expect_refused({replay, replay});
  }
}

TEST(Lists, RefuseBadCalls) {
  Scene scene(2, 2);
  // In the first row both arguments are bad, and GL_INVALID_VALUE shows that the name is judged
  // before the mode.
  expect_refused({
      {GL_INVALID_VALUE, "glNewList", [] { glNewList(0, 0); }},
      {GL_INVALID_ENUM, "glNewList", [] { glNewList(1, 0); }},
      {GL_INVALID_OPERATION, "glEndList", glEndList},
      {GL_INVALID_OPERATION, "glNewList", [] { compile(1, [] { glNewList(2, GL_COMPILE); }); }},
      {GL_INVALID_VALUE, "glGenLists", [] { EXPECT_EQ(glGenLists(-1), 0u); }},
      {GL_INVALID_VALUE, "glDeleteLists", [] { glDeleteLists(1, -1); }},
  });
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glNewList", [] { glNewList(2, GL_COMPILE); }},
      {GL_INVALID_OPERATION, "glGenLists", [] { glGenLists(1); }},
      {GL_INVALID_OPERATION, "glDeleteLists", [] { glDeleteLists(1, 1); }},
      {GL_INVALID_OPERATION, "glListBase", [] { glListBase(1); }},
  });
  // List 1 survived both the refused nested glNewList and the refused delete inside glBegin.
  EXPECT_TRUE(glIsList(1));
  EXPECT_FALSE(glIsList(2));
}

TEST(Lists, NamesAreGeneratedAndDeletedInRanges) {
  Scene scene(2, 2);
  EXPECT_EQ(glGenLists(0), 0u);
  // Reserves 1 to 4 as empty lists, which already count as lists for glIsList.
  EXPECT_EQ(glGenLists(4), 1u);
  define_token_list(0x80000005, 1);
  const auto are_lists = [] {
    return std::array{glIsList(0), glIsList(1), glIsList(2),
                      glIsList(3), glIsList(4), glIsList(0x80000005)};
  };
  glDeleteLists(2, 1);
  EXPECT_THAT(are_lists(), ElementsAre(0, 1, 0, 1, 1, 1));
  // The last name would be 0x80000005 + 0x7FFFFFFE, which becomes 3 and lies below the first, so
  // nothing is deleted and the list at 0x80000005 stays.
  glDeleteLists(0x80000005, INT_MAX);  // wraps
  // Covers 4 to 0x80000002, so list 4 goes and 0x80000005 is just out of reach.
  glDeleteLists(4, INT_MAX);
  EXPECT_THAT(are_lists(), ElementsAre(0, 1, 0, 1, 0, 1));
}

TEST(Lists, TheOldListServesUntilTheNewOneEnds) {
  Scene scene(2, 2);
  define_token_list(1, 10);
  // While this is being recorded, name 1 still leads to the old list, which reports 10. Once the
  // new list is in place, the same call leads to itself.
  const auto redefine = [] {
    glCallList(1);
    glPassThrough(20);
  };
  EXPECT_THAT(tokens_of([&] { compile(1, redefine, GL_COMPILE_AND_EXECUTE); }),
              ElementsAre(10, 20));
  // Now it calls itself, as deep as lists nest.
  EXPECT_EQ(tokens_of_list(1), std::vector<GLfloat>(64, 20));
  // Each of the 64 levels reports its 20 after the call inside it returns; the call beyond the
  // last level is dropped without an error.
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST(Lists, RecordingGoesOnAfterACalledListSwitchedFunctions) {
  Scene scene(2, 2);
  compile(1, [] {
    glEnable(GL_COLOR_MATERIAL);
    draw(GL_POINTS, {{0, 0, 0}});
  });
  glNewList(2, GL_COMPILE_AND_EXECUTE);
  // Runs while list 2 is open, and its state change and drawing make the context choose its
  // functions again. The calls that follow must still land in list 2.
  glCallList(1);
  glColor3f(1, 0, 0);
  draw(GL_POINTS, {{1, 2, 3}});
  glEndList();
  EXPECT_THAT(printed(2),
              HasSubstr("\nCallList 1\nColor3f 1 0 0\nBegin GL_POINTS\nVertex 1 2 3\n"));
}

// The values in the machine's own byte order, as glCallLists reads typed arrays. The GL_2_BYTES to
// GL_4_BYTES rows are written out instead, high byte first.
template <class T>
std::vector<GLubyte> bytes_of(std::initializer_list<T> values) {
  const auto* first = reinterpret_cast<const GLubyte*>(values.begin());
  return {first, first + values.size() * sizeof(T)};
}

// Negative offsets count back from the base through unsigned wrapping: 10 + GLuint(-2) is list 8.
// Floats lose their fraction, so 1.9 is 1 and -5.9 is -5, and NaN counts as 0. The bytes {1, 2}
// make 0x102.
TEST(Lists, CallListsDecodesEveryType) {
  Scene scene(2, 2);
  constexpr GLuint base = 10;
  const struct {
    GLenum type;
    std::vector<GLubyte> bytes;
    GLuint second;  // the first element is always 1
  } cases[] = {
      {GL_BYTE, bytes_of<GLbyte>({1, -2}), GLuint(-2)},
      {GL_UNSIGNED_BYTE, {1, 254}, 254},
      {GL_SHORT, bytes_of<GLshort>({1, -3}), GLuint(-3)},
      {GL_UNSIGNED_SHORT, bytes_of<GLushort>({1, 65533}), 65533},
      {GL_INT, bytes_of<GLint>({1, -4}), GLuint(-4)},
      {GL_UNSIGNED_INT, bytes_of<GLuint>({1, 70000}), 70000},
      {GL_FLOAT, bytes_of<GLfloat>({1.9f, -5.9f}), GLuint(-5)},
      {GL_FLOAT, bytes_of<GLfloat>({1, NAN}), 0},
      {GL_2_BYTES, {0, 1, 1, 2}, 0x102},
      {GL_3_BYTES, {0, 0, 1, 1, 2, 3}, 0x10203},
      {GL_4_BYTES, {0, 0, 0, 1, 0x81, 2, 3, 4}, 0x81020304},
  };
  define_token_list(base + 1, 1);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.type);
    const auto call = [&] { glCallLists(2, row.type, row.bytes.data()); };
    define_token_list(base + row.second, 2);
    // Compiled under base 0 but replayed under base 10, so the test passes only if the base is
    // read at replay rather than stored in the list.
    glListBase(0);
    compile(1, call);
    glListBase(base);
    EXPECT_THAT(tokens_of(call), ElementsAre(1, 2));
    EXPECT_THAT(tokens_of_list(1), ElementsAre(1, 2));
    // Removes the target so that a later row cannot reach it by mistake.
    glDeleteLists(base + row.second, 1);
  }
}

TEST(Lists, CallListsReadsTheBaseAnewAndReportsNothing) {
  Scene scene(2, 2);
  compile(1, [] { glListBase(10); });
  define_token_list(10, 10);
  define_token_list(11, 11);
  const GLubyte names[] = {1, 1};
  // The first name calls list 1, which sets the base to 10, so the second name calls list 11
  // instead of list 1 again.
  EXPECT_THAT(tokens_of([&] { glCallLists(2, GL_UNSIGNED_BYTE, names); }), ElementsAre(11));
  // GL_DOUBLE is not a type for names; each element counts as 0, and with the base at 10 list 10
  // runs twice.
  EXPECT_THAT(tokens_of([&] { glCallLists(2, GL_DOUBLE, names); }), ElementsAre(10, 10));
  EXPECT_THAT(tokens_of([&] { glCallLists(-1, GL_BYTE, names); }), IsEmpty());
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST(Lists, AMapOutlivesTheSharedListThatDefinedIt) {
  Scene caller(2, 2);
  {
    Scene owner(2, 2, GL_RGBA, &caller);
    GLfloat points[] = {1, 0, 2, 0, 3, 0, 4, 0};
    compile(1, [&] { glMap2f(GL_MAP2_INDEX, 0, 1, 2, 2, 0, 1, 4, 2, points); });
    // The list must hold its own copy of the points, so this change may not reach the map.
    points[0] = -1;
    caller.make_current();
    glCallList(1);
    owner.make_current();
    // The caller's map came from this list, and it must keep its points after the list and then
    // the owning context are gone.
    glDeleteLists(1, 1);
  }
  caller.make_current();
  GLfloat points[4];
  glGetMapfv(GL_MAP2_INDEX, GL_COEFF, points);
  // Strides of 2 and 4 pick the values 1, 2, 3 and 4. The query returns them with v running
  // fastest, which gives 1, 3, 2, 4.
  EXPECT_THAT(points, ElementsAre(1, 3, 2, 4));
}

// A block takes 249 instructions of two nodes.
void record_tokens(int count) {
  for (int i = 0; i < count; ++i) glPassThrough(GLfloat(i));
}

TEST(Lists, RecordingAllocatesPerBlock) {
  Scene scene(2, 2);
  glNewList(1, GL_COMPILE);
  {
    AllocationWatch watch;
    record_tokens(3 * 249);
    // The first block came with glNewList, before the watch began, so three blocks' worth of
    // commands needs only two more.
    EXPECT_EQ(watch.attempts(), 2);
  }
  glEndList();
  const std::vector<GLfloat> tokens = tokens_of_list(1);
  ASSERT_EQ(tokens.size(), 3u * 249);
  // The numbers must run on without a gap or repeat across the block borders.
  for (size_t i = 0; i < tokens.size(); ++i) ASSERT_EQ(tokens[i], i);
  EXPECT_THAT(printed(1), HasSubstr("operands\nDISPLAY-LIST-CONTINUE\ncommand 73, 2 operands\n"));
}

TEST(Lists, ACommandWithoutMemoryIsLeftOutButStillExecuted) {
  Scene scene(2, 2);
  glNewList(1, GL_COMPILE_AND_EXECUTE);
  // Fills the first block exactly, so the next command needs a new one.
  record_tokens(249);
  {
    // Grants no allocation and fails one. glLineWidth cannot be recorded, yet in this mode it must
    // still be carried out.
    AllocationWatch watch(0, 1);
    expect_refused({{GL_OUT_OF_MEMORY, "Building display list", [] { glLineWidth(3); }}});
  }
  glPassThrough(-1);
  glEndList();
  EXPECT_THAT(get_floats(GL_LINE_WIDTH), ElementsAre(3));
  // The token recorded after the failure opens the new block, and nothing stands in the list for
  // the line width.
  EXPECT_THAT(printed(1), HasSubstr("DISPLAY-LIST-CONTINUE\ncommand 73, 2 operands\nEND-LIST"));
}

// The sanitizers add the check that nothing leaks or is freed twice.
TEST(Lists, SurviveTheFailureOfEachAllocation) {
  const GLubyte bytes[128] = {};
  const GLfloat floats[4] = {};
  // Lets one more allocation succeed on each round before one fails, so the failure moves through
  // the whole sequence. The loop ends with the first round in which nothing failed.
  for (long granted = 0;; ++granted) {
    SCOPED_TRACE(granted);
    Scene scene(2, 2);
    // Created after the scene, so the allocations of the context itself are not counted.
    AllocationWatch watch(granted, 1);
    glGenLists(2);
    glNewList(5, GL_COMPILE);
    // Nearly fills a block, so the commands that copy data come where a new block is needed as
    // well.
    record_tokens(248);
    glPolygonStipple(bytes);
    glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 4, floats);
    glMap1f(GL_MAP1_INDEX, 0, 1, 1, 4, floats);
    glEndList();
    glCallList(5);
    // Two names are reserved together or not at all, even if the failure comes between them.
    EXPECT_EQ(glIsList(1), glIsList(2));
    if (!watch.failed()) break;
    EXPECT_GL_ERROR(GL_OUT_OF_MEMORY);
    // The single failure is spent, so the context must now be able to build and run a list
    // normally.
    define_token_list(5, 1);
    EXPECT_THAT(tokens_of_list(5), ElementsAre(1));
  }
}

TEST(Lists, AnUnfinishedListGoesWithItsContext) {
  Scene survivor(2, 2);
  {
    Scene scene(2, 2, GL_RGBA, &survivor);
    const GLubyte pixel[4] = {};
    glNewList(1, GL_COMPILE);
    // More than one block holds, so the abandoned list has a chain of blocks and an image to free.
    record_tokens(300);
    glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  survivor.make_current();
  EXPECT_FALSE(glIsList(1));
}

TEST(Lists, ADamagedListStopsButItsCallerGoesOn) {
  Scene scene(2, 2);
  define_token_list(1, 1);
  compile(2, [] {
    glCallList(1);
    glPassThrough(2);
  });
  // Overwrites the first instruction with an opcode that the executor does not handle. List 1 ends
  // there, and list 2 must go on to its own token.
  find_list(CC->Shared, 1)->Opcode = gl_opcode(27);
  EXPECT_THAT(debug_output_of([] { EXPECT_THAT(tokens_of_list(2), ElementsAre(2)); }),
              HasSubstr("Error in execute_list: opcode=27\n"));
  EXPECT_THAT(printed(1), HasSubstr("\nERROR IN DISPLAY LIST: opcode = 27, address = @\n"));
}

TEST(Lists, PrinterShowsEachInstruction) {
  Scene scene(2, 2);
  EXPECT_EQ(printed(3), "3 is not a display list ID\n");
  const GLubyte bytes[4] = {2};
  compile(3, [&] {
    glAccum(GL_LOAD, 0.5f);
    glEnable(GL_DEPTH_TEST);
    glMaterialf(GL_BACK, GL_SHININESS, 5);
    glMaterialf(0x11, 0x22, 5);
    glColor4ub(1, 2, 3, 255);
    glIndexf(-2.9f);
    const GLdouble nearly_three = 2.999999999;
    // Sets client state at once and is not recorded. glArrayElement is recorded as the index it
    // fetches, and 2.999999999 becomes 3 as a float, while -2.9 above is cut to -2.
    glIndexPointer(GL_DOUBLE, 0, &nearly_three);
    glEnableClientState(GL_INDEX_ARRAY);
    glArrayElement(0);
    glLineStipple(2, 0xF0F0);
    glCallLists(1, GL_UNSIGNED_BYTE, bytes);
    glBitmap(1, 1, 2, 3, 4, 5.5f, bytes);
    // Matrices are given by column, so 1 to 4 are printed down the first column and 5 starts the
    // second.
    glLoadMatrixf(std::array<GLfloat, 16>{1, 2, 3, 4, 5}.data());
    glTexImage3D(GL_TEXTURE_3D, 0, 1, 1, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, bytes);
    glPointParameterfEXT(GL_POINT_SIZE_MIN_EXT, 1);
  });
  // Set after compiling: the printer adds the base in force when it prints, hence 2 + 10 = 12.
  glListBase(10);
  EXPECT_EQ(printed(3), R"(START-LIST 3, address @
accum 257 0.5
Enable 0xB71
Material GL_BACK GL_SHININESS 5 0 0 0
Material 0x11 0x22 5 0 0 0
Color4ub 1 2 3 255
Index -2
Index 3
LineStipple 2 f0f0
CallList 2 + offset 10 = 12
Bitmap 1 1 2 3 4 5.5 @
LoadMatrix
  1.000000 5.000000 0.000000 0.000000
  2.000000 0.000000 0.000000 0.000000
  3.000000 0.000000 0.000000 0.000000
  4.000000 0.000000 0.000000 0.000000
command 109, 11 operands
command 78, 5 operands
END-LIST 3
)");
}

}  // namespace
