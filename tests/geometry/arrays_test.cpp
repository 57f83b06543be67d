/*
 * Checks that vertex arrays give the same result as the matching glBegin and glEnd commands,
 * mainly by drawing one thing in two ways and comparing. A Drawing goes through full_feedback,
 * which returns its transformed, coloured and textured vertices as floats, or through replayed
 * first, so that one comparison also covers display lists. The tests of single types share a
 * fixture, whose expect_like sets element 1 of an array built by odd_array against a command. The
 * other tests look at pixels, queried state and GL errors. GL calls act on the current context, so
 * a Scene has to exist before them.
 */
#include <cmath>
#include <cstring>
#include <numeric>

#include "tests/support/scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Drawing = std::function<void()>;

constexpr int kVertices = 1000;  // more than two batches

// Fractions of powers of two, so that every way to transform them is exact.
struct Vertex {
  // These four fields must keep the order of GL_T4F_C4F_N3F_V4F, because the first test hands the
  // struct to glInterleavedArrays: their offsets are 0, 16, 32 and 44. They fill 60 bytes, and the
  // flag with its padding makes 64, so that test passes sizeof(Vertex) as the stride and not 0.
  GLfloat tex_coord[4], color[4], normal[3], position[4];
  GLboolean edge_flag;
};

std::vector<Vertex> scattered_vertices() {
  std::vector<Vertex> vertices;
  GLuint state = 1;
  // The state wraps at 32 bits and its top six bits are kept, so each value is a multiple of 1/64
  // from 0 to 63/64. The first state is 1015568748, which gives 15/64. The start is fixed, so
  // every call returns the same vertices.
  const auto next = [&] { return GLfloat((state = state * 1664525 + 1013904223) >> 26) / 64; };
  for (int i = 0; i < kVertices; ++i) {
    vertices.push_back({{next(), next(), next(), 1},
                        {next(), next(), next(), next()},
                        {next(), next(), next()},
                        {4 * next() - 2, 4 * next() - 2, next(), 2},
                        i % 3 != 0});
  }
  return vertices;
}

// The arrays are read while the list is compiled, so it holds their values and not their pointers.
// Each use replaces list 1, and GL_COMPILE keeps the drawing from happening twice.
void replayed(const Drawing& drawing) {
  glNewList(1, GL_COMPILE);
  drawing();
  glEndList();
  glCallList(1);
}

Floats full_feedback(const Drawing& drawing) { return feedback_of(GL_4D_COLOR_TEXTURE, drawing); }

// Element 1 and not 0, so that the step of a packed array must be worked out to find it.
void one_element() { glDrawArrays(GL_POINTS, 1, 1); }

TEST(Arrays, EveryWayToDrawMatchesImmediateMode) {
  Scene scene(8, 8);
  const std::vector<Vertex> vertices = scattered_vertices();
  glInterleavedArrays(GL_T4F_C4F_N3F_V4F, sizeof(Vertex), vertices.data());
  glEdgeFlagPointer(sizeof(Vertex), &vertices[0].edge_flag);
  // No interleaved format holds edge flags, and glInterleavedArrays turns their array off, so it
  // has to be enabled after that call.
  glEnableClientState(GL_EDGE_FLAG_ARRAY);
  glPolygonMode(GL_BACK, GL_LINE);
  glEnable(GL_LIGHT0);

  // A start above 0 tests the offset, and 997 vertices leave one over for pairs, triples and fours
  // alike, so incomplete primitives are covered too.
  constexpr GLint first = 3, count = kVertices - first;
  std::vector<GLuint> wide(count);
  std::iota(wide.begin(), wide.end(), first);
  const std::vector<GLushort> narrow(wide.begin(), wide.end());

  for (GLenum mode = GL_POINTS; mode <= GL_POLYGON; ++mode) {
    (mode % 2 ? glEnable : glDisable)(GL_LIGHTING);
    const auto each_vertex = [&](auto issue) {
      glBegin(mode);
      for (const GLuint i : wide) issue(i);
      glEnd();
    };
    const Floats expected = full_feedback([&] {
      each_vertex([&](GLuint i) {
        glTexCoord4fv(vertices[i].tex_coord);
        glColor4fv(vertices[i].color);
        glNormal3fv(vertices[i].normal);
        glEdgeFlag(vertices[i].edge_flag);
        glVertex4fv(vertices[i].position);
      });
    });
    // The last way announces the range 0 to 0 although its indices run from 3 to 999. It must
    // still match, so the range may not limit what is read.
    const Drawing ways[] = {
        [&] { each_vertex(glArrayElement); },
        [&] { glDrawArrays(mode, first, count); },
        [&] { glDrawElements(mode, count, GL_UNSIGNED_INT, wide.data()); },
        [&] { glDrawRangeElements(mode, 0, 0, count, GL_UNSIGNED_SHORT, narrow.data()); },
    };
    for (const Drawing& way : ways) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", way " << &way - ways);
      EXPECT_TRUE(full_feedback(way) == expected);
      EXPECT_TRUE(full_feedback([&] { replayed(way); }) == expected);
    }
  }
}

