/*
 * Checks what GLU's quadric shapes send to GL. record() puts its own Begin, End and Vertex
 * functions into the context's table, draws one shape through draw_shape() and returns the
 * primitives and vertices that those functions gathered in the global `stream`. Tables of cases
 * then compare primitives, positions, normals and texture coordinates. Which way the faces look is
 * tested on rendered pictures instead, and the last tests cover refused settings and a quadric
 * that could not be allocated.
 */
#include <GL/glu.h>

#include <cmath>
#include <utility>

#include "tests/support/allocation.h"
#include "tests/support/scene.h"
#include "velk/context.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using Shape = std::function<void(GLUquadricObj*)>;

// A position together with the normal and texture coordinates that were current when it was sent.
// Attributes persist in GL, so a vertex may carry values set long before it.
struct Vertex {
  Floats position, normal, texture;
};

// What a shape sends to the context. Feedback would show neither primitives nor normals.
struct Stream {
  std::string primitives;  // as "loop 4, lines 8", with their numbers of vertices
  std::vector<Vertex> vertices;
  // Size of `vertices` at the last Begin; End subtracts it to get the primitive's own count.
  size_t begun_at = 0;

  // One attribute of some of the vertices, end to end.
  Floats values(Floats Vertex::*attribute, std::initializer_list<size_t> indexes) const {
    // An index past the recorded vertices makes at() throw, so a shape that sends too few fails
    // its test instead of reading out of bounds.
    Floats all;
    for (size_t i : indexes) {
      for (GLfloat value : vertices.at(i).*attribute) all.push_back(value);
    }
    return all;
  }
};

// Global because the functions in the context's table receive only the context. It has to be empty
// when a recording starts, which record() ensures by emptying it at the end of the one before.
Stream stream;

// Current before a shape is drawn. No unit normal is (7, 7, 7) and the texture coordinates
// expected here stay within 0 to 1, so finding these values on a vertex shows that the shape sent
// none.
const Floats kNoNormal = {7, 7, 7}, kNoTexture = {7, 7};

void record_vertex(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) {
  const GLfloat *normal = ctx->Current.Normal, *texture = current_tex_coord(ctx);
  stream.vertices.push_back({{x, y, z}, {normal, normal + 3}, {texture, texture + 2}});
}

void record_begin(gl_context*, GLenum mode) {
  // A mode outside this list makes at() throw, so an unexpected kind of primitive cannot pass
  // unnoticed.
  const std::map<GLenum, const char*> names = {{GL_POINTS, "points"},    {GL_LINES, "lines"},
                                               {GL_LINE_LOOP, "loop"},   {GL_LINE_STRIP, "strip"},
                                               {GL_TRIANGLE_FAN, "fan"}, {GL_QUAD_STRIP, "quads"}};
  // Writes the name alone; record_end() adds the count once it is known. Two loops of four thus
  // become "loop 4, loop 4".
  stream.primitives += (stream.primitives.empty() ? "" : ", ") + std::string(names.at(mode));
  stream.begun_at = stream.vertices.size();
}

void record_end(gl_context*) {
  stream.primitives += ' ';
  stream.primitives += std::to_string(stream.vertices.size() - stream.begun_at);
}

// The cases fill this by position, as in {GLU_LINE, GLU_INSIDE, GLU_NONE}, so the order of the
// fields matters. The defaults are those of a new quadric.
struct Settings {
  GLenum style = GLU_FILL;
  GLenum orientation = GLU_OUTSIDE;
  GLenum normals = GLU_SMOOTH;
  bool textured = false;
};

// `quadric` is null when its allocation failed. Nothing here checks for that, because the last
// test needs the null to reach every call.
void draw_shape(const Shape& shape, const Settings& settings) {
  GLUquadricObj* quadric = gluNewQuadric();
  gluQuadricDrawStyle(quadric, settings.style);
  gluQuadricOrientation(quadric, settings.orientation);
  gluQuadricNormals(quadric, settings.normals);
  gluQuadricTexture(quadric, settings.textured);
  shape(quadric);
  gluDeleteQuadric(quadric);
}

