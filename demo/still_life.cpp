/*
 * Renders a still life with fixed-function OpenGL. The constructor bakes two textures and two
 * display lists, and the lists are then replayed in each draw: mirrored below the floor, flattened
 * into shadows, and upright. The passes share the stencil buffer, so their order counts: the
 * reflection marks the floor's pixels with 1, the translucent floor covers it, and the shadows
 * darken only pixels still at 1.
 */
#include "still_life.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "shapes.h"

namespace {

using Color = std::array<GLfloat, 4>;

constexpr Color kHaze = {0.93f, 0.66f, 0.5f, 1};
// The zero in w makes this a direction. draw_shadows() divides by the second component, so it must
// not be zero.
constexpr GLfloat kToSun[] = {-0.56f, 0.56f, 0.61f, 0};
constexpr GLfloat kToSky[] = {0.8f, 0.35f, 0.1f, 0};
constexpr GLfloat kHorizon = 70;  // how far the floor reaches, and the sky begins

// ---- Textures ----

GLuint make_texture(Color (*color_at)(float s, float t)) {
  constexpr int kSize = 256;
  std::vector<Color> texels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) texels.push_back(color_at(float(x) / kSize, float(y) / kSize));
  }
  GLuint name;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  gluBuild2DMipmaps(GL_TEXTURE_2D, 4, kSize, kSize, GL_RGBA, GL_FLOAT, texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return name;
}

// Two by two veined tiles.
Color marble(float s, float t) {
  const auto wave = [](float turns) { return std::sin(2 * std::numbers::pi_v<float> * turns); };
  // Whole-number factors make each wave fit the texture exactly, so it repeats without a seam.
  const float grain = wave(2 * s + 3 * t + 0.3f * wave(3 * s) + 0.2f * wave(5 * t + s));
  // The twelfth power leaves only thin lines: a grain of 1 gives 0.035, one of 0.5 less than
  // 0.00001.
  const float vein = 0.035f * std::pow(std::abs(grain), 12.0f);
  // Both coordinates in the same half give a dark tile: (0.2, 0.2) is dark and (0.7, 0.2) is
  // light.
  if ((s < 0.5f) == (t < 0.5f)) return {0.09f + vein, 0.16f + vein, 0.23f + vein, 1};
  return {0.3f - vein, 0.39f - vein, 0.45f - vein, 1};
}

Color canvas(float, float t) {
  const bool band = (t > 0.16f && t < 0.28f) || (t > 0.31f && t < 0.34f);
  return band ? Color{0.8f, 0.18f, 0.12f, 1} : Color{1, 0.97f, 0.9f, 1};
}

// ---- The objects ----

void use_material(Color color, GLfloat gloss, GLfloat shininess) {
  const Color specular = {gloss, gloss, gloss, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, color.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular.data());
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
}

// Draws at a place, turned by some degrees about the vertical.
void at(std::array<GLfloat, 3> place, GLfloat turn, auto draw) {
  glPushMatrix();
  glTranslatef(place[0], place[1], place[2]);
  glRotatef(turn, 0, 1, 0);
  draw();
  glPopMatrix();
}

// Shared by the mast and the sail, which sit in different lists and would come apart if placed
// separately.
void at_the_mast(auto draw) { at({-4.7f, 0, -3.2f}, -12, draw); }

// An upright cylinder or cone with a lid.
void draw_post(GLUquadricObj* quadric, double foot_radius, double top_radius, double height) {
  glPushMatrix();
  // gluCylinder() builds along +z, and this turns +z to +y.
  glRotatef(-90, 1, 0, 0);
  gluCylinder(quadric, foot_radius, top_radius, height, 64, 8);
  glTranslated(0, 0, height);
  if (top_radius > 0) gluDisk(quadric, 0, top_radius, 64, 1);
  glPopMatrix();
}