// Packed floats take a shorter road, on which every attribute must still arrive.
TEST(Arrays, PackedFloatsDrawLikeAnyOthers) {
  const std::vector<Vertex> vertices = scattered_vertices();
  const struct {
    GLenum format;
    GLint size;
    bool lit;
    int misalignment;
  } cases[] = {{GL_RGBA, 3, false, 0},        {GL_RGBA, 3, true, 0},        {GL_RGBA, 4, true, 0},
               {GL_COLOR_INDEX, 3, false, 0}, {GL_COLOR_INDEX, 3, true, 0}, {GL_RGBA, 3, true, 1}};
  for (const auto& row : cases) {
    const size_t step = row.size * sizeof(GLfloat);
    std::vector<GLubyte> positions(row.misalignment + kVertices * step);
    Floats normals;
    for (int i = 0; i < kVertices; ++i) {
      std::memcpy(&positions[row.misalignment + i * step], vertices[i].position, step);
      normals.insert(normals.end(), vertices[i].normal, vertices[i].normal + 3);
    }
    // Stride 0 and an explicit stride of the packed size, 12 or 16 bytes, describe the same
    // memory, so the two pictures must be equal byte by byte. Each call builds a fresh Scene, so
    // no state passes between them.
    const auto picture = [&](GLenum mode, GLsizei stride) {
      Scene scene(32, 32, row.format);
      glScalef(0.5f, 0.75f, 0.5f);
      glPolygonMode(GL_FRONT, GL_LINE);
      glColor3f(1, 0.5f, 0);
      glIndexi(9);
      glMaterialfv(GL_FRONT, GL_COLOR_INDEXES, Floats{0, 99, 99}.data());
      glVertexPointer(row.size, GL_FLOAT, stride, &positions[row.misalignment]);
      glEnableClientState(GL_VERTEX_ARRAY);
      glNormalPointer(GL_FLOAT, 0, normals.data());
      if (row.lit) {
        for (GLenum cap : {GL_LIGHTING, GL_LIGHT0, GL_NORMALIZE, GL_NORMAL_ARRAY}) glEnable(cap);
      }
      glDrawArrays(mode, 3, kVertices - 3);
      return scene.bytes();
    };
    for (GLenum mode : {GL_POINTS, GL_LINE_LOOP, GL_TRIANGLES, GL_TRIANGLE_STRIP}) {
      EXPECT_TRUE(picture(mode, 0) == picture(mode, GLsizei(step)))
          << "case " << &row - cases << ", mode " << mode;
    }
  }
}

// Two packed elements at an odd address, of which the second holds the values.
template <class T>
std::vector<GLubyte> odd_array(const std::array<T, 4>& values, int size) {
  // For three GLshorts the block has 1 + 12 = 13 bytes and the values start at byte 7, so they end
  // exactly where it ends. The element before them stays zero, so reading the wrong one gives
  // other values. An odd address may not be written through a T pointer, hence the memcpy.
  std::vector<GLubyte> bytes(1 + 2 * size * sizeof(T));
  std::memcpy(&bytes[1 + size * sizeof(T)], values.data(), size * sizeof(T));
  return bytes;
}

