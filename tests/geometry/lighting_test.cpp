/*
 * Checks lighting, materials and their queries by setting up state, drawing a point or rectangle,
 * and comparing the colour or index that is reported for its vertices. Expected colours are worked
 * out by hand from the lighting equation on a scale of 0 to 255, mostly with one term varied at a
 * time. Lighting has a fast path and a general one, and moving the light from infinity to a far
 * position switches between them, so that the same scene can be run through both. Material changes
 * between glBegin and glEnd get tests of their own, because they must reach the right vertices and
 * also outlast the primitive.
 */
#include "tests/geometry/reported.h"

namespace {

using testing::ElementsAre;

// Returns just the values that the query wrote, so the length is checked along with the contents.
// Five slots are one more than the longest answer, a colour or position, and a genuine 77 would be
// dropped.
template <class T>
std::vector<T> query(void (*get)(GLenum, GLenum, T*), GLenum target, GLenum pname) {
  constexpr T kUntouched = 77;
  std::vector<T> values(5, kUntouched);
  get(target, pname, values.data());
  std::erase(values, kUntouched);
  return values;
}

Floats front_material(GLenum pname) { return query(glGetMaterialfv, GL_FRONT, pname); }

// A positional light far away shades like a directional one, but not on the fast path.
void leave_the_fast_path() { set_light(GL_POSITION, {0, 0, 1024, 1}); }

// Black diffuse leaves the highlight as the part that varies: 0.5 times the cosine raised to the
// shininess.
void set_highlight(GLfloat shininess) {
  set_material(GL_DIFFUSE, {0, 0, 0, 1});
  set_material(GL_SPECULAR, {0.5, 0.5, 0.5, 1});
  set_material(GL_SHININESS, {shininess});
}

TEST(Shading, FastAndGeneralPathsAgreeExceptInAlpha) {
  Scene scene(2, 2);
  light_from_the_viewer({0.5, 0, 0, 0.5});
  set_material(GL_AMBIENT, {0, 0.5, 0, 0});
  set_material(GL_SPECULAR, {0, 0, 0.5, 0});
  set_material(GL_EMISSION, {0.125, 0, 0, 0});
  set_material(GL_SHININESS, {2});
  set_light(GL_AMBIENT, {0, 0.25, 0, 0});
  glEnable(GL_LIGHT7);
  // A w of 0 makes this a direction, which is normalised, so the 3 has no effect and the cosine
  // with the normal below is 0.6.
  set_light(GL_POSITION, {3, 0, 0, 0}, GL_LIGHT7);
  set_light(GL_DIFFUSE, {0.25, 0, 0, 0}, GL_LIGHT7);
  glNormal3f(0.6, 0, 0.8);
  // 0.125 + 0.8 x 0.5 + 0.6 x 0.25 x 0.5;  (0.2 + 0.25) x 0.5;  0.8^2 x 0.5
  EXPECT_EQ(reported_point().color, (Rgba{154, 58, 82, 127}));
  // The same state on the general path must give the same red, green and blue; alpha alone moves,
  // from 127 to 128.
  leave_the_fast_path();
  EXPECT_EQ(reported_point().color, (Rgba{154, 58, 82, 128}));
  // Both lights are now behind the surface. What remains is the emission, 0.125 x 255 = 32, and
  // the ambient green, which does not depend on the normal.
  glNormal3f(-0.6, 0, -0.8);
  EXPECT_EQ(reported_point().color, (Rgba{32, 58, 0, 128}));
}

TEST(Shading, EachTermOfTheEquationHasItsEffect) {
  // Puts the light 2 units in front of the vertex, so the vertex lies on the axis when the
  // direction is (0, 0, -1). The direction (3, 0, -4) is off by an angle with cosine 0.8, about
  // 36.9 degrees, which falls between the cutoffs of 35 and 40 used below.
  const auto spot = [](const Floats& direction, GLfloat cutoff, GLfloat exponent) {
    set_light(GL_POSITION, {0, 0, 2, 1});
    set_light(GL_SPOT_DIRECTION, direction);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, cutoff);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, exponent);
  };
  const struct {
    const char* name;
    std::function<void()> setup;
    // The base is 0.5 x 255, or 128. Scaling the scene by 4 shrinks the normal to a quarter and
    // gives 32; rescaling undoes that but keeps the given length of 0.5, hence 64. Normalising (3,
    // 0, 4) gives a cosine of 0.8 and so 102. The tiny and huge normals have squares that
    // underflow or overflow a float, yet must give the same 102.
    int red;
  } cases[] = {
      {"plain", [] {}, 128},
      {"attenuated by 1 + 0.5 x 2 + 1.5 x 4",
       [] {
         // The divisor is 1 + 1 + 6 = 8, so 0.5 becomes 0.0625.
         set_light(GL_POSITION, {0, 0, 2, 1});
         glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.5);
         glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 1.5);
       },
       16},
      {"light at the vertex",
       [] {
         // There is no direction from the vertex to the light, and the light must add nothing
         // rather than a NaN.
         set_light(GL_POSITION, {0, 0, 0, 1});
       },
       0},
      {"in the cone",
       [&] {
         // The exponent squares the cosine: 0.5 x 0.8^2 = 0.32, or 82.
         spot({3, 0, -4}, 40, 2);
       },
       82},
      {"outside the cone",
       [&] {
         spot({3, 0, -4}, 35, 2);
       },
       0},
      {"on the axis of a cone of 0 degrees",
       [&] {
         // The cutoff's cosine is 1 and so is the vertex's, so the comparison has to include
         // equality.
         spot({0, 0, -1}, 0, 5);
       },
       128},
      {"spot without a direction",
       [&] {
         // Comparisons with NaN are false, so the cone test has to be written such that this
         // counts as outside.
         spot({kNaN, 0, -1}, 90, 0);
       },
       0},
      {"normal under a scale", [] { glScalef(4, 4, 4); }, 32},
      {"rescaled", [] { glScalef(4, 4, 4), glEnable(GL_RESCALE_NORMAL), glNormal3f(0, 0, 0.5); },
       64},
      {"normalised", [] { glEnable(GL_NORMALIZE), glNormal3f(3, 0, 4); }, 102},
      {"tiny normal", [] { glEnable(GL_NORMALIZE), glNormal3f(3e-25f, 0, 4e-25f); }, 102},
      {"huge normal", [] { glEnable(GL_NORMALIZE), glNormal3f(3e25f, 0, 4e25f); }, 102},
      {"no normal", [] { glEnable(GL_NORMALIZE), glNormal3f(0, 0, 0); }, 0},
      {"rotated normal", [] { glRotatef(90, 0, 1, 0), glNormal3f(-1, 0, 0); }, 128},
      {"long normal", [] { set_highlight(2), glNormal3f(0, 0, 1.25); }, 200},
      {"long normal, general path",
       [] { set_highlight(2), leave_the_fast_path(), glNormal3f(0, 0, 1.25); }, 200},
      {"NaN normal", [] { set_highlight(2), leave_the_fast_path(), glNormal3f(kNaN, 0, 1); }, 0},
      // The viewer is at right angles to the light, so the cosine is the root of one half.
      {"local viewer",
       [] {
         // The vertex moves to (0.5, 0, 0), and an eye at the origin then sees it along x.
         // Squaring the cosine gives one half, and 0.5 x 0.5 x 255 is 64.
         set_highlight(2);
         glTranslatef(0.5, 0, 0);
         glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
       },
       64},
  };
  for (const auto& [name, setup, red] : cases) {
    // A fresh scene for each case keeps matrices, lights and enables from leaking into the next
    // one.
    Scene scene(2, 2);
    light_from_the_viewer({0.5, 0.5, 0.5, 1});
    setup();
    EXPECT_EQ(reported_point().color.r, red) << name;
  }
}

