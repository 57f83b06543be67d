/*
 * Checks polynomial evaluators by loading control points, evaluating them and comparing the
 * outcome with values worked out by hand. The helpers load a map and enable it, and feedback mode
 * then turns an evaluation into numbers, while other tests read the vertex buffer, the GL queries
 * or the pixels. Maps, grids and enables are state of the current context, so a map loaded early
 * in a test stays active for the later steps, and several tests build on that to check which map
 * takes precedence.
 */
#include <climits>
#include <cmath>

#include "tests/support/allocation.h"
#include "tests/support/scene.h"
#include "velk/context.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

// Feedback gives vertex x and y back as they are.
class Evaluators : public testing::Test {
 protected:
  // Members are constructed before this body runs, so the scene already exists when the
  // coordinates are set.
  Evaluators() { use_window_coordinates(); }
  Scene scene{16, 16};
};

// The order is the number of points, so 12 floats of dimension 3 make a cubic of order 4. The map
// stays enabled afterwards: another call for the same target replaces it, and maps of other
// targets remain active beside it.
void curve(GLenum target, GLint dim, const Floats& points, GLfloat u1 = 0, GLfloat u2 = 1) {
  glMap1f(target, u1, u2, dim, GLint(points.size()) / dim, points.data());
  glEnable(target);
}

// Points are listed with v running fastest: point (i, j) starts at float (i * vorder + j) * dim.
// With orders 2 x 2 and dimension 3, the second point listed is therefore the one at u = 0, v = 1.
void surface(GLenum target, GLint dim, GLint uorder, GLint vorder, const Floats& points) {
  glMap2f(target, 0, 1, vorder * dim, uorder, 0, 1, dim, vorder, points.data());
  glEnable(target);
}

// Makes x = 8u and y = 8v.
void flat_patch() { surface(GL_MAP2_VERTEX_3, 3, 2, 2, {0, 0, 0, 0, 8, 0, 8, 0, 0, 8, 8, 0}); }

// The feedback values of the one point that `evaluate` makes.
Floats point_of(GLenum type, const std::function<void()>& evaluate) {
  Floats values = feedback_of(type, [&] {
    glBegin(GL_POINTS);
    evaluate();
    glEnd();
  });
  // The first value is the token that announces a point. Without an enabled vertex map no point is
  // made, and there is nothing to erase.
  if (!values.empty()) values.erase(values.begin());
  return values;
}

// The normal that an evaluation hands to the vertex buffer, before it is transformed.
Floats normal_at(GLfloat u, GLfloat v) {
  // The vertex is the first since glBegin, so it sits in slot 0, and it has to be read before
  // glEnd hands the buffer on.
  glBegin(GL_POINTS);
  glEvalCoord2f(u, v);
  const Floats normal(CC->VB->Normal[0], CC->VB->Normal[0] + 3);
  glEnd();
  return normal;
}

// Fills the buffer with NaN and drops what the query left alone, so the length of the result shows
// how many values were written. This needs answers of at most 64 values, none of them NaN.
Floats get_map(GLenum target, GLenum query) {
  Floats values(64, NAN);
  glGetMapfv(target, query, values.data());
  std::erase_if(values, [](GLfloat x) { return std::isnan(x); });
  return values;
}

TEST_F(Evaluators, EachMapStartsWithOnePoint) {
  const Floats points[] = {{1, 1, 1, 1}, {1},          {0, 0, 1}, {0},         {0, 0},
                           {0, 0, 0},    {0, 0, 0, 1}, {0, 0, 0}, {0, 0, 0, 1}};
  // The nine targets of a dimension have consecutive enum values, from colour and index through
  // normal and texture coordinates to the two vertex targets, and the points are listed in that
  // order.
  for (GLenum kind = 0; kind < 9; ++kind) {
    EXPECT_EQ(get_map(GL_MAP1_COLOR_4 + kind, GL_COEFF), points[kind]);
    EXPECT_EQ(get_map(GL_MAP2_COLOR_4 + kind, GL_COEFF), points[kind]);
  }
}

