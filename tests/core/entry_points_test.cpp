/*
 * Checks that the many typed GL entry points convert their arguments properly before they reach
 * the dispatch table, and how calls behave with bad names or without a context. Conversion tests
 * replace table slots with functions that store their arguments in `received`, then compare that
 * with the expected floats. The remaining tests let calls take effect and read the state, the
 * error or the debug output back. Because `received` is shared, it is cleared before each recorded
 * call, so a call that reaches no slot shows up as empty.
 */
#include <cmath>
#include <type_traits>
#include <utility>

#include "core/dispatch.h"
#include "tests/support/scene.h"

namespace {

// What the last call handed to its slot.
Floats received;

// Makes the slot note its arguments instead of acting.
template <class... Arguments>
void record(void (*&slot)(gl_context*, Arguments...)) {
  // The lambda captures nothing and so converts to the plain function pointer a slot holds; this
  // works because `received` is at namespace scope. The argument types are deduced from the slot.
  slot = [](gl_context*, Arguments... arguments) { received = {GLfloat(arguments)...}; };
}

// Calls both forms of an entry point with 5, 6, 7, 8 in its own type, after `leading`.
template <int Count, class T>
void expect_both_forms(auto scalar_form, auto array_form, const Floats& expected, auto... leading) {
  // Holds exactly Count elements, with none to spare, so an array form that reads too far leaves
  // the allocation.
  const std::vector<T> values = [] {
    std::vector<T> counting{5, 6, 7, 8};
    return std::vector<T>(counting.begin(), counting.begin() + Count);
  }();
  received.clear();
  // Spreads the vector into separate arguments: a Count of 2 calls scalar_form(leading..., 5, 6).
  [&]<size_t... I>(std::index_sequence<I...>) { scalar_form(leading..., values[I]...); }
  (std::make_index_sequence<Count>{});
  EXPECT_EQ(received, expected);
  received.clear();
  array_form(leading..., values.data());
  EXPECT_EQ(received, expected);
}

// Pastes names together: (glVertex, 2, , ...) tests glVertex2s and glVertex2sv, then the i, f and
// d pairs. The variable part is the expected result followed by the arguments that come before the
// coordinates. The braces give each use its own trace scope.
#define EXPECT_FAMILY(name, count, suffix, ...)                                                    \
  {                                                                                                \
    SCOPED_TRACE(#name #count #suffix);                                                            \
    expect_both_forms<count, GLshort>(name##count##s##suffix, name##count##sv##suffix,             \
                                      __VA_ARGS__);                                                \
    expect_both_forms<count, GLint>(name##count##i##suffix, name##count##iv##suffix, __VA_ARGS__); \
    expect_both_forms<count, GLfloat>(name##count##f##suffix, name##count##fv##suffix,             \
                                      __VA_ARGS__);                                                \
    expect_both_forms<count, GLdouble>(name##count##d##suffix, name##count##dv##suffix,            \
                                       __VA_ARGS__);                                               \
  }

TEST(EntryPoints, CoordinatesOfEveryTypeArriveAsFloatsWithTheirDefaults) {
  Scene scene(1, 1);
  // A copy is patched, so the context's own Exec table stays whole for the switch back at the end.
  gl_api_table table = CC->Exec;
  record(table.Vertex2f), record(table.Vertex3f), record(table.Vertex4f);
  record(table.TexCoord2f), record(table.TexCoord4f), record(table.MultiTexCoord4f);
  record(table.RasterPos4f), record(table.WindowPos4fVELK);
  // glVertex3fv has a slot that takes a pointer, which record cannot turn into a float, so this
  // one copies the three values itself.
  table.Vertex3fv = [](gl_context*, const GLfloat* v) { received.assign(v, v + 3); };
  gl_set_api_table(CC, &table);

  // What a vector without all four coordinates is completed with: y and z become 0, w becomes 1.
  const Floats one{5, 0, 0, 1}, two{5, 6, 0, 1}, three{5, 6, 7, 1}, four{5, 6, 7, 8};
  // Two-component vertices have a slot of their own and arrive without padding, unlike the raster
  // positions below.
  EXPECT_FAMILY(glVertex, 2, , Floats({5, 6}));
  EXPECT_FAMILY(glVertex, 3, , Floats({5, 6, 7}));
  EXPECT_FAMILY(glVertex, 4, , four);
  EXPECT_FAMILY(glTexCoord, 1, , one);
  EXPECT_FAMILY(glTexCoord, 2, , Floats({5, 6}));
  EXPECT_FAMILY(glTexCoord, 3, , three);
  EXPECT_FAMILY(glTexCoord, 4, , four);
  EXPECT_FAMILY(glRasterPos, 2, , two);
  EXPECT_FAMILY(glRasterPos, 3, , three);
  EXPECT_FAMILY(glRasterPos, 4, , four);
  EXPECT_FAMILY(glWindowPos, 2, VELK, two);
  EXPECT_FAMILY(glWindowPos, 3, VELK, three);
  EXPECT_FAMILY(glWindowPos, 4, VELK, four);
  // The trailing 9 is the texture target. It comes first in the call and must come through
  // unchanged as the first recorded value.
  EXPECT_FAMILY(glMultiTexCoord, 1, SGIS, Floats({9, 5, 0, 0, 1}), 9);
  EXPECT_FAMILY(glMultiTexCoord, 2, SGIS, Floats({9, 5, 6, 0, 1}), 9);
  EXPECT_FAMILY(glMultiTexCoord, 3, SGIS, Floats({9, 5, 6, 7, 1}), 9);
  EXPECT_FAMILY(glMultiTexCoord, 4, SGIS, Floats({9, 5, 6, 7, 8}), 9);
  EXPECT_FAMILY(glMultiTexCoord, 1, EXT, Floats({9, 5, 0, 0, 1}), 9);
  EXPECT_FAMILY(glMultiTexCoord, 2, EXT, Floats({9, 5, 6, 0, 1}), 9);
  EXPECT_FAMILY(glMultiTexCoord, 3, EXT, Floats({9, 5, 6, 7, 1}), 9);
  EXPECT_FAMILY(glMultiTexCoord, 4, EXT, Floats({9, 5, 6, 7, 8}), 9);

  // Null puts the context's own functions back, which the next call proves by changing the current
  // coordinates.
  gl_set_api_table(CC, nullptr);
  glTexCoord2i(3, 4);
  EXPECT_EQ(get_floats(GL_CURRENT_TEXTURE_COORDS), Floats({3, 4, 0, 1}));
}

TEST(EntryPoints, ScaleAndRoundTheirArguments) {
  Scene scene(1, 1);
  // A reference this time: the table in use is patched in place, and nothing later in this test
  // needs the replaced functions.
  gl_api_table& table = CC->API;
  record(table.Color3f), record(table.Color4f), record(table.Color4ub), record(table.Normal3f);
  record(table.Indexi), record(table.Indexf), record(table.Rectf), record(table.PolygonOffset);
  record(table.PixelStorei), record(table.EvalCoord2f), record(table.MapGrid2f);
  const GLshort corner[] = {1, 2}, opposite[] = {3, 4};
  // Signed colours map c to (2c + 1) / (2^bits - 1), so the extremes give 1 and -1 and zero gives
  // a small positive number. For 32 bits, 0 gives about 2^-32 and 1 << 30 gives 0.5.
  const GLint extremes[] = {INT32_MAX, INT32_MIN, 0, 1 << 30};
  // Unsigned values are divided by their maximum, except bytes, which pass unscaled with alpha
  // 255. Normal components of 1e-6 become 0 while 2e-5 survives. The EXT polygon bias is
  // multiplied by 65535, so 0.5 becomes 32767.5. Float pixel-store values lose their fraction, and
  // NaN becomes 0.
  const struct {
    std::function<void()> call;
    Floats expected;
  } cases[] = {
      {[] { glColor3b(127, -128, 0); }, {1, -1, 1 / 255.0f}},
      {[] { glColor3s(32767, -32768, 0); }, {1, -1, 1 / 65535.0f}},
      {[] { glColor4us(65535, 0, 1, 65535); }, {1, 0, 1 / 65535.0f, 1}},
      {[] { glColor3ui(0xFFFFFFFF, 0, 1u << 31); }, {1, 0, 0.5}},
      {[&] { glColor4iv(extremes); }, {1, -1, 0x1p-32, 0.5}},
      {[] { glColor3ub(1, 2, 3); }, {1, 2, 3, 255}},
      {[] { glNormal3b(127, -128, 0); }, {1, -1, 1 / 255.0f}},
      {[] { glNormal3d(1e-6, -1e-6, 2e-5); }, {0, 0, 2e-5f}},
      {[] { glIndexs(-2); }, {-2}},
      {[] { glIndexub(200); }, {200}},
      {[] { glIndexd(2.5); }, {2.5}},
      {[&] { glRectsv(corner, opposite); }, {1, 2, 3, 4}},
      {[] { glEvalCoord2d(0.25, 0.5); }, {0.25, 0.5}},
      {[] { glMapGrid2d(1, 2, 3, 4, 5, 6); }, {1, 2, 3, 4, 5, 6}},
      {[] { glPolygonOffsetEXT(1, 0.5); }, {1, 32767.5}},
      {[] { glPixelStoref(1, 3.9f); }, {1, 3}},
      {[] { glPixelStoref(1, NAN); }, {1, 0}},
  };
  for (const auto& row : cases) {
    received.clear();
    row.call();
    // The pointer difference is the index of the row, since the loop variable refers into the
    // array.
    EXPECT_EQ(received, row.expected) << "row " << &row - cases;
  }
}

TEST(EntryPoints, ParameterFormsReadNoMoreThanTheyWereGiven) {
  Scene scene(1, 1);
  // Names a vector parameter through the scalar form: the one value becomes the first component
  // and the rest are zero.
  glFogf(GL_FOG_COLOR, 0.5);
  EXPECT_EQ(get_floats(GL_FOG_COLOR), Floats({0.5, 0, 0, 0}));

  // Each vector has just the length its parameter needs, so reading four values for the fog mode
  // or the spot direction would run past the end.
  const std::vector<GLint> mode{GL_LINEAR}, direction{1, 2, 3}, color{INT32_MAX, 1 << 30, 0, 0};
  glFogiv(GL_FOG_MODE, mode.data());
  EXPECT_EQ(get_int(GL_FOG_MODE), GL_LINEAR);
  glLightModeliv(GL_LIGHT_MODEL_AMBIENT, color.data());
  // Integer colours are scaled to the range of -1 to 1, which makes zero 2^-32; the spot direction
  // below keeps its integers as they are.
  EXPECT_EQ(get_floats(GL_LIGHT_MODEL_AMBIENT), Floats({1, 0.5, 0x1p-32, 0x1p-32}));
  Floats answer(3);
  glLightiv(GL_LIGHT1, GL_SPOT_DIRECTION, direction.data());
  glGetLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, answer.data());
  EXPECT_EQ(answer, Floats({1, 2, 3}));

  const std::vector<GLushort> entries{65535, 0};
  glPixelMapusv(GL_PIXEL_MAP_R_TO_R, 2, entries.data());
  glGetPixelMapfv(GL_PIXEL_MAP_R_TO_R, answer.data());
  // The map has two entries, so the query must write two values and leave the 3 from the previous
  // answer alone.
  EXPECT_EQ(answer, Floats({1, 0, 3}));
  // One entry beyond the limit of 256. The array holds only two, so the size has to be refused
  // before any entry is read.
  glPixelMapusv(GL_PIXEL_MAP_R_TO_R, 257, entries.data());
  EXPECT_GL_ERROR(GL_INVALID_VALUE);
}

TEST(EntryPoints, ScalarFormsCompleteAVectorWithZeros) {
  Scene scene(1, 1);
  // The answer starts as -1, so each zero found there was stored by the setter and copied out by
  // the getter.
  const auto expect_padded = [](auto set, auto get, GLenum target, GLenum pname) {
    Floats answer(4, -1);
    set(target, pname, 1);
    get(target, pname, answer.data());
    EXPECT_EQ(answer, Floats({1, 0, 0, 0})) << pname;
  };
  expect_padded(glLightf, glGetLightfv, GL_LIGHT0, GL_DIFFUSE);
  expect_padded(glLighti, glGetLightfv, GL_LIGHT0, GL_POSITION);
  expect_padded(glMaterialf, glGetMaterialfv, GL_FRONT, GL_AMBIENT);
  expect_padded(glTexEnvf, glGetTexEnvfv, GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR);
  expect_padded(glTexParameterf, glGetTexParameterfv, GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR);
  expect_padded(glTexGend, glGetTexGenfv, GL_T, GL_OBJECT_PLANE);
}

TEST(EntryPoints, IntegerVectorsAreReadOnlyForANameOfTheirCommand) {
  Scene scene(1, 1);
  // The pointers are null, so the name must be rejected before the vector is touched. Each name is
  // valid elsewhere in GL, but not for the command it is given to.
  expect_refused({
      {GL_INVALID_ENUM, "glFog", [] { glFogiv(GL_FOG, nullptr); }},
      {GL_INVALID_ENUM, "glLight", [] { glLightiv(GL_LIGHT0, GL_EMISSION, nullptr); }},
      {GL_INVALID_ENUM, "glMaterial(pname)", [] { glMaterialiv(GL_BACK, GL_POSITION, nullptr); }},
  });

  // Passes the address of a single GLint, so these parameters must be read as one value, not four.
  const auto expect_stored = [](auto set, auto get, GLenum target, GLenum pname, GLint value) {
    GLint answer = -1;
    set(target, pname, &value);
    get(target, pname, &answer);
    EXPECT_EQ(answer, value) << pname;
  };
  expect_stored(glLightiv, glGetLightiv, GL_LIGHT0, GL_SPOT_EXPONENT, 7);
  expect_stored(glLightiv, glGetLightiv, GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 7);
  expect_stored(glMaterialiv, glGetMaterialiv, GL_BACK, GL_SHININESS, 7);
  expect_stored(glTexGeniv, glGetTexGeniv, GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
}

TEST(EntryPoints, WithoutAContextDoNothingAndOnlySomeSaySo) {
  const std::string complaint = "Velk user error: no rendering context.\n";
  // These return without a word and without following their null pointers; even glGetError answers
  // 0.
  EXPECT_EQ(debug_output_of([] {
              glVertex3dv(nullptr), glColor3f(0, 0, 0), glNormal3fv(nullptr), glIndexMask(1);
              glMultiTexCoord1fSGIS(0, 0), glViewport(0, 0, 1, 1),
                  glVertexPointer(0, 0, 0, nullptr);
              EXPECT_EQ(glGetError(), 0u);
            }),
            "");
  GLfloat untouched = 7;
  // These print one complaint each and return null or zero where they return anything. The query
  // in the last row must not write to its output.
  for (const auto& call : std::vector<std::function<void()>>{
           [] { glBegin(GL_POINTS); },
           [] { glWindowPos2iVELK(0, 0); },
           [] { glPolygonOffsetEXT(0, 0); },
           [] { glVertexPointerEXT(0, 0, 0, 0, nullptr); },
           [] { glLoadMatrixd(nullptr); },
           [] { glDrawPixels(9, 9, GL_RGB, GL_FLOAT, nullptr); },
           [] { EXPECT_EQ(glGetString(GL_VENDOR), nullptr); },
           [] { EXPECT_EQ(glGenLists(1), 0u); },
           [&] { glGetColorTableParameterfvEXT(GL_TEXTURE_2D, 0, &untouched); },
       }) {
    EXPECT_EQ(debug_output_of(call), complaint);
  }
  EXPECT_EQ(untouched, 7);
}

TEST(Errors, TheFirstOneIsKeptUntilItIsRead) {
  Scene scene(1, 1);
  EXPECT_EQ(debug_output_of([] { glEnable(0); }), "Velk user error: GL_INVALID_ENUM in glEnable\n");
  // An error of its own, but the GL_INVALID_ENUM from glEnable is still unread and takes
  // precedence.
  glEnd();
  glBegin(GL_POINTS);
  // Between glBegin and glEnd the error query is itself refused. That answer does not use up the
  // stored error, which comes out after glEnd.
  EXPECT_GL_ERROR(GL_INVALID_OPERATION);
  glEnd();
  EXPECT_GL_ERROR(GL_INVALID_ENUM);
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

// Outside debug output, user errors and warnings stay silent; the stored GL error is the only
// trace of the bad glEnable. gl_problem prints regardless, and even with a null context.
TEST(Errors, OnlyInternalFaultsArePrintedUnasked) {
  Scene scene(1, 1);
  testing::internal::CaptureStderr();
  glEnable(0);
  gl_warning(nullptr, "quiet");
  gl_problem(nullptr, "loud");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Velk implementation error: loud\nReport to Velk author.\n");
}

}  // namespace
