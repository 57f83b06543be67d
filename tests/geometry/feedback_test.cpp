/*
 * Checks what feedback and selection modes write into the application's buffers, and what
 * glRenderMode returns on leaving them. A test registers a buffer, enters the mode, draws or
 * changes names, and reads the buffer once glRenderMode has closed the pass. Buffers carry marker
 * values where an overrun or a lost word would show.
 */
#include "tests/geometry/reported.h"
#include "velk/upcalls.h"

namespace {

using testing::ElementsAre;

TEST(Feedback, TheTypeDecidesWhatAVertexReports) {
  // The vertex (1, -1, 0, 2) divides to (0.5, -0.5, 0), which a 4 x 4 window puts at (3, 1) with
  // depth 0.5. The 4D type adds the clip w of 2, and an index scene reports one colour value
  // instead of four.
  const struct {
    GLenum format, type;
    Floats vertex;
  } cases[] = {
      {GL_RGBA, GL_2D, {3, 1}},
      {GL_RGBA, GL_3D, {3, 1, 0.5}},
      {GL_RGBA, GL_3D_COLOR, {3, 1, 0.5, 0, 1, 0, 1}},
      {GL_RGBA, GL_3D_COLOR_TEXTURE, {3, 1, 0.5, 0, 1, 0, 1, 5, 6, 7, 1}},
      {GL_COLOR_INDEX, GL_4D_COLOR_TEXTURE, {3, 1, 0.5, 2, 9, 5, 6, 7, 1}},
  };
  for (auto [format, type, expected] : cases) {
    Scene scene(4, 4, format);
    set_color(kGreen);
    glIndexi(9);
    glTexCoord3f(5, 6, 7);
    expected.insert(expected.begin(), GL_POINT_TOKEN);
    EXPECT_EQ(feedback_of(type, [] { glBegin(GL_POINTS), glVertex4f(1, -1, 0, 2), glEnd(); }),
              expected);
  }
}

TEST(Feedback, AFullBufferIsReportedAndNeverOverrun) {
  Scene scene(4, 4);
  // One element more than GL is told about, so a write past the end would replace the last -7.
  Floats buffer(4, -7);
  glFeedbackBuffer(3, GL_2D, buffer.data());
  glPassThrough(1);  // outside feedback: ignored
  glRenderMode(GL_FEEDBACK);
  glPassThrough(2.5);
  glPassThrough(3.5);
  // The second marker needs two values and only one fits, so the pass returns -1. The same call
  // opens a new pass from the start of the buffer, where one point of 3 values fits exactly.
  EXPECT_EQ(glRenderMode(GL_FEEDBACK), -1);
  EXPECT_THAT(buffer, ElementsAre(GL_PASS_THROUGH_TOKEN, 2.5, GL_PASS_THROUGH_TOKEN, -7));
  draw(GL_POINTS, {{0, 0, 0}});
  EXPECT_EQ(glRenderMode(GL_RENDER), 3);
}

// Setting a valid raster position counts as a hit at that depth, so no primitive is needed.
void hit_at(GLfloat z) { glWindowPos3fVELK(0, 0, z); }

TEST(Selection, EachChangeOfNamesWritesThePendingHit) {
  Scene scene(4, 4);
  // A record holds the number of names, the least and greatest depth, then the names from the
  // bottom up. Depths 0 to 1 are scaled to the full 32 bits, so 0.25 gives 2^30. The first record
  // merges the hits at 0.5 and 0.25, because no name changed between them.
  const std::vector<GLuint> records = {2, 1u << 30, 1u << 31, 7, 8,  //
                                       2, ~0u,      ~0u,      7, 9,  //
                                       1, 0,        ~0u,      7,     //
                                       0, 0,        0};
  for (size_t size : {records.size(), records.size() - 1}) {
    std::vector<GLuint> buffer(records.size(), 0);
    // The last word of the records is 0, so 99 shows whether it was written. In the short pass it
    // must survive.
    buffer.back() = 99;
    glSelectBuffer(GLsizei(size), buffer.data());
    glPushName(1);  // outside selection: ignored
    glRenderMode(GL_SELECT);
    glPushName(7);
    glPushName(8);
    hit_at(0.5), hit_at(0.25);
    glLoadName(9);
    hit_at(1);
    glPopName();
    draw(GL_LINES, {{0, 0, -3}, {0, 0, 3}});
    glInitNames();
    // A depth just below 0 must be clamped, since converting it to unsigned could give a huge
    // value. The name stack is empty by now, and leaving the mode writes this last record.
    gl_update_hitflag(CC, -1e-6f);

    const bool fits = size == records.size();
    EXPECT_EQ(glRenderMode(GL_RENDER), fits ? 4 : -1);
    std::vector<GLuint> expected = records;
    if (!fits) expected.back() = 99;
    EXPECT_EQ(buffer, expected);
  }
}

TEST(Selection, ARefusedPushOrPopStillWritesTheHitButARefusedLoadDoesNot) {
  Scene scene(4, 4);
  std::vector<GLuint> buffer(200);
  glSelectBuffer(200, buffer.data());
  glRenderMode(GL_SELECT);
  expect_refused({
      {GL_INVALID_OPERATION, "glLoadName", [] { hit_at(0), glLoadName(1); }},
      {GL_STACK_UNDERFLOW, "glPopName", [] { hit_at(0), glPopName(); }},
      {GL_INVALID_OPERATION, "glSelectBuffer", [] { hit_at(0), glSelectBuffer(0, nullptr); }},
  });
  for (GLuint name = 0; name < 64; ++name) glPushName(name);
  expect_refused({{GL_STACK_OVERFLOW, "glPushName", [] { hit_at(0), glPushName(64); }}});
  hit_at(0);
  // The four records come from the refused pop, the first push, the refused push and this call.
  // The hit before the refused load stays pending and merges into the pop's record.
  EXPECT_EQ(glRenderMode(GL_RENDER), 4);
}

TEST(RenderModes, BadCallsAreRefused) {
  Scene scene(2, 2);
  GLfloat floats[4];
  GLuint words[4];
  // The cases build on each other: entering feedback fails right after the null buffer was
  // refused, although a good buffer had been given just before. A null selection buffer is
  // accepted when set, and refused only on entering the mode.
  expect_refused({
      {GL_INVALID_ENUM, "glRenderMode", [] { glRenderMode(GL_FILL); }},
      {GL_INVALID_VALUE, "glFeedbackBuffer(size<0)", [&] { glFeedbackBuffer(-1, GL_2D, floats); }},
      {GL_INVALID_ENUM, "glFeedbackBuffer", [&] { glFeedbackBuffer(4, GL_RGB, floats); }},
      {GL_INVALID_VALUE, "glFeedbackBuffer(buffer==NULL)",
       [&] { glFeedbackBuffer(4, GL_2D, floats), glFeedbackBuffer(4, GL_2D, nullptr); }},
      {GL_INVALID_OPERATION, "glRenderMode", [] { glRenderMode(GL_FEEDBACK); }},
      {GL_INVALID_VALUE, "glSelectBuffer(size<0)", [&] { glSelectBuffer(-1, words); }},
      {GL_INVALID_OPERATION, "glRenderMode", [] { glRenderMode(GL_SELECT); }},
      {GL_INVALID_OPERATION, "glRenderMode",
       [] { glSelectBuffer(4, nullptr), glRenderMode(GL_SELECT); }},
      {GL_INVALID_OPERATION, "glFeedbackBuffer",
       [&] { feedback_of(GL_2D, [&] { glFeedbackBuffer(4, GL_2D, floats); }); }},
  });
  // The arguments are valid, so only the place of the calls can be the reason for the errors.
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glRenderMode", [] { glRenderMode(GL_RENDER); }},
      {GL_INVALID_OPERATION, "glFeedbackBuffer", [&] { glFeedbackBuffer(4, GL_2D, floats); }},
      {GL_INVALID_OPERATION, "glPassThrough", [] { glPassThrough(1); }},
      {GL_INVALID_OPERATION, "glSelectBuffer", [&] { glSelectBuffer(4, words); }},
      {GL_INVALID_OPERATION, "glInitNames", glInitNames},
      {GL_INVALID_OPERATION, "glPopName", glPopName},
  });
}

}  // namespace