TEST_F(Evaluators, MapsArePackedAndQueriedInEveryType) {
  const GLdouble points[] = {1, 2, 9, 3, 4, 9, 5, 6, 9, 7, 8, 9, 1e20, -2.5, 9, 0.5, 0.49, 9};
  // Point (i, j) starts at element 3i + 9j, so (0, 1) is the pair 7, 8 and (1, 1) is 1e20, -2.5.
  // The nines are padding that the strides step over.
  glMap2d(GL_MAP2_TEXTURE_COORD_2, -0.5, 2.5, 3, 3, 4, 5, 9, 2, points);
  GLint ints[12];
  glGetMapiv(GL_MAP2_TEXTURE_COORD_2, GL_COEFF, ints);
  // The stored order has v fastest and no padding. Integer queries round halves away from zero, so
  // -2.5 gives -3 and 0.5 gives 1, and 1e20 saturates.
  EXPECT_THAT(ints, ElementsAre(1, 2, 7, 8, 3, 4, INT_MAX, -3, 5, 6, 1, 0));
  EXPECT_THAT(get_map(GL_MAP2_TEXTURE_COORD_2, GL_ORDER), ElementsAre(3, 2));
  EXPECT_THAT(get_map(GL_MAP2_TEXTURE_COORD_2, GL_DOMAIN), ElementsAre(-0.5, 2.5, 4, 5));

  // A domain that runs backwards is legal and is returned as given, here from 3 to 2.
  glMap1d(GL_MAP1_INDEX, 3, 2, 3, 2, points);
  GLdouble doubles[2];
  glGetMapdv(GL_MAP1_INDEX, GL_COEFF, doubles);
  EXPECT_THAT(doubles, ElementsAre(1, 3));
  EXPECT_THAT(get_map(GL_MAP1_INDEX, GL_ORDER), ElementsAre(2));
  EXPECT_THAT(get_map(GL_MAP1_INDEX, GL_DOMAIN), ElementsAre(3, 2));
}