void draw_solids(GLUquadricObj* quadric) {
  use_material({1, 0.98f, 0.94f, 1}, 0.15f, 20);
  at({-1.9f, 0, 2.1f}, -10, [] {
    glScalef(1.15f, 1.15f, 1.15f);
    draw_lettering(0.26);
  });
  at({2.2f, 0, -0.4f}, 0, [&] { draw_post(quadric, 1.35, 1.3, 0.3); });

  use_material({0.92f, 0.56f, 0.16f, 1}, 0.9f, 45);
  at({2.2f, 1.72f, -0.4f}, -22, [] {
    glScalef(1.8f, 1.8f, 1.8f);
    draw_torus_knot();
  });

  use_material({0.72f, 0.1f, 0.1f, 1}, 0.9f, 70);
  at({3.5f, 0.45f, 3.1f}, 0, [&] { gluSphere(quadric, 0.45, 64, 48); });
  use_material({0.08f, 0.5f, 0.52f, 1}, 0.7f, 40);
  at({1.1f, 0.22f, 2.9f}, 0, [&] { gluSphere(quadric, 0.22, 40, 30); });
  at({5.6f, 0, -2.6f}, 0, [&] { draw_post(quadric, 0.7, 0, 2.1); });

  use_material({0.36f, 0.2f, 0.11f, 1}, 0.3f, 20);
  at_the_mast([&] {
    draw_post(quadric, 0.07, 0.04, 4.9);
    draw_post(quadric, 0.45, 0.35, 0.16);
    // Still inside the mast's matrix: lifts the next post to 0.75 and lays it along +x as a boom.
    glTranslatef(0, 0.75f, 0);
    glRotatef(-90, 0, 0, 1);
    draw_post(quadric, 0.05, 0.04, 3.5);
  });
}

void draw_rigged_sail() {
  use_material({1, 1, 1, 1}, 0, 1);
  at_the_mast([] {
    // Just clear of the boom, whose top is at 0.75 + 0.05 = 0.8. Scaled to 3.9, the sail ends at
    // 4.72, below the mast's 4.9.
    glTranslatef(0.05f, 0.82f, 0);
    glScalef(3.3f, 3.9f, 3);
    draw_sail();
  });
}

GLuint make_list(auto draw) {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  draw();
  glEndList();
  return list;
}

// ---- The setting ----

void set_up_atmosphere() {
  const Color sun = {1, 0.9f, 0.76f, 1}, sky = {0.24f, 0.28f, 0.42f, 1},
              glow = {0.3f, 0.25f, 0.27f, 1};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, sun.data());
  glLightfv(GL_LIGHT1, GL_DIFFUSE, sky.data());
  // Unlike light 0, light 1 starts out black, so its specular colour has to be set too.
  glLightfv(GL_LIGHT1, GL_SPECULAR, sky.data());
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, glow.data());
  glFogi(GL_FOG_MODE, GL_EXP2);
  // At distance 13 the factor exp(-(0.028 * 13)^2) keeps 88% of a colour; at 70 it keeps 2%, so
  // the floor fades into the haze.
  glFogf(GL_FOG_DENSITY, 0.028f);
  glFogfv(GL_FOG_COLOR, kHaze.data());
  glClearColor(kHaze[0], kHaze[1], kHaze[2], 1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The models are scaled, which changes the length of their normals; without GL_NORMALIZE the
  // lighting would be off.
  for (const GLenum cap : {GL_LIGHT0, GL_LIGHT1, GL_NORMALIZE, GL_AUTO_NORMAL}) glEnable(cap);
}

void set_camera(const View& view) {
  glViewport(0, 0, view.width, view.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Shifting the frustum, not the image, keeps the form of matrix that fragment fog relies on.
  const double top = 1.1, right = top * view.width / view.height, pixel = 2 * top / view.height;
  // The near window is 2.2 high, so at height 550 a pixel is 0.004, and a shift_x of 0.5 moves the
  // window 0.002 right and the picture half a pixel left.
  const double dx = view.shift_x * pixel, dy = view.shift_y * pixel;
  glFrustum(dx - right, dx + right, dy - top, dy + top, 4, 3 * kHorizon);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 2.9, 13, 0, 1.25, 0, 0, 1, 0);
}

// A backdrop that does not turn with the scene.
void draw_sky() {
  const struct {
    GLfloat height;
    Color color;
  } bands[] = {{2, kHaze},
               {5, {0.8f, 0.55f, 0.5f, 1}},
               {9, {0.52f, 0.4f, 0.5f, 1}},
               {15, {0.22f, 0.24f, 0.42f, 1}},
               {30, {0.05f, 0.08f, 0.2f, 1}},
               {kHorizon, {0.02f, 0.04f, 0.12f, 1}}};
  glBegin(GL_QUAD_STRIP);
  for (const auto& band : bands) {
    glColor4fv(band.color.data());
    glVertex3f(-10 * kHorizon, band.height, -kHorizon);
    glVertex3f(10 * kHorizon, band.height, -kHorizon);
  }
  glEnd();
}

