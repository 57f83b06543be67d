// Choosing visuals, the visual table, overlays and glXGetConfig.
#include <climits>

#include "tests/X/glx/glx_session.h"

// After GoogleTest, like every X11 header.
#include <X11/Xatom.h>

namespace {

using testing::ElementsAre;
using testing::PrintToString;

// Checks which X visual an attribute list selects, what the table of chosen visuals remembers, and
// what glXGetConfig then reports. The usual path is a GlxSession opened at a server depth,
// x.choose() for the selection and x.config() to read single attributes back, with kind_of and
// buffers_of turning the answers into values that compare in one step. Environment variables are
// set through ScopedEnv inside the narrowest block, because a setting that lingered would change
// later choices in the same test. Text printed on stderr counts as part of the result.
constexpr int kUntouched = GlxSession::kUntouched;

using ClassAndDepth = std::pair<int, int>;
// X numbers its visual classes from 0 to 5, so -1 can't be confused with a visual that was really
// found.
constexpr ClassAndDepth kNoVisual = {-1, 0};

// Turns a null choice into kNoVisual, so that a refusal is compared like any other expected result
// instead of being dereferenced.
ClassAndDepth kind_of(const XVisualInfo* info) {
  return info ? ClassAndDepth{info->c_class, info->depth} : kNoVisual;
}

// Double buffering, then the bits of alpha, depth, stencil and accumulation.
std::vector<int> buffers_of(const GlxSession& x, XVisualInfo* info) {
  std::vector<int> values;
  // The order here fixes the order of the ElementsAre lists below: 1, 0, 16, 0, 16 reads as double
  // buffered, no alpha, 16 depth bits, no stencil and 16 accumulation bits.
  for (int attribute :
       {GLX_DOUBLEBUFFER, GLX_ALPHA_SIZE, GLX_DEPTH_SIZE, GLX_STENCIL_SIZE, GLX_ACCUM_ALPHA_SIZE}) {
    values.push_back(x.config(info, attribute));
  }
  return values;
}

// ---- The search ----

TEST(ChooseVisual, FindsTheClassAndDepth) {
  const struct {
    // Kept apart from the expected depth because the two can differ: on a server of depth 24,
    // asking for 9 bits of blue selects the 32 deep TrueColor visual.
    int server_depth;
    // A later size replaces an earlier one for red (33, then 0 succeeds), but not for accumulation
    // (17, then 1 still fails). INT_MAX and INT_MIN stand in two channels at once because adding
    // them as plain ints would overflow. The number 20 is refused as an attribute yet accepted as
    // the value of a transparent red, which shows that values are stepped over and not read as
    // attributes.
    Attributes attributes;
    ClassAndDepth expected;
  } cases[] = {
      {24, {GLX_USE_GL, GLX_RGBA, GLX_AUX_BUFFERS, GLX_STEREO}, {TrueColor, 24}},
      {24, {GLX_RGBA, GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE, 1}, {TrueColor, 24}},
      {24, {GLX_RGBA, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 9}, {TrueColor, 32}},
      {24, {GLX_RGBA, GLX_RED_SIZE, 33}, kNoVisual},
      {24, {GLX_RGBA, GLX_RED_SIZE, 33, GLX_RED_SIZE, 0}, {TrueColor, 24}},
      {24, {GLX_RGBA, GLX_RED_SIZE, INT_MAX, GLX_BLUE_SIZE, INT_MAX}, kNoVisual},
      {24, {GLX_RGBA, GLX_RED_SIZE, INT_MIN, GLX_BLUE_SIZE, INT_MIN}, {TrueColor, 24}},
      {24, {GLX_RGBA, GLX_X_VISUAL_TYPE_EXT, GLX_DIRECT_COLOR_EXT}, {DirectColor, 24}},
      {24, {GLX_RGBA, GLX_X_VISUAL_TYPE_EXT, GLX_NONE_EXT}, kNoVisual},
      {24, {GLX_RGBA, GLX_TRANSPARENT_RED_VALUE_EXT, 20}, {TrueColor, 24}},
      {24, {GLX_RGBA, GLX_STEREO}, kNoVisual},
      {24, {GLX_RGBA, 20}, kNoVisual},
      {24, {GLX_RGBA, GLX_DEPTH_SIZE, 24}, kNoVisual},
      {24, {GLX_RGBA, GLX_STENCIL_SIZE, 9}, kNoVisual},
      {24, {GLX_RGBA, GLX_ACCUM_RED_SIZE, 17, GLX_ACCUM_RED_SIZE, 1}, kNoVisual},
      {24, {GLX_RGBA, GLX_LEVEL, 1}, kNoVisual},
      {24, {GLX_BUFFER_SIZE, INT_MIN}, kNoVisual},
      {16, {GLX_RGBA, GLX_RED_SIZE, 1}, {TrueColor, 16}},
      {30, {GLX_RGBA, GLX_X_VISUAL_TYPE_EXT, GLX_DIRECT_COLOR_EXT}, kNoVisual},
      {8, {GLX_RGBA}, {PseudoColor, 8}},
      {8, {GLX_RGBA, GLX_RED_SIZE, 4}, {PseudoColor, 8}},
      {8, {GLX_RGBA, GLX_X_VISUAL_TYPE_EXT, GLX_TRUE_COLOR_EXT}, {TrueColor, 8}},
      {8, {GLX_BUFFER_SIZE, 12}, {PseudoColor, 8}},
      {8, {GLX_X_VISUAL_TYPE_EXT, GLX_STATIC_GRAY_EXT}, {StaticGray, 8}},
  };
  for (const auto& [server_depth, attributes, expected] : cases) {
    // The depth is given at construction, so each row opens its own session, and no choice made
    // for one row is around to influence the next.
    GlxSession x(server_depth);
    EXPECT_EQ(kind_of(x.choose(attributes)), expected) << server_depth << PrintToString(attributes);
  }
}

TEST(ChooseVisual, PrefersTheDefaultVisualToItsEquals) {
  GlxSession x(24);
  // Compares the Visual pointer, since another visual of the same class and depth would pass a
  // comparison through kind_of.
  EXPECT_EQ(x.choose({GLX_RGBA})->visual, DefaultVisual(x.display(), 0));
}

TEST(ChooseVisual, TakesEightBitTrueColorWhereColorIsRecovered) {
  // An atom outlives the connection that interned it, so the test runs a server of its own to keep
  // the atom away from other tests.
  const XServer server(8);
  GlxSession x(server);
  // False means that the atom is created if it doesn't exist yet. Its presence is what changes the
  // answer: without it, the same list at depth 8 gives PseudoColor, as the table above expects.
  XInternAtom(x, "_HP_RGB_SMOOTH_MAP_LIST", False);
  EXPECT_EQ(kind_of(x.choose({GLX_RGBA})), ClassAndDepth(TrueColor, 8));
}

TEST(ChooseVisual, RefusesABadScreenOrList) {
  const GlxSession x(24);
  int list[] = {GLX_RGBA, None};
  // The session's only valid screen is 0, so 1 is the first number past the end. The list itself
  // is good, which leaves the screen as the sole reason for the null.
  for (int screen : {-1, 1, INT_MAX}) EXPECT_EQ(glXChooseVisual(x, screen, list), nullptr);
  EXPECT_EQ(glXChooseVisual(x, 0, nullptr), nullptr);
}

TEST(ChooseVisual, ObeysTheEnvironmentOrSaysWhyNot) {
  const struct {
    // A class name and a depth, with blanks and tabs allowed around them. The name is case
    // sensitive: "truecolor 32" is refused although "TrueColor 32" works.
    std::string value;
    // A value that can't be used doesn't make the choice fail; the ordinary search takes over and
    // finds TrueColor 24. "GrayScale 8" is well formed, but this server has no such visual, so it
    // ends the same way.
    ClassAndDepth expected;
    // The part of the message that varies; empty means that nothing may be printed. The name of
    // 500 characters is reported cut to 99, and its depth as 0 instead of 8.
    std::string complaint = "";
  } cases[] = {
      {"TrueColor 32", {TrueColor, 32}},
      {" DirectColor\t24 ", {DirectColor, 24}},
      {"truecolor 32", {TrueColor, 24}, "class=truecolor, depth=32"},
      {"TrueColor", {TrueColor, 24}, "class=TrueColor, depth=0"},
      {"GrayScale 8", {TrueColor, 24}, "class=GrayScale, depth=8"},
      {"", {TrueColor, 24}, "class=, depth=0"},
      {std::string(500, 'x') + " 8",
       {TrueColor, 24},
       "class=" + std::string(99, 'x') + ", depth=0"},
  };
  // One session serves all the rows, so the variable has to be read again at every choice and not
  // just once per display.
  GlxSession x(24);
  for (const auto& row : cases) {
    const ScopedEnv variable("VELK_RGB_VISUAL", row.value.c_str());
    EXPECT_EQ(
        stderr_of([&] { EXPECT_EQ(kind_of(x.choose({GLX_RGBA})), row.expected); }),
        row.complaint.empty() ? "" : "Velk: GLX unable to find visual " + row.complaint + ".\n");
    // An empty list asks for color index. VELK_RGB_VISUAL has no say there, so even the rows with
    // a usable value get no visual.
    EXPECT_EQ(x.choose({}), nullptr);
  }
  const ScopedEnv variable("VELK_CI_VISUAL", "TrueColor 24");
  // The color index variable may name a TrueColor visual, but the mode stays what the list asked
  // for, so GLX_RGBA reads 0.
  EXPECT_EQ(x.config(x.choose({}), GLX_RGBA), 0);
}

TEST(ChooseVisual, TakesTheKindOfBackBufferFromTheEnvironment) {
  const std::string complaint =
      "Velk: invalid value for VELK_BACK_BUFFER environment variable, using an XImage.\n";
  const struct {
    const char* value;
    bool pixmap;
    std::string message;
  } cases[] = {{"pixmap", true, ""}, {"X", false, ""}, {"P", true, ""}, {"", false, complaint}};
  GlxSession x(24);
  for (const auto& row : cases) {
    const ScopedEnv variable("VELK_BACK_BUFFER", row.value);
    // A single-buffered choice has no use for the variable, so even the empty value passes without
    // a complaint.
    EXPECT_EQ(stderr_of([&] { x.choose({GLX_RGBA}); }), "");
    // The window is opened inside the capture because the message may come at any point from the
    // choice to the making of the buffer.
    EXPECT_EQ(stderr_of([&] {
                x.open_window(x.choose({GLX_RGBA, GLX_DOUBLEBUFFER}), 1, 1);
              }),
              row.message);
    // Starts as None and is filled in from the buffer that open_window left current. An XImage
    // back buffer leaves no pixmap, which is how the two kinds are told apart.
    Pixmap back = None;
    XVelkGetBackBuffer(XVelkGetCurrentBuffer(), &back, nullptr);
    EXPECT_EQ(back != None, row.pixmap) << row.value;
  }
}

// ---- The table ----

TEST(VisualTable, EveryChoiceKeepsItsOwnBuffers) {
  GlxSession x(24);
  const Attributes rich = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 1, GLX_ACCUM_RED_SIZE, 4};
  // A negative depth size asks for no depth buffer, so this choice reports zeros throughout.
  XVisualInfo* plain = x.choose({GLX_RGBA, GLX_DEPTH_SIZE, -1});
  XVisualInfo* first = x.choose(rich);
  XVisualInfo* again = x.choose(rich);
  // Asks for less than `rich` does, and shares its entry: the loop below expects 16 bits of depth
  // and accumulation here too.
  XVisualInfo* modest = x.choose({GLX_RGBA, GLX_DOUBLEBUFFER});
  XVisualInfo* alpha = x.choose({GLX_RGBA, GLX_ALPHA_SIZE, 1, GLX_STENCIL_SIZE, 1});
  // Same contents at another address. The copy reports the buffers of the plain choice and not
  // alpha's 8 and 8, so what was chosen belongs to the pointer handed out, not to the contents of
  // the struct.
  XVisualInfo copy = *alpha;

