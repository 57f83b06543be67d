// glXUseXFont, against what the server itself draws.
#include <climits>

#include "tests/X/glx/glx_session.h"
#include "tests/support/allocation.h"

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int kWidth = 128, kHeight = 64;
constexpr int kPenX = 32, kPenY = 32;

// Window coordinates count from the bottom left, whatever matrices are set.
void place_pen() { glWindowPos2iVELK(kPenX, kPenY); }

GLint pen_travel() { return get_ints(GL_CURRENT_RASTER_POSITION)[0] - kPenX; }

// The server's built-in fonts: "fixed" is 6 wide, and "cursor" has glyphs of all shapes and
// origins.
TEST(UseXFont, ListsDrawWhatXDrawStringDoes) {
  for (const auto& [depth, name] : {std::pair{24, "fixed"}, {16, "cursor"}, {8, "fixed"}}) {
    GlxSession x(depth);
    const Window window = x.open_window(x.choose({GLX_RGBA}), kWidth, kHeight);
    const Font font = XLoadFont(x, name);
    const std::string text = "Vg j,";
    // Unusual unpacking state, which would garble the glyph bitmaps if it were applied to them. It
    // must also be intact afterwards.
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_TRUE);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
    // Fills lists 1032 to 1127. With a list base of 1000, each byte of the text then calls its own
    // list: 'V' is 86 and calls 1086.
    glXUseXFont(font, ' ', 96, 1000 + ' ');
    EXPECT_THAT((std::array{get_int(GL_UNPACK_LSB_FIRST), get_int(GL_UNPACK_SKIP_ROWS),
                            get_int(GL_UNPACK_ALIGNMENT)}),
                ElementsAre(1, 3, 4));
    EXPECT_FALSE(glIsList(1000 + ' ' + 96));

    place_pen();
    glListBase(1000);
    glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
    EXPECT_GL_ERROR(GL_NO_ERROR);
    XPixels drawn = x.pixels(window);
    for (auto& row : drawn) {
      // The reference has depth 1, so only set or not set can be compared.
      for (unsigned long& pixel : row) pixel = pixel != 0;
    }

    const Pixmap reference = x.make_pixmap(1, kWidth, kHeight);
    XGCValues values{};
    values.foreground = 1;
    values.font = font;
    const GC gc = XCreateGC(x, reference, GCForeground | GCFont, &values);
    // X counts rows from the top: 64 - 1 - 32 = 31 is the row that GL calls 32.
    XDrawString(x, reference, gc, kPenX, kHeight - 1 - kPenY, text.data(), int(text.size()));
    XFreeGC(x, gc);
    // Two blank images would be equal as well.
    EXPECT_THAT(drawn, testing::Contains(testing::Contains(1u)));
    EXPECT_TRUE(drawn == x.pixels(reference)) << name << " at depth " << depth;
  }
}

class FixedFont : public testing::Test {
 protected:
  // Must come first, since the next two members are initialized through it. open_window leaves its
  // context current for the tests.
  GlxSession x{24};
  const Window window = x.open_window(x.choose({GLX_RGBA}), kWidth, kHeight);
  const Font font = XLoadFont(x, "fixed");
};

TEST_F(FixedFont, CharactersOutsideItOnlyAdvance) {
  glXUseXFont(font, -1, 1, 1);
  // Must not be cut down to a byte, which would give 'A'.
  glXUseXFont(font, 256 + 'A', 1, 2);
  // Both the second character and the second list lie past INT_MAX. The list number is still valid
  // as an unsigned value.
  glXUseXFont(font, INT_MAX, 2, INT_MAX);
  place_pen();
  for (GLuint list : {1u, 2u, GLuint{INT_MAX}, INT_MAX + 1u}) glCallList(list);
  EXPECT_EQ(pen_travel(), 4 * 6);
  EXPECT_THAT(x.pixels(window), Each(Each(0u)));
}

TEST_F(FixedFont, ARefusedListNameDrawsNothing) {
  place_pen();
  // Asks for lists 0 and 1. List 0 is invalid, but list 1 is still made, and the commands meant
  // for list 0 must not run at once and move the pen.
  glXUseXFont(font, 'A', 2, 0);
  EXPECT_GL_ERROR(GL_INVALID_VALUE);
  EXPECT_TRUE(glIsList(1));
  EXPECT_EQ(pen_travel(), 0);
  EXPECT_THAT(x.pixels(window), Each(Each(0u)));
}

TEST_F(FixedFont, ABadCallMakesNoList) {
  const auto use_font = [&] { glXUseXFont(font, 'A', 1, 1); };
  expect_refused({
      {GL_INVALID_VALUE, "Couldn't get font structure information",
       [&] { glXUseXFont(window, 'A', 1, 1); }},
      {GL_OUT_OF_MEMORY, "Couldn't allocate bitmap in glXUseXFont()",
       [&] {
         const AllocationWatch watch(0, 1);
         use_font();
       }},
      {GL_INVALID_OPERATION, "glXUseXFont",
       [&] {
         glNewList(7, GL_COMPILE);
         use_font();
         // The refusal must leave the list being compiled open.
         EXPECT_EQ(get_int(GL_LIST_INDEX), 7);
         glEndList();
       }},
  });
  expect_refused_inside_begin_end({{GL_INVALID_OPERATION, "glXUseXFont", use_font}});

  const GLXContext context = glXGetCurrentContext();
  glXMakeCurrent(x, None, nullptr);
  use_font();
  // Bound again only because glIsList needs a context to answer.
  glXMakeCurrent(x, window, context);
  EXPECT_FALSE(glIsList(1));
}

}  // namespace