// Compares an array of one type with the command that takes the same type. The check functions
// point the array at an odd address and leave the comparison to expect_like. Those bytes are gone
// when a check ends, so a pointer must be set again before its array is next drawn.
class ArrayTypes : public testing::Test {
 protected:
  ArrayTypes() {
    // Makes room for the test coordinates -3, 5 and 6, which the default view of -1 to 1 would
    // clip away.
    glOrtho(-8, 8, -8, 8, -8, 8);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, Floats{1, 2, 3, 0}.data());
    glEnable(GL_NORMALIZE);
    glInterleavedArrays(GL_V2F, 0, origin);
  }

  // Element 1 of the array must give what `immediate` gives, directly and through a list.
  void expect_like(GLenum array, const Drawing& immediate) {
    // The current values are pushed and popped around each drawing. Otherwise a colour set by the
    // command would remain, and the array could pass without being read.
    const Floats expected = full_feedback([&] {
      glPushAttrib(GL_CURRENT_BIT);
      glBegin(GL_POINTS);
      immediate();
      if (array != GL_VERTEX_ARRAY) glVertex2fv(origin);
      glEnd();
      glPopAttrib();
    });
    // Two empty results would compare equal, so a vertex that was clipped must fail here.
    ASSERT_FALSE(expected.empty());
    glEnableClientState(array);
    for (const Drawing& drawing : {Drawing(one_element), Drawing([] { replayed(one_element); })}) {
      glPushAttrib(GL_CURRENT_BIT);
      EXPECT_EQ(full_feedback(drawing), expected);
      glPopAttrib();
    }
  }

  template <class T>
  void check_colors(GLenum type, std::array<T, 4> color, void (*rgb)(const T*),
                    void (*rgba)(const T*)) {
    for (int size : {3, 4}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", size " << size);
      const auto bytes = odd_array(color, size);
      glColorPointer(size, type, 0, &bytes[1]);
      expect_like(GL_COLOR_ARRAY, [&] { (size == 3 ? rgb : rgba)(color.data()); });
    }
  }

  template <class T>
  void check_normals(GLenum type, std::array<T, 4> normal, void (*command)(const T*)) {
    SCOPED_TRACE(type);
    const auto bytes = odd_array(normal, 3);
    glNormalPointer(type, 0, &bytes[1]);
    expect_like(GL_NORMAL_ARRAY, [&] { command(normal.data()); });
  }

  template <class T>
  void check_coordinates(GLenum type) {
    for (int size = 1; size <= 4; ++size) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", size " << size);
      const std::array<T, 4> values = {-3, 5, 6, 2};
      // Missing coordinates come from here: size 2 gives -3, 5, 0, 1.
      GLfloat full[4] = {0, 0, 0, 1};
      std::copy_n(values.begin(), size, full);
      const auto bytes = odd_array(values, size);
      // A round from size 2 on leaves the vertex pointer in its own bytes, which end with the
      // round. This sends it back to origin and turns the texture coordinate array off.
      glInterleavedArrays(GL_V2F, 0, origin);
      glTexCoordPointer(size, type, 0, &bytes[1]);
      expect_like(GL_TEXTURE_COORD_ARRAY, [&] { glTexCoord4fv(full); });
      if (size == 1) continue;
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
      glVertexPointer(size, type, 0, &bytes[1]);
      expect_like(GL_VERTEX_ARRAY, [&] { glVertex4fv(full); });
    }
  }

  Scene scene{16, 16};
  // Two elements of two zeros, because one_element reads the second.
  const GLfloat origin[4] = {};
};