  for (XVisualInfo* info : {first, again, modest}) {
    EXPECT_THAT(buffers_of(x, info), ElementsAre(1, 0, 16, 0, 16));
  }
  EXPECT_THAT(buffers_of(x, alpha), ElementsAre(0, 8, 0, 8, 0));
  for (XVisualInfo* info : {plain, &copy}) {
    EXPECT_THAT(buffers_of(x, info), ElementsAre(0, 0, 0, 0, 0));
  }

  // Even an empty value counts as set and stops the sharing, so the request that got the rich
  // buffers above now gets double buffering and nothing more.
  const ScopedEnv hack("VELK_GLX_VISUAL_HACK", "");
  EXPECT_THAT(buffers_of(x, x.choose({GLX_RGBA, GLX_DOUBLEBUFFER})), ElementsAre(1, 0, 0, 0, 0));
}

TEST(VisualTable, AReusedAddressDoesNotInheritTheOldChoice) {
  GlxSession x(24);
  XVisualInfo* info = x.choose({GLX_RGBA});
  *info = x.visual(DirectColor);
  // The address is still that of the RGBA TrueColor choice, but the struct now describes another
  // visual. An address match alone must not bring back the old entry.
  EXPECT_EQ(x.config(info, GLX_X_VISUAL_TYPE_EXT), GLX_DIRECT_COLOR_EXT);

  // The allocator hands the same few addresses out again and again.
  for (int round = 0; round < 20; ++round) {
    int list[] = {GLX_RGBA, GLX_ALPHA_SIZE, round % 2, None};
    XVisualInfo* fresh = glXChooseVisual(x, 0, list);
    // Odd rounds ask for alpha and get 8 bits, even rounds get 0. An entry left over from the
    // round before would give the opposite answer.
    EXPECT_EQ(x.config(fresh, GLX_ALPHA_SIZE), round % 2 * 8);
    XFree(fresh);
  }
}