void draw_floor_plane() {
  constexpr GLfloat kRepeats = kHorizon / 3;
  glBegin(GL_QUADS);
  for (const auto& [x, z] : {std::array<GLfloat, 2>{-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
    // A square with a side of about 207 gets 93.3 repeats, which makes one repeat about 2.2 wide
    // and a tile 1.1.
    glTexCoord2f((x + z) * kRepeats * 2, (x - z) * kRepeats * 2);
    glVertex3f((x + z * 0.3f) * 2 * kHorizon, 0, (z - x * 0.3f) * 2 * kHorizon);
  }
  glEnd();
}

// Runs `draw` with the capabilities on, then puts all enables, masks and stencil state back.
void with(std::initializer_list<GLenum> capabilities, auto draw) {
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glPushMatrix();
  // Adds to what is already on, so draw_objects() inside draw_reflection() keeps the stencil test.
  for (const GLenum cap : capabilities) glEnable(cap);
  draw();
  glPopMatrix();
  glPopAttrib();
}

}  // namespace

StillLife::StillLife() : floor_texture_(make_texture(marble)), sail_texture_(make_texture(canvas)) {
  GLUquadricObj* quadric = gluNewQuadric();
  solids_ = make_list([&] { draw_solids(quadric); });
  sail_ = make_list(draw_rigged_sail);
  gluDeleteQuadric(quadric);
  set_up_atmosphere();
}

void StillLife::draw(const View& view) const {
  set_camera(view);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  draw_sky();
  glRotated(view.turn, 0, 1, 0);
  draw_reflection();
  draw_floor();
  draw_shadows();
  // The mirrored objects left their depths behind; the real ones must not be tested against them.
  glClear(GL_DEPTH_BUFFER_BIT);
  draw_objects();
}

void StillLife::draw_objects() const {
  with({GL_LIGHTING, GL_DEPTH_TEST, GL_FOG}, [&] {
    // Positions are transformed by the current matrix, so setting them here turns the lights with
    // the scene and mirrors them in the reflection.
    glLightfv(GL_LIGHT0, GL_POSITION, kToSun);
    glLightfv(GL_LIGHT1, GL_POSITION, kToSky);
    glCallList(solids_);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, sail_texture_);
    glCallList(sail_);
  });
}

// Marks the floor's pixels with stencil 1, and draws the objects upside down within them.
void StillLife::draw_reflection() const {
  with({GL_STENCIL_TEST}, [&] {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    draw_floor_plane();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // GL_REPLACE stays in force, but writes 1 over 1, so the marks survive for draw_shadows().
    glStencilFunc(GL_EQUAL, 1, ~0u);
    glScalef(1, -1, 1);
    draw_sky();
    draw_objects();
  });
}

void StillLife::draw_floor() const {
  with({GL_TEXTURE_2D, GL_BLEND, GL_FOG}, [&] {
    glBindTexture(GL_TEXTURE_2D, floor_texture_);
    // Lets 30% of the reflection show through.
    glColor4f(1, 1, 1, 0.7f);
    draw_floor_plane();
  });
}

// Flattens the objects along the sunlight. The stencil lets each pixel be darkened just once.
void StillLife::draw_shadows() const {
  with({GL_STENCIL_TEST, GL_BLEND}, [&] {
    // The shear per unit of height: x = 0.56 / 0.56 = 1 and z = -0.61 / 0.56 = -1.09, so a point 2
    // high lands 2 to the right and 2.18 back, at y = 0.
    const GLfloat x = -kToSun[0] / kToSun[1], z = -kToSun[2] / kToSun[1];
    const GLfloat flatten[16] = {1, 0, 0, 0, x, 0, z, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glMultMatrixf(flatten);
    glStencilFunc(GL_EQUAL, 1, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glColor4f(0.04f, 0.04f, 0.12f, 0.36f);
    glCallList(solids_);
    glCallList(sail_);
  });
}