TEST_F(ArrayTypes, ColoursConvertLikeTheColourCommands) {
  // The expected colour comes from the command itself, so no conversion is spelled out here. The
  // GLbyte 100, for example, stands for (2 * 100 + 1) / 255.
  check_colors<GLbyte>(GL_BYTE, {100, -5, 0, 64}, glColor3bv, glColor4bv);
  check_colors<GLubyte>(GL_UNSIGNED_BYTE, {200, 5, 0, 129}, glColor3ubv, glColor4ubv);
  check_colors<GLshort>(GL_SHORT, {20000, -5, 300, 9000}, glColor3sv, glColor4sv);
  check_colors<GLushort>(GL_UNSIGNED_SHORT, {50000, 5, 300, 9000}, glColor3usv, glColor4usv);
  check_colors<GLint>(GL_INT, {1 << 30, -5, 1 << 25, 1 << 29}, glColor3iv, glColor4iv);
  check_colors<GLuint>(GL_UNSIGNED_INT, {3u << 30, 5, 1 << 25, 1 << 29}, glColor3uiv, glColor4uiv);
  check_colors<GLfloat>(GL_FLOAT, {0.5f, -1, 2, 0.25f}, glColor3fv, glColor4fv);
  check_colors<GLdouble>(GL_DOUBLE, {0.5, -1, 2, 0.25}, glColor3dv, glColor4dv);
}

TEST_F(ArrayTypes, NormalsConvertLikeTheNormalCommands) {
  glEnable(GL_LIGHTING);
  check_normals<GLbyte>(GL_BYTE, {2, -1, -2}, glNormal3bv);
  check_normals<GLshort>(GL_SHORT, {2, -1, -2}, glNormal3sv);
  check_normals<GLint>(GL_INT, {2, -1, -2}, glNormal3iv);
  check_normals<GLfloat>(GL_FLOAT, {2, -1, -2}, glNormal3fv);
  check_normals<GLdouble>(GL_DOUBLE, {2, -1, -2}, glNormal3dv);
}

TEST_F(ArrayTypes, CoordinatesAreCompletedButNotScaled) {
  check_coordinates<GLshort>(GL_SHORT);
  check_coordinates<GLint>(GL_INT);
  check_coordinates<GLfloat>(GL_FLOAT);
  check_coordinates<GLdouble>(GL_DOUBLE);
}

TEST_F(ArrayTypes, IndexesAreTruncated) {
  Scene indexed(1, 1, GL_COLOR_INDEX);
  glInterleavedArrays(GL_V2F, 0, origin);
  glEnableClientState(GL_INDEX_ARRAY);
  // The fraction is cut toward zero and eight bits are kept: -3 gives 253, and -2.9 becomes -2 and
  // gives 254, where rounding would give 253. Neighbouring rows expect different indexes, so a
  // pixel left by the row before cannot pass.
  const struct {
    GLenum type;
    std::vector<GLubyte> bytes;
    int index;
  } cases[] = {{GL_SHORT, odd_array<GLshort>({-3}, 1), 253},
               {GL_INT, odd_array<GLint>({77}, 1), 77},
               {GL_FLOAT, odd_array<GLfloat>({-2.9f}, 1), 254},
               {GL_DOUBLE, odd_array<GLdouble>({NAN}, 1), 0}};
  for (const auto& [type, bytes, index] : cases) {
    glIndexPointer(type, 0, &bytes[1]);
    one_element();
    EXPECT_EQ(indexed.index(0, 0), index) << type;
  }
}

TEST(Arrays, ColoursDriveTheMaterialVertexByVertex) {
  Scene scene(4, 1);
  const struct {
    Rgba color;
    GLfloat x, y;
  } points[] = {{kRed, -0.75f, 0}, {kGreen, -0.25f, 0}, {kBlue, 0.25f, 0}, {kWhite, 0.75f, 0}};
  glInterleavedArrays(GL_C4UB_V2F, 0, points);
  // No light is on, so this full ambient light alone gives each vertex the material's ambient
  // colour, which follows the array through GL_COLOR_MATERIAL.
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Floats{1, 1, 1, 1}.data());
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  // Element 1 comes last and leaves green as the current colour. With the colour array off, the
  // fourth point takes that green and not its own white.
  const GLubyte order[] = {2, 0, 1};
  glDrawElements(GL_POINTS, 3, GL_UNSIGNED_BYTE, order);
  glDisableClientState(GL_COLOR_ARRAY);
  glDrawArrays(GL_POINTS, 3, 1);
  EXPECT_THAT(scene.picture(), ElementsAre("RGBG"));
}