TEST_F(Evaluators, BadCallsReadNothingAndChangeNothing) {
  constexpr GLenum one = GL_MAP1_VERTEX_3, two = GL_MAP2_VERTEX_3;
  constexpr GLenum kValue = GL_INVALID_VALUE, kEnum = GL_INVALID_ENUM;
  // Sevens differ from the initial coefficients, so a refused call that stored its point would
  // show in the queries at the end. It is a single point, and a call with a larger order that went
  // ahead would read past it.
  const Floats point = {7, 7, 7};
  const GLfloat* p = point.data();
  // A target of the other dimension is an invalid enum, but glMap1f with a target that is no map
  // at all, or with null points, reports GL_OUT_OF_MEMORY. The two orders of 65536 multiply to
  // 2^32, which is 0 in 32 bits, so the orders have to be checked singly and not by their product.
  expect_refused({
      {kValue, "glMap1(u1,u2)", [&] { glMap1f(one, 1, 1, 3, 1, p); }},
      {kValue, "glMap1(order)", [&] { glMap1f(one, 0, 1, 3, 0, p); }},
      {kValue, "glMap1(order)", [&] { glMap1f(one, 0, 1, 3, 31, p); }},
      {kValue, "glMap1(stride)", [&] { glMap1f(one, 0, 1, 2, 30, p); }},
      {kEnum, "glMap1(target)", [&] { glMap1f(two, 0, 1, 3, 1, p); }},
      {GL_OUT_OF_MEMORY, "glMap1f", [&] { glMap1f(GL_FOG, 0, 1, 3, 1, p); }},
      {GL_OUT_OF_MEMORY, "glMap1f", [&] { glMap1f(one, 0, 1, 3, 1, nullptr); }},
      {kValue, "glMap2(u1,u2)", [&] { glMap2f(two, 1, 1, 3, 1, 0, 1, 3, 1, p); }},
      {kValue, "glMap2(v1,v2)", [&] { glMap2f(two, 0, 1, 3, 1, 1, 1, 3, 1, p); }},
      {kValue, "glMap2(uorder)", [&] { glMap2f(two, 0, 1, 3, 65536, 0, 1, 3, 65536, p); }},
      {kValue, "glMap2(vorder)", [&] { glMap2f(two, 0, 1, 3, 30, 0, 1, 3, -1, p); }},
      {kEnum, "glMap2(target)", [&] { glMap2f(one, 0, 1, 3, 1, 0, 1, 3, 1, p); }},
      {kValue, "glMap2(ustride)", [&] { glMap2f(two, 0, 1, -3, 9, 0, 1, 3, 9, p); }},
      {kValue, "glMap2(vstride)", [&] { glMap2f(two, 0, 1, 3, 9, 0, 1, 1, 9, p); }},
      {GL_OUT_OF_MEMORY, "glMap2", [&] { glMap2f(two, 0, 1, 3, 1, 0, 1, 3, 1, nullptr); }},
      {kEnum, "glGetMapdv(query)", [] { glGetMapdv(one, GL_FOG, nullptr); }},
      {kEnum, "glGetMapiv(target)", [] { glGetMapiv(GL_FOG, GL_ORDER, nullptr); }},
      {kValue, "glMapGrid1f", [] { glMapGrid1f(0, 0, 1); }},
      {kValue, "glMapGrid2f(un)", [] { glMapGrid2f(0, 0, 1, 5, 0, 1); }},
      {kValue, "glMapGrid2f(vn)", [] { glMapGrid2f(5, 0, 1, 0, 0, 1); }},
      {kEnum, "glEvalMesh1(mode)", [] { glEvalMesh1(GL_FILL, 0, 1); }},
      {kEnum, "glEvalMesh2(mode)", [] { glEvalMesh2(GL_QUADS, 0, 1, 0, 1); }},
  });
  // These arguments are valid, which leaves the place of the call as the only reason to refuse it.
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glMap1", [&] { glMap1f(one, 0, 1, 3, 1, p); }},
      {GL_INVALID_OPERATION, "glMap2", [&] { glMap2f(two, 0, 1, 3, 1, 0, 1, 3, 1, p); }},
      {GL_INVALID_OPERATION, "glMapGrid1f", [] { glMapGrid1f(5, 0, 1); }},
      {GL_INVALID_OPERATION, "glMapGrid2f", [] { glMapGrid2f(5, 0, 1, 5, 0, 1); }},
      {GL_INVALID_OPERATION, "glEvalMesh1", [] { glEvalMesh1(GL_LINE, 0, 1); }},
      {GL_INVALID_OPERATION, "glEvalMesh2", [] { glEvalMesh2(GL_LINE, 0, 1, 0, 1); }},
  });
  EXPECT_THAT(get_map(one, GL_COEFF), ElementsAre(0, 0, 0));
  EXPECT_THAT(get_map(two, GL_COEFF), ElementsAre(0, 0, 0));
  EXPECT_THAT(get_ints(GL_MAP2_GRID_SEGMENTS), ElementsAre(1, 1));
}

TEST_F(Evaluators, CurvesAreBernsteinSumsOverTheirDomain) {
  // With no vertex map enabled yet, the first evaluation makes no point. A map of order 1 is
  // constant, so u = 9 still gives its single point.
  const auto at = [](GLfloat u) { return point_of(GL_2D, [&] { glEvalCoord1f(u); }); };
  EXPECT_THAT(at(0), IsEmpty());
  curve(GL_MAP1_VERTEX_3, 3, {3, 4, 0});
  EXPECT_THAT(at(9), ElementsAre(3, 4));
  curve(GL_MAP1_VERTEX_3, 3, {0, 0, 0, 2, 4, 0}, 2, 4);
  // The domain 2 to 4 maps u = 5 to 1.5, and the line is extended rather than clamped: 1.5 x (2,
  // 4) = (3, 6).
  EXPECT_THAT(at(5), ElementsAre(3, 6));  // beyond the end
  // The weights at a quarter are 27, 27, 9 and 1 sixty-fourths.
  curve(GL_MAP1_VERTEX_3, 3, {0, 8, 0, 8, 0, 0, 0, 8, 0, 8, 8, 0});
  // x is (27 x 8 + 1 x 8) / 64 and y is (27 x 8 + 9 x 8 + 1 x 8) / 64.
  EXPECT_THAT(at(0.25f), ElementsAre(3.5f, 4.625f));

  // Evenly spaced points give a straight line, whatever the order. This map also takes precedence.
  Floats line;
  for (int i = 0; i < 30; ++i) line.insert(line.end(), {GLfloat(i), 2, 0, 2});
  curve(GL_MAP1_VERTEX_4, 4, line);
  // Half way along, x is 29 / 2 = 14.5 and y is 2, and both are divided by w = 2. Order 30 is the
  // highest accepted, hence the tolerance for accumulated rounding.
  EXPECT_THAT(at(0.5f), Pointwise(FloatNear(1e-4f), Floats{7.25f, 1}));
}