TEST(VisualTable, LimitsTheChoicesOfOpenDisplaysButNotTheQueries) {
  // The second round repeats everything on a new display. It reaches 100 choices again only if
  // closing the first display gave its entries back.
  for (int round = 0; round < 2; ++round) {
    GlxSession x(24);
    XVisualInfo made_up = x.visual(TrueColor);
    // Queries 150 ids that were never chosen, more than the 100 choices that follow. If queries
    // used up the same limit, those choices would fail early.
    for (made_up.visualid = 0x10000; made_up.visualid < 0x10000 + 150; ++made_up.visualid) {
      ASSERT_EQ(x.config(&made_up, GLX_USE_GL), True);
    }
    {
      // Without this, equal requests would share one entry and the limit would never be reached.
      const ScopedEnv every_choice_anew("VELK_GLX_VISUAL_HACK", "1");
      for (int i = 0; i < 100; ++i) ASSERT_NE(x.choose({GLX_RGBA}), nullptr) << i;
    }
    // The table is full and no entry is double buffered, so this request would need a new one.
    EXPECT_EQ(stderr_of([&] {
                EXPECT_EQ(x.choose({GLX_RGBA, GLX_DOUBLEBUFFER}), nullptr);
              }),
              "GLX Error: maximum number of visuals exceeded\n");
    // The variable is out of scope again, so a plain request can share an existing entry and
    // succeeds in spite of the full table.
    EXPECT_NE(x.choose({GLX_RGBA}), nullptr);
    // The loop left made_up one past the last id it queried, so this is a first query for a new
    // visual and not a repeated one.
    EXPECT_EQ(x.config(&made_up, GLX_USE_GL), True);
  }
}