TEST(Arrays, AnElementWithoutAVertexLeavesOnlyItsColour) {
  Scene scene(2, 2);
  const GLfloat element[] = {1, 2, 0, 1, 0, 1, 4, 5, 6, 0, 0, 0};
  glInterleavedArrays(GL_T2F_C4F_N3F_V3F, 0, element);
  EXPECT_THAT(full_feedback([] {
                for (int i = 0; i < kVertices; ++i) glArrayElement(0);  // outside glBegin
                glDisableClientState(GL_VERTEX_ARRAY);
                // White replaces whatever glArrayElement left, so the green found below can only
                // come from glDrawArrays, which draws nothing without a vertex array but still
                // passes on its colour.
                glColor3f(1, 1, 1);
                glDrawArrays(GL_POINTS, 0, 1);
              }),
              IsEmpty());
  EXPECT_THAT(get_floats(GL_CURRENT_COLOR), ElementsAre(0, 1, 0, 1));
  EXPECT_THAT(get_floats(GL_CURRENT_NORMAL), ElementsAre(0, 0, 1));
  EXPECT_THAT(get_floats(GL_CURRENT_TEXTURE_COORDS), ElementsAre(0, 0, 0, 1));
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

TEST(Arrays, OffsetsBeyondTwoGigabytesDoNotWrap) {
  Scene scene(1, 1);
  const GLfloat origin[2] = {};
  // 8 * 0x90000000 is 0x480000000, which 32 bits would cut to 0x80000000, and the index itself
  // would be negative as a signed int. The base lies that far below origin, so only a 64-bit sum
  // lands on it.
  const GLuint index = 0x90000000;
  glInterleavedArrays(GL_V2F, 0, reinterpret_cast<void*>(uintptr_t(origin) - 8ull * index));
  glDrawElements(GL_POINTS, 1, GL_UNSIGNED_INT, &index);
  EXPECT_EQ(scene.pixel(0, 0), kWhite);
}

// Where each enabled array starts, or -1.
GLint offset_of(GLenum array, GLenum pointer_name, const GLubyte* base) {
  void* pointer = nullptr;
  glGetPointerv(pointer_name, &pointer);
  // A disabled array can still hold the pointer of an earlier format, so glIsEnabled decides and
  // not the pointer.
  return glIsEnabled(array) ? GLint(static_cast<GLubyte*>(pointer) - base) : -1;
}

TEST(Arrays, InterleavedFormatsLieAsTheirNamesSay) {
  Scene scene(2, 2);
  const GLubyte base[64] = {};
  const struct {
    GLenum format;
    GLint tex_floats, color_bytes, normal_floats, vertex_floats;
  } formats[] = {
      {GL_V2F, 0, 0, 0, 2},
      {GL_V3F, 0, 0, 0, 3},
      {GL_C4UB_V2F, 0, 4, 0, 2},
      {GL_C4UB_V3F, 0, 4, 0, 3},
      {GL_C3F_V3F, 0, 12, 0, 3},
      {GL_N3F_V3F, 0, 0, 3, 3},
      {GL_C4F_N3F_V3F, 0, 16, 3, 3},
      {GL_T2F_V3F, 2, 0, 0, 3},
      {GL_T4F_V4F, 4, 0, 0, 4},
      {GL_T2F_C4UB_V3F, 2, 4, 0, 3},
      {GL_T2F_C3F_V3F, 2, 12, 0, 3},
      {GL_T2F_N3F_V3F, 2, 0, 3, 3},
      {GL_T2F_C4F_N3F_V3F, 2, 16, 3, 3},
      {GL_T4F_C4F_N3F_V4F, 4, 16, 3, 4},
  };
  for (const auto& [format, tex, color, normal, vertex] : formats) {
    SCOPED_TRACE(format);
    glEnableClientState(GL_INDEX_ARRAY);
    glInterleavedArrays(format, 0, base);
    // The parts follow each other as texture, colour, normal, vertex. For GL_T2F_C4UB_V3F the
    // colour starts at 8 and the vertex at 12, and the stride is 12 + 12 = 24, which the query
    // must return although 0 was passed.
    const GLint color_at = 4 * tex, normal_at = color_at + color,
                vertex_at = normal_at + 4 * normal;
    EXPECT_EQ(offset_of(GL_TEXTURE_COORD_ARRAY, GL_TEXTURE_COORD_ARRAY_POINTER, base),
              tex ? 0 : -1);
    EXPECT_EQ(offset_of(GL_COLOR_ARRAY, GL_COLOR_ARRAY_POINTER, base), color ? color_at : -1);
    EXPECT_EQ(offset_of(GL_NORMAL_ARRAY, GL_NORMAL_ARRAY_POINTER, base), normal ? normal_at : -1);
    EXPECT_EQ(offset_of(GL_VERTEX_ARRAY, GL_VERTEX_ARRAY_POINTER, base), vertex_at);
    EXPECT_EQ(get_int(GL_VERTEX_ARRAY_SIZE), vertex);
    EXPECT_EQ(get_int(GL_VERTEX_ARRAY_STRIDE), vertex_at + 4 * vertex);
    EXPECT_FALSE(glIsEnabled(GL_INDEX_ARRAY));
  }
}

TEST(Arrays, TheSecondCoordinateSetFeedsTheSecondUnit) {
  Scene scene(1, 1);
  glSelectTextureSGIS(GL_TEXTURE1_SGIS);
  const Rgba texels[] = {kRed, kBlue};
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  // The default minifying filter needs mipmaps, without which the texture would be incomplete and
  // have no effect.
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_1D);

  // The second set shares its place with the normal.
  const GLfloat triangle[3][8] = {
      {0, 0, 0.75f, 0, 0, -1, -1, 0}, {0, 0, 0.75f, 0, 0, 3, -1, 0}, {0, 0, 0.75f, 0, 0, -1, 3, 0}};
  // Has to precede glInterleavedArrays, which then takes two sets from each record. The first has
  // s = 0, the red texel; the second starts at the third float, where s = 0.75 picks blue.
  glInterleavedTextureCoordSetsEXT(2);
  glInterleavedArrays(GL_T2F_N3F_V3F, 0, triangle);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  EXPECT_EQ(scene.pixel(0, 0), kBlue);

  const GLfloat left[] = {0.25f, 0.25f, 0.25f};
  glMultiTexCoordPointerSGIS(GL_TEXTURE1_SGIS, 1, GL_FLOAT, 0, left);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  EXPECT_EQ(scene.pixel(0, 0), kRed);
}