TEST_F(Evaluators, MapsReplaceAttributesForOneVertexOnly) {
  const auto color_and_tex_coord = [] {
    // The three window coordinates come first and are skipped, which leaves four colour and four
    // texture values.
    const Floats values = point_of(GL_3D_COLOR_TEXTURE, [] { glEvalCoord1f(0.5f); });
    return Floats(values.begin() + 3, values.end());
  };
  const auto is = [](const Floats& values) { return Pointwise(FloatNear(1e-6f), values); };
  set_color(kBlue);
  glTexCoord4f(5, 6, 7, 1);
  curve(GL_MAP1_VERTEX_3, 3, {1, 1, 0});
  EXPECT_THAT(color_and_tex_coord(), is({0, 0, 1, 1, 5, 6, 7, 1}));
  curve(GL_MAP1_COLOR_4, 4, {1.2f, -0.1f, 0, 1, 1.2f, -0.1f, 1, 1});
  curve(GL_MAP1_TEXTURE_COORD_1, 1, {2, 4});
  // The evaluated colour is clamped and cut to 8 bits, so a blue of 0.5 becomes 127 / 255. The
  // single texture coordinate is (2 + 4) / 2 = 3, filled up with 0, 0, 1.
  EXPECT_THAT(color_and_tex_coord(), is({1, 0, 127 / 255.0f, 1, 3, 0, 0, 1}));
  curve(GL_MAP1_TEXTURE_COORD_3, 3, {8, 9, 10});
  // The one-coordinate map is still enabled here, and the map with more coordinates wins.
  EXPECT_THAT(color_and_tex_coord(), is({1, 0, 127 / 255.0f, 1, 8, 9, 10, 1}));
  // Evaluation must leave the current colour and texture coordinates as the application set them.
  EXPECT_THAT(get_floats(GL_CURRENT_COLOR), ElementsAre(0, 0, 1, 1));
  EXPECT_THAT(get_floats(GL_CURRENT_TEXTURE_COORDS), ElementsAre(5, 6, 7, 1));
}

TEST_F(Evaluators, FlatFacesTakeTheEvaluatedColour) {
  glShadeModel(GL_FLAT);
  surface(GL_MAP2_VERTEX_3, 3, 2, 2, {0, 0, 0, 0, 16, 0, 16, 0, 0, 16, 16, 0});
  surface(GL_MAP2_COLOR_4, 4, 1, 1, {0, 1, 0, 1});
  // The initial grid has one segment each way, so this is a single quad over the whole window.
  // Flat shading picks one vertex's colour, which must be the evaluated green and not the current
  // colour.
  glEvalMesh2(GL_FILL, 0, 1, 0, 1);
  EXPECT_EQ(scene.pixel(4, 4), kGreen);
}

TEST_F(Evaluators, IndexesAreTruncated) {
  Scene indexed(1, 1, GL_COLOR_INDEX);
  // The vertex map keeps its initial point, the origin, and the mesh below draws just that one
  // point.
  glEnable(GL_MAP2_VERTEX_3);
  // Rounding would give 8 for 7.9. The value -2.9 is cut to -2, which is 254 in 8 bits.
  for (const auto& [value, index] : {std::pair{7.9f, 7}, {-2.9f, 254}, {NAN, 0}}) {
    surface(GL_MAP2_INDEX, 1, 1, 1, {value});
    glEvalMesh2(GL_POINT, 0, 0, 0, 0);
    EXPECT_EQ(indexed.index(0, 0), index);
  }
}