// ---- glXGetConfig ----

TEST(GetConfig, DescribesAVisualThatWasNeverChosen) {
  const GlxSession x(16);
  XVisualInfo info = x.visual(TrueColor);
  // The channels of 5, 6 and 5 bits add up to the buffer size of 16. With no transparency there is
  // no transparent value to report, so those queries leave the output as it was.
  const std::map<int, int> expected = {{GLX_USE_GL, 1},
                                       {GLX_BUFFER_SIZE, 16},
                                       {GLX_LEVEL, 0},
                                       {GLX_RGBA, 1},
                                       {GLX_STEREO, 0},
                                       {GLX_AUX_BUFFERS, 0},
                                       {GLX_RED_SIZE, 5},
                                       {GLX_GREEN_SIZE, 6},
                                       {GLX_BLUE_SIZE, 5},
                                       {GLX_ACCUM_RED_SIZE, 16},
                                       {GLX_X_VISUAL_TYPE_EXT, GLX_TRUE_COLOR_EXT},
                                       {GLX_TRANSPARENT_TYPE_EXT, GLX_NONE_EXT},
                                       {GLX_TRANSPARENT_INDEX_VALUE_EXT, kUntouched},
                                       {GLX_TRANSPARENT_ALPHA_VALUE_EXT, kUntouched}};
  for (const auto& [attribute, value] : expected) {
    EXPECT_EQ(x.config(&info, attribute), value) << attribute;
  }
  // A visual that was never chosen is described with a full set of buffers, whereas one that was
  // chosen reports only what its choice brought.
  EXPECT_THAT(buffers_of(x, &info), ElementsAre(1, 0, 16, 8, 16));

  int value = kUntouched;
  for (int attribute : {0, 18, 33, 0x29}) {
    EXPECT_EQ(glXGetConfig(x, &info, attribute, &value), GLX_BAD_ATTRIBUTE);
  }
  EXPECT_EQ(glXGetConfig(x, nullptr, GLX_RGBA, &value), GLX_BAD_VISUAL);
  // None of the failed calls above may write to the output, whether the attribute or the visual
  // was at fault.
  EXPECT_EQ(value, kUntouched);
  EXPECT_EQ(glXGetConfig(x, &info, GLX_RGBA, nullptr), Success);
}