TEST(Arrays, RefuseBadCalls) {
  Scene scene(2, 2);
  constexpr GLenum kValue = GL_INVALID_VALUE, kEnum = GL_INVALID_ENUM, set = GL_TEXTURE1_SGIS;
  constexpr std::nullptr_t p = nullptr;
  const std::vector<BadCall> also_while_compiling = {
      {kValue, "glDrawArrays(count)", [] { glDrawArrays(99, 0, -1); }},
      {kEnum, "glDrawArrays(mode)", [] { glDrawArrays(GL_POLYGON + 1, 0, 1); }},
      {kEnum, "glDrawElements(type)", [] { glDrawElements(GL_POINTS, 1, GL_INT, p); }},
  };
  expect_refused(also_while_compiling);
  // The checks run between glNewList and glEndList, so the errors must come while compiling and
  // not when the list is called.
  replayed([&] { expect_refused(also_while_compiling); });
  // Several rows break two rules at once and so fix which error wins: glVertexPointer(2, GL_BYTE,
  // -1, p) has a bad type and a bad stride, and must give GL_INVALID_VALUE.
  expect_refused({
      {kValue, "glVertexPointer(size)", [] { glVertexPointer(1, GL_BYTE, -1, p); }},
      {kValue, "glVertexPointer(stride)", [] { glVertexPointer(2, GL_BYTE, -1, p); }},
      {kEnum, "glVertexPointer(type)", [] { glVertexPointer(2, GL_BYTE, 0, p); }},
      {kEnum, "glNormalPointer(type)", [] { glNormalPointer(GL_UNSIGNED_BYTE, 0, p); }},
      {kValue, "glColorPointer(size)", [] { glColorPointer(2, GL_FLOAT, 0, p); }},
      {kEnum, "glColorPointer(type)", [] { glColorPointer(3, GL_2_BYTES, 0, p); }},
      {kEnum, "glIndexPointer(type)", [] { glIndexPointer(GL_UNSIGNED_BYTE, 0, p); }},
      {kValue, "glTexCoordPointer(size)", [] { glTexCoordPointer(5, GL_FLOAT, -1, p); }},
      {kEnum, "glMultiTexCoord(target)",
       [] { glMultiTexCoordPointerSGIS(set + 1, 2, GL_INT, 0, p); }},
      {kValue, "glMultiTexCoordPointer(stride)",
       [] { glMultiTexCoordPointerSGIS(set, 0, 0, -1, p); }},
      {kValue, "glEdgeFlagPointer(stride)", [] { glEdgeFlagPointer(-1, p); }},
      {kValue, "glInterleavedTextureCoordSets", [] { glInterleavedTextureCoordSetsEXT(3); }},
      {kValue, "glInterleavedArrays(stride)", [] { glInterleavedArrays(GL_V2F, -1, p); }},
      {kEnum, "glInterleavedArrays(format)", [] { glInterleavedArrays(GL_V2F - 1, 0, p); }},
      {kValue, "glDrawElements(count)", [] { glDrawElements(GL_POINTS, -1, GL_INT, p); }},
      {kEnum, "glDrawElements(mode)", [] { glDrawElements(GL_POLYGON + 1, 1, GL_INT, p); }},
      {kValue, "glDrawRangeElements( end < start )",
       [] { glDrawRangeElements(0, 2, 1, 1, GL_INT, p); }},
  });
  expect_refused_inside_begin_end({
      {GL_INVALID_OPERATION, "glDrawArrays", [] { glDrawArrays(GL_POINTS, 0, 1); }},
      {GL_INVALID_OPERATION, "glDrawElements", [] { glDrawElements(GL_POINTS, 1, GL_INT, p); }},
  });
  // 4 is the initial size, so none of the refused calls changed it.
  EXPECT_EQ(get_int(GL_VERTEX_ARRAY_SIZE), 4);
}