Stream record(const Shape& shape, const Settings& settings = {}) {
  // The scene comes first: the attribute calls and the changes to the table through CC need a
  // current context.
  Scene scene(1, 1);
  glNormal3fv(kNoNormal.data());
  glTexCoord2fv(kNoTexture.data());
  CC->API.Begin = record_begin;
  CC->API.End = record_end;
  CC->API.Vertex3f = record_vertex;
  // Flat shapes may send vertices with two coordinates; they are recorded with z = 0, so that
  // positions always hold three values.
  CC->API.Vertex2f = [](gl_context* ctx, GLfloat x, GLfloat y) { record_vertex(ctx, x, y, 0); };
  draw_shape(shape, settings);
  return std::exchange(stream, {});
}

// Pointwise also compares the lengths, so a missing or surplus value fails as well.
auto Near(const Floats& expected) { return Pointwise(FloatNear(1e-5f), expected); }

Shape cylinder(double base, double top, double height, int slices = 4, int stacks = 2) {
  return [=](GLUquadricObj* q) { gluCylinder(q, base, top, height, slices, stacks); };
}
Shape sphere(double radius, int slices, int stacks) {
  return [=](GLUquadricObj* q) { gluSphere(q, radius, slices, stacks); };
}
Shape disk(double inner, double outer, int slices = 4, int loops = 2) {
  return [=](GLUquadricObj* q) { gluDisk(q, inner, outer, slices, loops); };
}
// GLU measures sector angles clockwise from +y, so the start at 90 degrees lies on +x and a sweep
// of 90 ends on -y.
Shape sector(double inner, double outer, double sweep, int slices = 2, int loops = 2) {
  return [=](GLUquadricObj* q) { gluPartialDisk(q, inner, outer, slices, loops, 90, sweep); };
}