TEST(GetConfig, ColorIndexVisualsGetNoAccumulationBuffer) {
  GlxSession x(8);
  // The request for 32 accumulation bits is dropped and not refused: a visual is still found, and
  // it reports none.
  EXPECT_THAT(buffers_of(x, x.choose({GLX_ACCUM_RED_SIZE, 32})), ElementsAre(0, 0, 0, 0, 0));
}

TEST(GetConfig, RefusesVisualsThatCannotBeDrawnOn) {
  GlxSession x(30);
  XVisualInfo wide = x.visual(TrueColor), shallow = wide;
  // The server has no such visual; the struct is altered by hand so that a second unusable shape,
  // PseudoColor of depth 2, takes the same path.
  shallow.c_class = PseudoColor;
  shallow.depth = 2;
  const std::string message = "Velk: error in glXCreateContext: bad visual\n";
  for (XVisualInfo* info : {&wide, &shallow}) {
    int value;
    EXPECT_EQ(stderr_of([&] {
                // GLX_USE_GL answers False, while other attributes give GLX_BAD_VISUAL. Each of
                // the three calls prints the message once, hence three copies.
                EXPECT_EQ(x.config(info, GLX_USE_GL), False);
                EXPECT_EQ(glXGetConfig(x, info, GLX_RGBA, &value), GLX_BAD_VISUAL);
                EXPECT_EQ(x.make_context(info), nullptr);
              }),
              message + message + message);
  }
}

// ---- Overlays ----

class Overlays : public testing::Test {
 protected:
  // Four items a record: visual, transparent type, transparent value, layer.
  void publish(std::vector<long> items, Atom type = None, int format = 32) {
    const Atom name = XInternAtom(x, "SERVER_OVERLAY_VISUALS", False);
    // With no type given, the property's own name serves as its type. Xlib takes format 32 data as
    // an array of long, even where long has 64 bits, which is why the items are longs.
    XChangeProperty(x, x.root(), name, type ? type : name, format, PropModeReplace,
                    reinterpret_cast<unsigned char*>(items.data()), int(items.size()));
  }

  // Reduces the choice to an id; 0 is never a valid X id and stands for no visual.
  long chosen_id(const Attributes& attributes) {
    const XVisualInfo* info = x.choose(attributes);
    return info ? long(info->visualid) : 0;
  }

  // The property sits on the root window, so each test has its own server. The order of the
  // members matters: x connects to this server, and the ids below are read through x.
  const XServer server{24};
  GlxSession x{server};
  const long true24 = x.visual(TrueColor).visualid, direct24 = x.visual(DirectColor).visualid,
             true32 = x.visual(TrueColor, 32).visualid;
};