TEST(ArraysWithoutMemory, CountAsDisabled) {
  Scene scene(1, 1);
  const GLfloat centre[] = {0, 0};
  const GLubyte first = 0;
  const Drawing every_way = [&] {
    glDrawArrays(GL_POINTS, 0, 1);
    glDrawElements(GL_POINTS, 1, GL_UNSIGNED_BYTE, &first);
    glDrawElements(GL_POINTS, 1, GL_UNSIGNED_BYTE, nullptr);
  };
  const Drawing also_compiled = [&] {
    every_way();
    glNewList(1, GL_COMPILE_AND_EXECUTE);
    every_way();
    glEndList();
  };
  // By this layout the colours would start 8 bytes after the null base and the vertices 36 bytes
  // after it, so the arrays must count as disabled even where an offset is added to null.
  glInterleavedArrays(GL_T2F_C4F_N3F_V3F, 0, nullptr);
  glEnableClientState(GL_INDEX_ARRAY);
  glEnableClientState(GL_EDGE_FLAG_ARRAY);
  set_color(kRed);
  also_compiled();
  EXPECT_EQ(scene.pixel(0, 0), kClear);

  // Now the vertices have memory. The colour array is still enabled without any, so the current
  // red must be used.
  glVertexPointer(2, GL_FLOAT, 0, centre);
  also_compiled();
  EXPECT_EQ(scene.pixel(0, 0), kRed);
  EXPECT_GL_ERROR(GL_NO_ERROR);
}

}  // namespace