// The surface (8u, 8v, u^2 / 2 + uv / 4), which nets of any order from 3 x 2 up can hold.
void saddle(GLint uorder, GLint vorder) {
  Floats net;
  for (int i = 0; i < uorder; ++i) {
    for (int j = 0; j < vorder; ++j) {
      const GLfloat u = GLfloat(i) / (uorder - 1), v = GLfloat(j) / (vorder - 1);
      // In a net of degree n, the coefficients are i / n for u and i(i - 1) / (n(n - 1)) for u^2,
      // so raising the order leaves the surface unchanged. For order 3 the latter are 0, 0, 1. The
      // divisors are why uorder must be at least 3 and vorder at least 2.
      net.insert(net.end(), {8 * u, 8 * v, u * (i - 1) / (uorder - 2) / 2 + u * v / 4});
    }
  }
  surface(GL_MAP2_VERTEX_3, 3, uorder, vorder, net);
}

TEST_F(Evaluators, SurfacesAndTheirNormalsDoNotDependOnTheOrders) {
  // At (0.5, 0.25) the tangents are (8, 0, 0.5625) and (0, 8, 0.125).
  const GLfloat length = std::sqrt(4.5f * 4.5f + 1 + 64 * 64);
  for (const auto& [uorder, vorder] : {std::pair{3, 2}, {3, 3}, {3, 7}, {6, 4}, {30, 30}}) {
    SCOPED_TRACE(testing::Message() << uorder << " x " << vorder);
    saddle(uorder, vorder);
    // Automatic normals need the tangents as well as the point, and the point must come out the
    // same either way. Enabling comes second because the normal check after this loop depends on
    // it.
    for (const auto set : {glDisable, glEnable}) {
      set(GL_AUTO_NORMAL);
      // z is 0.5^2 / 2 + 0.5 x 0.25 / 4 = 0.125 + 0.03125.
      EXPECT_THAT(point_of(GL_3D, [] { glEvalCoord2f(0.5f, 0.25f); }),
                  Pointwise(FloatNear(1e-4f), Floats{4, 2, 0.15625f}));
    }
    // The cross product of the tangents is (-4.5, -1, 64), which is then divided by its length.
    EXPECT_THAT(normal_at(0.5f, 0.25f),
                Pointwise(FloatNear(1e-4f), Floats{-4.5f / length, -1 / length, 64 / length}));
  }
}

TEST_F(Evaluators, NormalsComeFromTheBestSourceThatIsEnabled) {
  flat_patch();
  glNormal3f(1, 2, 3);
  EXPECT_THAT(normal_at(0, 0), ElementsAre(1, 2, 3));
  surface(GL_MAP2_NORMAL, 3, 1, 2, {0, 0, 0, 4, 8, 12});
  // Half way between the two control normals, and handed on without being normalised.
  EXPECT_THAT(normal_at(0, 0.5f), ElementsAre(2, 4, 6));
  glEnable(GL_AUTO_NORMAL);
  // The normal map is still enabled and would give (0, 0, 0) here, so the computed normal takes
  // precedence.
  EXPECT_THAT(normal_at(0, 0), ElementsAre(0, 0, 1));

  constexpr GLfloat tiny = 1.0f / 256;  // too small a patch to be normalised
  surface(GL_MAP2_VERTEX_3, 3, 2, 2, {0, 0, 0, 0, tiny, 0, tiny, 0, 0, tiny, tiny, 0});
  EXPECT_THAT(normal_at(0, 0), ElementsAre(0, 0, tiny * tiny));
  // Order 1 in u leaves no tangent in that direction, so the cross product is zero. It must stay
  // zero, without a division by its length and without falling back to the normal map, which would
  // give (2, 4, 6).
  surface(GL_MAP2_VERTEX_3, 3, 1, 2, {0, 0, 0, 8, 8, 0});
  EXPECT_THAT(normal_at(0, 0.5f), ElementsAre(0, 0, 0));
}