TEST(Shading, TheFirstPowerOfABucketStandsUntilTheShininessChanges) {
  Scene scene(2, 2);
  light_from_the_viewer({0, 0, 0, 1});
  set_highlight(100);
  const auto red_at = [](GLfloat cosine) {
    glNormal3f(0, 0, cosine);
    return reported_point().color.r;
  };
  // Powers are kept in a table by cosine. The cosine 0.999 comes first and stores its power, about
  // 0.90, for the bucket that 0.995 falls into as well. Setting the same shininess again keeps the
  // table, so 0.995 also gives 116 although its own power is about 0.61. A new shininess clears it
  // and 0.995 gets its own value.
  EXPECT_EQ(red_at(0.999f), 116);
  set_highlight(100);
  EXPECT_EQ(red_at(0.995f), 116);
  set_highlight(101);
  EXPECT_EQ(red_at(0.995f), 77);
}

TEST(Shading, BackFacesShowTheBackMaterialUnderTheReversedNormal) {
  Scene scene(2, 2);
  light_from_the_viewer({1, 0, 0, 1});
  set_material(GL_DIFFUSE, {0, 1, 0, 1}, GL_BACK);
  set_light(GL_POSITION, {0, 0, -1, 0}, GL_LIGHT1);
  set_light(GL_DIFFUSE, {0.5, 0.5, 0.5, 1}, GL_LIGHT1);
  glEnable(GL_LIGHT1);
  // The corners run clockwise, which makes this a back face, and they lie outside the view, so the
  // vertex reported is one that clipping made. Its colour must come from the proper side too.
  const auto clipped_back_face = [] { return reported([] { glRectf(-2, 2, 2, -2); }).at(0)[0]; };
  EXPECT_EQ(clipped_back_face().color, kRed);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
  // The reversed normal faces light 1, whose 0.5 on the green back material gives 128, and turns
  // away from light 0.
  EXPECT_EQ(clipped_back_face().color, (Rgba{0, 128, 0, 255}));
  leave_the_fast_path();
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glTranslatef(0, 0, 0.5);
  // Linear fog runs from 0 to 1 by default and fades to black, so a distance of 0.5 halves the
  // colour. A point has no back and keeps the front material, halved in the same way.
  EXPECT_EQ(clipped_back_face().color, (Rgba{0, 64, 0, 255}));
  EXPECT_EQ(reported_point().color, (Rgba{127, 0, 0, 255}));
}