TEST_F(Overlays, TheDeepestMatchingRecordWins) {
  constexpr long kUnknownVisual = 0x7777777;
  // An unknown visual is passed over, one visual may appear in several layers, and the three items
  // at the end are too few for a record and are ignored.
  publish({kUnknownVisual, 1, 7, 1,   //
           direct24,       1, 7, 1,   //
           true24,         1, 9, 1,   //
           true32,         0, 0, 1,   //
           true24,         0, 0, -1,  //
           true32,         0, 0});
  // At level 1 the 32 deep visual beats both 24 deep ones. Asking for an index overlay leaves the
  // two 24 deep records, and the first listed, direct24, wins. A buffer size of 99 or an unknown
  // visual type rules nothing out.
  const std::pair<Attributes, long> cases[] = {
      {{GLX_LEVEL, 1}, true32},
      {{GLX_LEVEL, -1, GLX_BUFFER_SIZE, 99}, true24},
      {{GLX_LEVEL, 2}, 0},
      {{GLX_LEVEL, 1, GLX_TRANSPARENT_TYPE_EXT, GLX_TRANSPARENT_INDEX_EXT}, direct24},
      {{GLX_LEVEL, 1, GLX_TRANSPARENT_TYPE_EXT, GLX_NONE_EXT}, true32},
      {{GLX_LEVEL, 1, GLX_TRANSPARENT_TYPE_EXT, GLX_TRANSPARENT_RGB_EXT}, 0},
      {{GLX_LEVEL, 1, GLX_TRANSPARENT_INDEX_VALUE_EXT, 9}, true24},
      {{GLX_LEVEL, 1, GLX_X_VISUAL_TYPE_EXT, GLX_DIRECT_COLOR_EXT}, direct24},
      {{GLX_LEVEL, 1, GLX_X_VISUAL_TYPE_EXT, 12345}, true32},
  };
  for (const auto& [attributes, expected] : cases) {
    EXPECT_EQ(chosen_id(attributes), expected) << PrintToString(attributes);
  }
}

TEST_F(Overlays, ConfigReportsLevelAndTransparency) {
  // The second record has transparent type 0, so its value of 7 must not be reported.
  publish({true24, 1, 7, 2, direct24, 0, 7, -1});
  const auto described = [&](XVisualInfo* info) {
    return std::vector{x.config(info, GLX_LEVEL), x.config(info, GLX_RGBA),
                       x.config(info, GLX_TRANSPARENT_TYPE_EXT),
                       x.config(info, GLX_TRANSPARENT_INDEX_VALUE_EXT)};
  };
  XVisualInfo overlay = x.visual(TrueColor), underlay = x.visual(DirectColor);
  EXPECT_THAT(described(&overlay), ElementsAre(2, 0, GLX_TRANSPARENT_INDEX_EXT, 7));
  EXPECT_THAT(buffers_of(x, &overlay), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_THAT(described(&underlay), ElementsAre(-1, 0, GLX_NONE_EXT, kUntouched));
  // Choosing the overlay with GLX_RGBA changes its description: RGBA becomes 1 and the
  // transparency is given as RGB, although the property says nothing different.
  EXPECT_THAT(described(x.choose({GLX_LEVEL, 2, GLX_RGBA})),
              ElementsAre(2, 1, GLX_TRANSPARENT_RGB_EXT, 7));
}

TEST_F(Overlays, AMalformedPropertyListsNothing) {
  // Each call replaces the property, so the faults are tried one at a time: a wrong type, then a
  // wrong format, then a record one item short.
  publish({true24, 0, 0, 1}, XA_CARDINAL);
  EXPECT_EQ(chosen_id({GLX_LEVEL, 1}), 0);
  publish({true24, 0, 0, 1}, None, 8);
  EXPECT_EQ(chosen_id({GLX_LEVEL, 1}), 0);
  publish({true24, 0, 0});
  EXPECT_EQ(chosen_id({GLX_LEVEL, 1}), 0);
}

}  // namespace
