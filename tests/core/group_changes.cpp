/*
 * Provides a state change for each attribute group and a way to compare whole GL states, for tests
 * that run the same commands by different routes. A test applies a row of the table, takes a
 * snapshot, and asks for the names whose values differ from another snapshot. Snapshots are
 * compared without tolerance, so the changes use numbers that survive conversion and storage. The
 * snapshot depends on the error flag to learn which queries exist and therefore needs it clear at
 * the start.
 */
#include "tests/core/group_changes.h"

#include <cstdio>

namespace {

// Sums of powers of two, which floats hold exactly. The four differ, so swapped components would
// be noticed.
constexpr GLfloat kFour[] = {0.25f, 0.5f, 0.75f, 0.125f};

void change_color() {
  glClearColor(0.25f, 0.5f, 0.75f, 1);
  glClearIndex(3);
  glAlphaFunc(GL_GEQUAL, 0.5f);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glBlendColorEXT(1, 0.5f, 0.25f, 0);
  glBlendEquationEXT(GL_MAX_EXT);
  glLogicOp(GL_XOR);
  glColorMask(1, 0, 0, 1);
  glIndexMask(0x3C);
  glDrawBuffer(GL_NONE);
}

void change_current() {
  glColor3fv(kFour);
  // A negative fraction, so the direct and the recorded call have to round it the same way.
  glIndexf(-2.9f);
  glNormal3fv(kFour);
  glTexCoord4f(1, 2, 3, 4);
  glEdgeFlag(GL_FALSE);
  // Transformed by the current matrices, so the stored position depends on them as well as on
  // these arguments.
  glRasterPos3f(0.5f, 0.25f, 0);
}

void change_lighting() {
  glShadeModel(GL_FLAT);
  // GL transforms the light's position and direction by the modelview matrix as they are set, so a
  // replay gives the same state only under the same matrix.
  glLightfv(GL_LIGHT1, GL_POSITION, kFour);
  glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, kFour);
  glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 30);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kFour);
  glMaterialfv(GL_BACK, GL_EMISSION, kFour);
  glColorMaterial(GL_FRONT, GL_SPECULAR);
}

void change_pixel_mode() {
  glPixelZoom(2, 3);
  glPixelTransferf(GL_RED_SCALE, 0.5f);
  // Uses the first three of the four values; this map, unlike the index maps, needs no power of
  // two as its size.
  glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 3, kFour);
  glReadBuffer(GL_FRONT_LEFT);
}

void change_stipple() {
  // A stipple is 32 by 32 bits, which makes 128 bytes. Each gets a different value, so a shifted
  // or truncated copy shows.
  GLubyte pattern[128];
  for (int i = 0; i < 128; ++i) pattern[i] = GLubyte(i);
  glPolygonStipple(pattern);
}

void change_texture() {
  // The border colour set next goes to the one-dimensional texture, not to texture 7, so both a
  // new binding and a changed parameter are covered.
  glBindTexture(GL_TEXTURE_2D, 7);
  glTexParameterfv(GL_TEXTURE_1D, GL_TEXTURE_BORDER_COLOR, kFour);
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, kFour);
  glTexGenfv(GL_T, GL_OBJECT_PLANE, kFour);
}

void change_transform() {
  const GLdouble plane[] = {1, 2, 3, 4};
  // Stored in eye space: GL applies the inverse modelview matrix when the plane is set, and the
  // matrix mode chosen afterwards plays no part.
  glClipPlane(GL_CLIP_PLANE2, plane);
  glMatrixMode(GL_TEXTURE);
}

// Records the values that query(out) writes, if any.
template <class T>
void record(StateSnapshot& state, const std::string& name, auto query) {
  // Large enough for the 128 bytes of a stipple, the longest answer asked for here. Slots that a
  // query leaves alone stay zero and so compare equal.
  std::array<T, 128> values{};
  query(values.data());
  // Reading the error also clears it, so a refused query leaves no entry and does not spoil the
  // next one.
  if (glGetError() == GL_NO_ERROR) state[name].assign(values.begin(), values.end());
}

}  // namespace