TEST(Shading, IndexesRunFromAmbientThroughDiffuseToSpecular) {
  Scene scene(2, 2, GL_COLOR_INDEX);
  light_from_the_viewer({1, 1, 1, 1});
  set_material(GL_COLOR_INDEXES, {10, 110, 210});
  set_material(GL_SHININESS, {2});
  set_light(GL_DIFFUSE, {0, 1, 0, 1});
  set_light(GL_SPECULAR, {1, 0, 0, 1});
  // Diffuse 0.5 x 0.59 and specular 0.25 x 0.30 give 10 + 27.29 + 15.
  for (const auto& [cosine, index] : {std::pair{-1.0f, 10}, {0.5f, 52}, {2.0f, 210}}) {
    // A cosine of -1 leaves only the ambient index. At 2 the specular part is 4 x 0.30, which is
    // clamped to 1 and gives the specular index itself.
    glNormal3f(0, 0, cosine);
    EXPECT_EQ(reported_point().index, index);
  }
}

TEST(Materials, ChangesWithinAPrimitiveApplyFromTheNextVertexOn) {
  Scene scene(2, 2);
  light_from_the_viewer({1, 0, 0, 1});
  const auto points = reported([] {
    glBegin(GL_POINTS);
    for (int i = 0; i < 1000; ++i) {
      if (i == 2) set_material(GL_DIFFUSE, {0, 1, 0, 1});
      if (i == 479) set_material(GL_DIFFUSE, {0, 0, 1, 1});
      glVertex2f(0, 0);
    }
    // This comes after the last vertex, so vertex 999 must stay blue, and the point drawn
    // afterwards is the first to show white.
    set_material(GL_DIFFUSE, {1, 1, 1, 1});
    glEnd();
    draw(GL_POINTS, {{0, 0, 0}});
  });
  for (int i = 0; i <= 1000; ++i) {
    ASSERT_EQ(points.at(i)[0].color, i < 2      ? kRed
                                     : i < 479  ? kGreen
                                     : i < 1000 ? kBlue
                                                : kWhite)
        << i;
  }
}