TEST_F(Evaluators, MeshesWalkTheirGrid) {
  flat_patch();
  glMapGrid2f(2, 0.25f, 0.75f, 1, 0.5f, 1);  // x at 2, 4, 6 and y at 4, 8
  const auto mesh = [](GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
    return feedback_of(GL_2D, [&] { glEvalMesh2(mode, i1, i2, j1, j2); });
  };
  const auto by_hand = [](GLenum mode, const std::vector<std::array<GLfloat, 3>>& points) {
    return feedback_of(GL_2D, [&] { draw(mode, points); });
  };
  // Points run along i first and then along j.
  EXPECT_EQ(mesh(GL_POINT, 1, 2, 0, 1), by_hand(GL_POINTS, {{4, 4}, {6, 4}, {4, 8}, {6, 8}}));
  // The lines along i come first, then those along j. Each strip has a single segment here, so
  // separate lines report the same.
  EXPECT_EQ(mesh(GL_LINE, 0, 1, 0, 1),
            by_hand(GL_LINES, {{2, 4}, {4, 4}, {2, 8}, {4, 8}, {2, 4}, {2, 8}, {4, 4}, {4, 8}}));
  // A strip runs along i and pairs row j with row j + 1, in that order.
  EXPECT_EQ(mesh(GL_FILL, 0, 2, 0, 1),
            by_hand(GL_QUAD_STRIP, {{2, 4}, {2, 8}, {4, 4}, {4, 8}, {6, 4}, {6, 8}}));
  // One row of grid points encloses no quads. At INT_MIN, a bound computed as j2 - 1 would
  // overflow.
  EXPECT_THAT(mesh(GL_FILL, 0, 2, INT_MIN, INT_MIN), IsEmpty());
  // Index 3 lies past the grid's two segments and simply continues it: u = 0.25 + 3 x 0.25 = 1.
  EXPECT_THAT(point_of(GL_2D, [] { glEvalPoint2(3, 1); }), ElementsAre(8, 8));

  curve(GL_MAP1_VERTEX_3, 3, {0, 1, 0, 8, 1, 0});
  glMapGrid1f(4, 0.5f, 1);
  // The step is 0.125, so indexes 2 to 4 are u = 0.75, 0.875 and 1.
  EXPECT_EQ(feedback_of(GL_2D, [] { glEvalMesh1(GL_LINE, 2, 4); }),
            by_hand(GL_LINE_STRIP, {{6, 1}, {7, 1}, {8, 1}}));
  EXPECT_THAT(point_of(GL_2D, [] { glEvalPoint1(1); }), ElementsAre(5, 1));
}

TEST_F(Evaluators, MeshesEndAtTheLargestInteger) {
  flat_patch();
  curve(GL_MAP1_VERTEX_3, 3, {1, 1, 0});
  glMapGrid1f(INT_MAX, 0, 1);
  glMapGrid2f(INT_MAX, 0, 1, INT_MAX, 0, 1);
  const Floats points = feedback_of(GL_2D, [] {
    // A loop that counts up while i <= i2 could not end here, since i would have to pass INT_MAX.
    glEvalMesh1(GL_POINT, INT_MAX - 1, INT_MAX);
    glEvalMesh2(GL_POINT, INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX);
  });
  // A point reports its token, x and y; the curve makes 2 points and the surface 2 x 2.
  EXPECT_EQ(points.size(), 3u * (2 + 4));
}

TEST_F(Evaluators, AllocateNothingAndMakeNoVertexOutsideBeginEnd) {
  saddle(5, 4);
  glEnable(GL_AUTO_NORMAL);
  // Watching starts after the maps are loaded, so only evaluation and drawing are counted.
  AllocationWatch watch;
  // Were these kept as vertices, the empty primitive that follows would draw them at pixel (4, 4).
  for (int i = 0; i < 1000; ++i) glEvalCoord2f(0.5f, 0.5f);
  glBegin(GL_POINTS);
  glEnd();
  EXPECT_EQ(scene.pixel(4, 4), kClear);
  glMapGrid2f(300, 0, 1, 2, 0, 1);
  // The strip has 301 x 2 = 602 vertices, a long primitive that still must not allocate.
  glEvalMesh2(GL_FILL, 0, 300, 0, 2);
  EXPECT_EQ(scene.pixel(7, 7), kWhite);
  EXPECT_EQ(watch.attempts(), 0);
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

}  // namespace