// The counts follow from slices and stacks. A cylinder of 4 by 2 has 3 rings of 4, hence 12
// points, and filled it is 4 strips of 2 * 3 vertices. A sphere of 3 by 3 has two poles and 2
// rings of 3, hence 8 points; its fans hold the pole and 3 + 1 ring vertices. With texture the
// fans give way to strips of 2 * (3 + 1).
TEST(Quadrics, EachStyleHasItsPrimitives) {
  const struct {
    Shape shape;
    Settings settings;
    const char* primitives;
  } cases[] = {
      {cylinder(2, 1, 1), {GLU_POINT}, "points 12"},
      {cylinder(2, 1, 1), {GLU_LINE}, "loop 4, loop 4, loop 4, lines 8"},
      {cylinder(2, 0, 1), {GLU_SILHOUETTE}, "loop 4, loop 4, lines 8"},
      {cylinder(0, 2, 1), {GLU_SILHOUETTE}, "lines 8"},
      {cylinder(2, 1, 1), {GLU_FILL}, "quads 6, quads 6, quads 6, quads 6"},
      {sphere(1, 3, 3), {GLU_POINT}, "points 8"},
      {sphere(1, 3, 3), {GLU_LINE}, "loop 3, loop 3, strip 4, strip 4, strip 4"},
      {sphere(1, 3, 2), {GLU_SILHOUETTE}, "loop 3, strip 3, strip 3, strip 3"},
      {sphere(1, 3, 3), {GLU_FILL}, "fan 5, quads 8, fan 5"},
      {sphere(1, 3, 3), {.textured = true}, "quads 8, quads 8, quads 8"},
      {disk(1, 2), {GLU_POINT}, "points 12"},
      {disk(1, 2, 3, 1), {GLU_LINE}, "loop 3, loop 3, strip 2, strip 2, strip 2"},
      {disk(1, 2, 4, 0), {GLU_SILHOUETTE}, "loop 5, loop 5"},
      {disk(0, 2), {GLU_SILHOUETTE}, "loop 5"},
      {disk(1, 2, -4), {GLU_SILHOUETTE}, ""},
      {disk(1, 2), {GLU_FILL}, "quads 10, quads 10"},
      {sector(1, 2, 90, 3, 2), {GLU_POINT}, "points 6"},
      {sector(1, 2, 90, 2, 1), {GLU_LINE}, "strip 3, strip 3, strip 2, strip 2, strip 2"},
      {sector(0, 2, 359.9), {GLU_SILHOUETTE}, "strip 3, lines 4"},
      {sector(1, 2, 360), {GLU_SILHOUETTE}, "strip 3, strip 3"},
      {sector(1, 2, 90), {GLU_FILL}, "quads 6, quads 6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(record(c.shape, c.settings).primitives, c.primitives) << "row " << &c - cases;
  }
}

// The indexes pick a few telling vertices, whose coordinates stand end to end, three for each.
// Cylinder (4, 2, 6) has radii 4, 3 and 2 at heights 0, 3 and 6. Its points climb one slice before
// turning to the next, so index 1 is (3, 0, 3) and index 5, the top of the second slice, is (0, 2,
// 6).
TEST(Quadrics, VerticesStartAndTurnAsEachShapeHasIt) {
  const struct {
    Shape shape;
    Settings settings;
    std::initializer_list<size_t> indexes;
    Floats positions;
  } cases[] = {
      {cylinder(4, 2, 6), {GLU_POINT}, {0, 1, 5}, {4, 0, 0, 3, 0, 3, 0, 2, 6}},
      {cylinder(4, 2, 6), {GLU_LINE}, {5, 12, 13}, {0, 3, 3, 4, 0, 0, 2, 0, 6}},
      {cylinder(4, 2, 6), {GLU_FILL}, {0, 1, 2}, {0, 4, 0, -4, 0, 0, 0, 3, 3}},
      {sphere(2, 4, 2), {GLU_POINT}, {0, 1, 3}, {0, 0, 2, 0, 0, -2, 0, 2, 0}},
      {sphere(2, 4, 2), {GLU_LINE}, {4, 5, 6}, {0, 0, 2, 2, 0, 0, 0, 0, -2}},
      {sphere(2, 4, 2), {GLU_FILL}, {1, 2, 8}, {0, 2, 0, -2, 0, 0, 2, 0, 0}},
      {disk(1, 3), {GLU_POINT}, {0, 1, 5}, {0, 1, 0, 0, 2, 0, 3, 0, 0}},
      {disk(1, 3), {GLU_SILHOUETTE}, {0, 1, 5}, {0, 1, 0, 1, 0, 0, 0, 3, 0}},
      {disk(1, 3), {GLU_FILL}, {0, 1, 12}, {0, 2, 0, 0, 1, 0, 3, 0, 0}},
      {sector(1, 3, 90), {GLU_POINT}, {0, 1, 3}, {1, 0, 0, 0, -1, 0, 0, -3, 0}},
      {sector(1, 3, 180), {GLU_LINE}, {4, 9, 17}, {0, -2, 0, 1, 0, 0, -3, 0, 0}},
      {sector(1, 3, 180), {GLU_SILHOUETTE}, {0, 6, 9}, {3, 0, 0, 1, 0, 0, -3, 0, 0}},
      {sector(1, 3, 180), {GLU_FILL}, {0, 1, 8}, {2, 0, 0, 1, 0, 0, 0, -3, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(record(c.shape, c.settings).values(&Vertex::position, c.indexes), Near(c.positions))
        << "row " << &c - cases;
  }
}

// On a sloping cylinder the normal leans with the side: radii 4 and 1 over height 4 give a slant
// of 5, so the radial part is 4/5 and the z part 3/5. With GLU_INSIDE both change sign. At height
// 0 a narrowing cylinder is a flat ring facing +z, while equal radii leave no slant at all and the
// normal stays radial.
TEST(Quadrics, NormalsFollowTheOrientationAndTheMode) {
  const struct {
    Shape shape;
    Settings settings;
    size_t index;
    Floats normal;
  } cases[] = {
      {cylinder(4, 1, 4), {GLU_FILL}, 1, {-0.8f, 0, 0.6f}},
      {cylinder(4, 1, 4), {GLU_LINE, GLU_INSIDE, GLU_NONE}, 0, {-0.8f, 0, -0.6f}},
      {cylinder(2, 1, 0), {GLU_FILL}, 0, {0, 0, 1}},
      {cylinder(1, 2, 0), {GLU_FILL}, 0, {0, 0, -1}},
      {cylinder(1, 2, 0), {GLU_FILL, GLU_INSIDE}, 0, {0, 0, 1}},
      {cylinder(1, 1, 0), {GLU_FILL}, 0, {0, 1, 0}},
      {sphere(2, 4, 2), {GLU_FILL, GLU_OUTSIDE, GLU_FLAT}, 2, {-1, 0, 0}},
      {sphere(2, 4, 3), {GLU_FILL, GLU_INSIDE}, 1, {0, -std::sqrt(0.75f), 0.5f}},
      {sphere(2, 4, 2), {GLU_FILL, GLU_OUTSIDE, GLU_NONE}, 8, {0, 0, -1}},
      {sphere(2, 4, 2), {GLU_POINT, GLU_INSIDE}, 0, {0, 0, -1}},
      {sphere(2, 4, 2), {GLU_POINT, GLU_INSIDE, GLU_NONE}, 5, kNoNormal},
      {disk(1, 2), {GLU_FILL}, 0, {0, 0, 1}},
      {disk(1, 2), {GLU_FILL, GLU_OUTSIDE, GLU_NONE}, 0, kNoNormal},
      {sector(1, 2, 90), {GLU_LINE, GLU_INSIDE}, 0, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(record(c.shape, c.settings).vertices.at(c.index).normal, Near(c.normal))
        << "row " << &c - cases;
  }
}

// On a cylinder s follows the slices and t the height: index 3 is slice 1 of 4 at ring 1 of 2, so
// (0.25, 0.5). GLU_INSIDE swaps the two vertices of each pair, as indexes 0 and 1 show. A disk
// maps position instead: (0, 1) at outer radius 2 gives t = 0.5 + 1/4. Outer radius 0 must give
// the centre, not a division by zero.
TEST(Quadrics, FilledShapesButTheSectorHaveTextureCoordinates) {
  const Settings outside = {.textured = true},
                 inside = {.orientation = GLU_INSIDE, .textured = true};
  const struct {
    Shape shape;
    Settings settings;
    std::initializer_list<size_t> indexes;
    Floats coordinates;
  } cases[] = {
      {cylinder(1, 1, 1), outside, {0, 3, 11}, {0, 0, 0.25, 0.5, 0.5, 1}},
      {cylinder(1, 1, 1), inside, {0, 1, 6}, {0.25, 0, 0, 0, 0.5, 0}},
      {sphere(1, 4, 2), outside, {0, 3, 19}, {0, 1, 0.25, 0.5, 1, 0}},
      {disk(0, 2), outside, {0, 1, 12}, {0.5, 0.75, 0.5, 0.5, 1, 0.5}},
      {disk(0, 2), inside, {12}, {1, 0.5}},
      {disk(1, 0), outside, {1}, {0.5, 0.5}},
      {sector(1, 2, 90), outside, {5}, kNoTexture},
      {cylinder(1, 1, 1), {}, {5}, kNoTexture},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(record(c.shape, c.settings).values(&Vertex::texture, c.indexes),
                Near(c.coordinates))
        << "row " << &c - cases;
  }
}

void expect_finite(const Stream& recorded) {
  for (const Vertex& vertex : recorded.vertices) {
    for (const Floats& attribute : {vertex.position, vertex.normal, vertex.texture}) {
      // ASSERT_TRUE leaves only this function, at the first bad value; the caller goes on with its
      // next shape.
      for (GLfloat value : attribute) ASSERT_TRUE(std::isfinite(value)) << recorded.primitives;
    }
  }
}

TEST(Quadrics, DegenerateCountsGiveOnlyFiniteValues) {
  for (GLenum style : {GLU_POINT, GLU_LINE, GLU_FILL, GLU_SILHOUETTE}) {
    for (bool textured : {false, true}) {
      // Zero and negative counts, and counts of 1, threaten divisions by a count or by one less.
      // INT32_MIN can be neither negated nor lessened by 1 without overflow.
      for (auto [m, n] : {std::pair{0, 0}, {0, 3}, {3, 0}, {1, 1}, {-2, 3}, {3, INT32_MIN}}) {
        for (const Shape& shape :
             {cylinder(2, 1, 1, m, n), sphere(1, m, n), disk(1, 2, m, n), sector(1, 2, 90, m, n)}) {
          expect_finite(record(shape, {.style = style, .textured = textured}));
        }
      }
    }
  }
}

// Seen from +z, with the far half of the sphere clipped away.
TEST(Quadrics, FrontFacesLookTheWayOfTheOrientation) {
  Scene scene(8, 8);
  // One pixel is one unit. Near -9 and far 0.1 keep z from 9 down to -0.1, so a disk at z = 0
  // still passes.
  glOrtho(-4, 4, -4, 4, -9, 0.1);
  glEnable(GL_CULL_FACE);
  for (const Shape& shape :
       {cylinder(3, 0, 1, 16), sphere(3, 16, 8), disk(0, 3, 16), sector(0, 3, 360, 16)}) {
    for (GLenum orientation : {GLU_OUTSIDE, GLU_INSIDE}) {
      for (GLenum culled : {GL_BACK, GL_FRONT}) {
        glClear(GL_COLOR_BUFFER_BIT);
        glCullFace(culled);
        draw_shape(shape, {GLU_FILL, orientation});
        const Picture round = {"........", "..####..", ".######.", ".######.",
                               ".######.", ".######.", "..####..", "........"};
        // Faces that look outwards survive the culling of back faces, and those turned inwards
        // survive the culling of front faces. The other two combinations must leave the picture
        // empty.
        const bool visible = (orientation == GLU_OUTSIDE) == (culled == GL_BACK);
        EXPECT_EQ(scene.picture(), visible ? round : Picture(8, "........"));
      }
    }
  }
}

TEST(Quadrics, BadSettingsChangeNothingAndOnlyTwoAreReported) {
  // Static so that the captureless callback can reach it, and cleared because it outlives a single
  // run of the test.
  static std::vector<GLenum> errors;
  errors.clear();
  void (*const on_error)(GLenum) = [](GLenum code) { errors.push_back(code); };
  std::string printed;
  const Stream recorded = record([&](GLUquadricObj* q) {
    gluQuadricCallback(q, GLU_ERROR, GLUfuncptr(on_error));
    printed = debug_output_of([&] {
      gluQuadricCallback(q, GLU_BEGIN, nullptr);
      gluQuadricDrawStyle(q, GL_LINE);
      gluQuadricNormals(q, GL_NONE);
      gluQuadricOrientation(q, GLU_FILL);
      // A null quadric has no callback to tell, so this refusal adds a printed line but no third
      // code.
      gluQuadricOrientation(nullptr, GLU_INSIDE);
    });
    // Drawn with the settings as the refused calls left them: a filled loop of 2 * (4 + 1)
    // vertices with the normal +z shows the defaults still in force.
    gluDisk(q, 0, 1, 4, 1);
  });
  EXPECT_THAT(errors, ElementsAre(GLU_INVALID_ENUM, GLU_INVALID_ENUM));
  EXPECT_EQ(printed,
            "GLUError: invalid enum: qluQuadricDrawStyle\n"
            "GLUError: invalid enum: qluQuadricOrientation\n"
            "GLUError: invalid enum: qluQuadricOrientation\n");
  EXPECT_EQ(recorded.primitives, "quads 10");
  EXPECT_THAT(recorded.vertices.at(0).normal, ElementsAre(0, 0, 1));
}

TEST(Quadrics, TheNullOfAFailedAllocationIsHarmless) {
  // With all allocations failing, gluNewQuadric gives null, and draw_shape() passes that null to
  // the setters, the shape and the deletion. There is nothing to compare; the test is that the
  // calls return.
  AllocationWatch none(0, AllocationWatch::kAll);
  EXPECT_EQ(gluNewQuadric(), nullptr);
  for (const Shape& shape : {cylinder(1, 1, 1), sphere(1, 4, 4), disk(0, 1), sector(0, 1, 90)}) {
    draw_shape(shape, {});
  }
}

}  // namespace