TEST(Materials, ChangesOutliveVerticesThatAreUnlitHiddenOrMissing) {
  for (bool lit : {false, true}) {
    // Zero covers a primitive with material calls and no vertex at all, and the larger counts put
    // vertices between the two changes.
    for (int hidden_vertices : {0, 1, 480}) {
      Scene scene(2, 2);
      if (lit) glEnable(GL_LIGHTING);
      glBegin(GL_POINTS);
      set_material(GL_EMISSION, {1, 1, 1, 1});
      // These vertices lie outside the view, so nothing is drawn that would need their colours.
      for (int i = 0; i < hidden_vertices; ++i) glVertex2f(5, 0);
      set_material(GL_SHININESS, {9});
      glEnd();
      EXPECT_THAT(front_material(GL_EMISSION), ElementsAre(1, 1, 1, 1));
      EXPECT_THAT(front_material(GL_SHININESS), ElementsAre(9));

      // Nor do they linger and undo a later change.
      glEnable(GL_LIGHTING);
      set_material(GL_SHININESS, {3});
      glBegin(GL_POINTS);
      // A change of another attribute makes this primitive apply material changes again. If the
      // shininess of 9 were still recorded, it would overwrite the 3 here.
      glVertex2f(0, 0), glVertex2f(0, 0), set_material(GL_AMBIENT, {0, 0, 0, 0});
      glEnd();
      EXPECT_THAT(front_material(GL_SHININESS), ElementsAre(3));
    }
  }
}

TEST(Materials, TrackedAttributesFollowTheColourAndIgnoreMaterialCalls) {
  Scene scene(2, 2);
  glEnable(GL_LIGHTING);
  glColorMaterial(GL_FRONT, GL_EMISSION);
  glEnable(GL_COLOR_MATERIAL);
  glColor3f(0.3f, 2, -1);
  // The call addresses both faces, but the front emission is tracked and keeps the colour, while
  // the back takes the 0.5. The tracked value is stored unclamped, as the 2 and -1 show.
  set_material(GL_EMISSION, {0.5, 0.5, 0.5, 0.5});
  // Without ambient reflection, and with no light enabled, the emission is all that the points
  // below report.
  set_material(GL_AMBIENT, {0, 0, 0, 0});
  EXPECT_THAT(front_material(GL_EMISSION), ElementsAre(0.3f, 2, -1, 1));
  EXPECT_THAT(query(glGetMaterialfv, GL_BACK, GL_EMISSION), testing::Each(0.5));

  const auto points = reported([] {
    glBegin(GL_POINTS);
    set_color(kBlue), glVertex2f(0, 0), glColor3f(0, 0.5, 0), glVertex2f(0, 0);
    glEnd();
  });
  EXPECT_EQ(points.at(0)[0].color, kBlue);
  EXPECT_EQ(points.at(1)[0].color, (Rgba{0, 128, 0, 255}));
}

TEST(LightingState, QueriesReturnWhatWasStoredInEyeSpace) {
  Scene scene(2, 2);
  glTranslatef(1, 0, 0);
  glScalef(2, 2, 2);
  // The matrix in force at the time of the call applies: x is 2 x 1 + 1 x 2 = 4, with the
  // translation weighted by w, and y is -1.8, which the integer query cuts to -1.
  set_light(GL_POSITION, {1, -0.9f, 1e20f, 2});
  set_light(GL_SPOT_DIRECTION, {2, 4, 6});
  set_light(GL_DIFFUSE, {1, 0.5, 2, kNaN});
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 45.9f);
  EXPECT_THAT(query(glGetLightiv, GL_LIGHT0, GL_POSITION), ElementsAre(4, -1, INT32_MAX, 2));
  EXPECT_THAT(query(glGetLightfv, GL_LIGHT0, GL_SPOT_DIRECTION), ElementsAre(1, 2, 3));
  // Integer queries of colours map 1 to the largest integer, so 0.5 gives about half of it. Values
  // beyond that range saturate, and NaN reads as 0.
  EXPECT_THAT(query(glGetLightiv, GL_LIGHT0, GL_DIFFUSE),
              ElementsAre(INT32_MAX, 1073741823, INT32_MAX, 0));
  EXPECT_THAT(query(glGetLightiv, GL_LIGHT0, GL_SPOT_CUTOFF), ElementsAre(45));

  set_material(GL_COLOR_INDEXES, {1.5, -1.5, 1e20f});
  set_material(GL_AMBIENT_AND_DIFFUSE, {0.5, 0, -2, 1}, GL_BACK);
  // Colour indexes are rounded with halves going away from zero, unlike the light position and
  // cutoff above, which are truncated.
  EXPECT_THAT(query(glGetMaterialiv, GL_BACK, GL_COLOR_INDEXES), ElementsAre(2, -2, INT32_MAX));
  EXPECT_THAT(query(glGetMaterialiv, GL_BACK, GL_DIFFUSE),
              ElementsAre(1073741823, 0, INT32_MIN, INT32_MAX));
  // Only the back was set, so the front still has its initial diffuse colour.
  EXPECT_THAT(front_material(GL_DIFFUSE), ElementsAre(0.8f, 0.8f, 0.8f, 1));
  // An out-of-range shininess is clamped to 0 to 128 without an error, and NaN is stored as 0.
  for (const auto& [given, kept] : {std::pair{200.0f, 128}, {-5.0f, 0}, {kNaN, 0}}) {
    set_material(GL_SHININESS, {given});
    EXPECT_THAT(front_material(GL_SHININESS), ElementsAre(kept));
  }
}