// clang-format off
const std::vector<GroupChange> kGroupChanges = {
    {GL_ACCUM_BUFFER_BIT, [] { glClearAccum(0.5f, 0.25f, 1, -1); }},
    {GL_COLOR_BUFFER_BIT, change_color},
    {GL_CURRENT_BIT, change_current},
    {GL_DEPTH_BUFFER_BIT, [] { glDepthFunc(GL_GREATER); glDepthMask(0); glClearDepth(0.25); }},
    {GL_ENABLE_BIT, [] { glEnable(GL_LIGHT3); glEnable(GL_CLIP_PLANE2); glDisable(GL_DITHER); }},
    {GL_EVAL_BIT, [] { glMapGrid1f(3, 1, 2); glMapGrid2f(4, 5, 6, 7, 8, 9); }},
    {GL_FOG_BIT, [] { glFogfv(GL_FOG_COLOR, kFour); glFogi(GL_FOG_MODE, GL_LINEAR); }},
    {GL_HINT_BIT, [] { glHint(GL_FOG_HINT, GL_NICEST); }},
    {GL_LIGHTING_BIT, change_lighting},
    {GL_LINE_BIT, [] { glLineWidth(3); glLineStipple(2, 0xF0F0); }},
    {GL_LIST_BIT, [] { glListBase(40); }},
    {GL_PIXEL_MODE_BIT, change_pixel_mode},
    {GL_POINT_BIT, [] { glPointSize(4); glPointParameterfvEXT(GL_DISTANCE_ATTENUATION_EXT, kFour); }},
    {GL_POLYGON_BIT, [] { glCullFace(GL_FRONT); glPolygonMode(GL_BACK, GL_LINE); glPolygonOffset(1, 2); }},
    {GL_POLYGON_STIPPLE_BIT, change_stipple},
    {GL_SCISSOR_BIT, [] { glScissor(-1, 2, 3, 4); }},
    {GL_STENCIL_BUFFER_BIT, [] { glStencilFunc(GL_LESS, 2, 3); glStencilOp(GL_ZERO, GL_INCR, GL_DECR); }},
    {GL_TEXTURE_BIT, change_texture},
    {GL_TRANSFORM_BIT, change_transform},
    {GL_VIEWPORT_BIT, [] { glViewport(1, 2, 3, 1); glDepthRange(0.25, 0.5); }},
};
// clang-format on

StateSnapshot snapshot_of_state() {
  // An error left over from earlier would be blamed on the first query and drop it from the
  // snapshot.
  EXPECT_GL_ERROR(GL_NO_ERROR);
  StateSnapshot state;
  // Tries each number in the range and keeps those that glGetFloatv accepts, so no list of state
  // names has to be maintained.
  for (GLenum pname = GL_CURRENT_COLOR; pname < 0x8400; ++pname) {
    if (pname == GL_ATTRIB_STACK_DEPTH) continue;
    // Sixteen floats take a whole matrix; shorter answers leave zeros behind them.
    GLfloat values[16] = {};
    glGetFloatv(pname, values);
    if (glGetError() != GL_NO_ERROR) continue;
    char name[16];
    std::snprintf(name, sizeof name, "0x%04X", pname);
    state[name].assign(values, values + 16);
  }
  // State that glGetFloatv cannot reach is fetched by its own getters, for the same lights, faces
  // and targets that the changes above use.
  for (GLenum pname : {GL_POSITION, GL_SPOT_DIRECTION, GL_SPOT_CUTOFF}) {
    record<GLfloat>(state, "light " + std::to_string(pname),
                    [&](auto v) { glGetLightfv(GL_LIGHT1, pname, v); });
  }
  record<GLfloat>(state, "material", [](auto v) { glGetMaterialfv(GL_BACK, GL_EMISSION, v); });
  record<GLfloat>(state, "pixel map", [](auto v) { glGetPixelMapfv(GL_PIXEL_MAP_R_TO_R, v); });
  record<GLubyte>(state, "stipple", glGetPolygonStipple);
  record<GLdouble>(state, "clip plane", [](auto v) { glGetClipPlane(GL_CLIP_PLANE2, v); });
  record<GLfloat>(state, "texgen", [](auto v) { glGetTexGenfv(GL_T, GL_OBJECT_PLANE, v); });
  record<GLfloat>(state, "environment",
                  [](auto v) { glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, v); });
  record<GLfloat>(state, "border",
                  [](auto v) { glGetTexParameterfv(GL_TEXTURE_1D, GL_TEXTURE_BORDER_COLOR, v); });
  return state;
}

// Walks through the names of `a` only. Each must exist in `b`, because at() throws otherwise;
// names found only in `b` are not reported.
std::vector<std::string> differences(const StateSnapshot& a, const StateSnapshot& b) {
  std::vector<std::string> names;
  for (const auto& [name, values] : a) {
    if (b.at(name) != values) names.push_back(name);
  }
  return names;
}