TEST(LightingState, BadCallsAreRefused) {
  Scene scene(2, 2);
  GLfloat f[4] = {};
  GLint i[4] = {};
  const auto light = [](GLenum pname, GLfloat value) {
    // Captures by value, because the parameters are gone by the time the returned function runs.
    return [=] { glLightf(GL_LIGHT0, pname, value); };
  };
  // The numbers sit just past the limits of 128 and 90, and NaN must fail the range checks as
  // well. Both faces at once, or ambient and diffuse together, can be set but not queried, as a
  // query has room for one answer.
  expect_refused({
      {GL_INVALID_ENUM, "glShadeModel", [] { glShadeModel(GL_FILL); }},
      {GL_INVALID_ENUM, "glLight", [&] { glLightfv(GL_LIGHT0 + 8, GL_AMBIENT, f); }},
      {GL_INVALID_ENUM, "glLight", light(GL_SHININESS, 1)},
      {GL_INVALID_VALUE, "glLight", light(GL_SPOT_EXPONENT, 128.5)},
      {GL_INVALID_VALUE, "glLight", light(GL_SPOT_CUTOFF, 90.5)},
      {GL_INVALID_VALUE, "glLight", light(GL_SPOT_CUTOFF, kNaN)},
      {GL_INVALID_VALUE, "glLight", light(GL_LINEAR_ATTENUATION, -1)},
      {GL_INVALID_VALUE, "glLight", light(GL_QUADRATIC_ATTENUATION, kNaN)},
      {GL_INVALID_ENUM, "glGetLightfv", [&] { glGetLightfv(GL_LIGHT0 - 1, GL_AMBIENT, f); }},
      {GL_INVALID_ENUM, "glGetLightiv", [&] { glGetLightiv(GL_LIGHT0, GL_EMISSION, i); }},
      {GL_INVALID_ENUM, "glLightModel", [] { glLightModeli(GL_AMBIENT, 0); }},
      {GL_INVALID_ENUM, "glLightModel(param)",
       [] { glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, 0); }},
      {GL_INVALID_ENUM, "glColorMaterial(face)", [] { glColorMaterial(GL_LEFT, GL_AMBIENT); }},
      {GL_INVALID_ENUM, "glColorMaterial(mode)", [] { glColorMaterial(GL_BACK, GL_SHININESS); }},
      {GL_INVALID_ENUM, "glMaterial(face)", [&] { glMaterialfv(GL_LEFT, GL_AMBIENT, f); }},
      {GL_INVALID_ENUM, "glMaterial(pname)", [&] { glMaterialfv(GL_BACK, GL_POSITION, f); }},
      {GL_INVALID_ENUM, "glGetMaterialfv(face)",
       [&] { glGetMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, f); }},
      {GL_INVALID_ENUM, "glGetMaterialiv(pname)",
       [&] { glGetMaterialiv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, i); }},
  });
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glShadeModel", [] { glShadeModel(GL_FLAT); }},
      {GL_INVALID_OPERATION, "glLight", light(GL_SPOT_CUTOFF, 10)},
      {GL_INVALID_OPERATION, "glColorMaterial", [] { glColorMaterial(GL_BACK, GL_AMBIENT); }},
      {GL_INVALID_OPERATION, "glGetMaterialiv", [&] { glGetMaterialiv(GL_FRONT, GL_AMBIENT, i); }},
  });
  // The initial cutoff and face are still in place, so none of the refused calls stored its
  // argument.
  EXPECT_THAT(query(glGetLightfv, GL_LIGHT0, GL_SPOT_CUTOFF), ElementsAre(180));
  EXPECT_EQ(get_int(GL_COLOR_MATERIAL_FACE), GL_FRONT_AND_BACK);
}

}  // namespace
