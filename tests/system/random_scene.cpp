/*
 * Draws a scene whose choices all come from one generator, seeded with the scene's number, and
 * returns its colour, depth and stencil, so that drawings of the same number can be compared bit
 * by bit. After the image is filled with noise, one to four steps choose operations, shading and
 * textures and then draw twice. The helpers share the generator, so adding, removing or reordering
 * a single draw from it changes all that follows in the scene. GL state carries over from step to
 * step wherever a step does not set it again.
 */
#include "tests/system/random_scene.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>

namespace {

// The standard distributions differ between libraries, so only the generator's bits are used.
std::mt19937 generator;

// The limit must be positive, and the result runs from 0 to limit - 1.
int below(int limit) { return int(generator() % unsigned(limit)); }
bool one_in(int times) { return below(times) == 0; }
// The 65537 steps include both ends: between(0, 2) gives 0 for 0, 1 for 32768 and 2 for 65536.
float between(float low, float high) { return low + (high - low) * float(below(65537)) / 65536; }

// A value that is listed twice comes up twice as often.
template <class T>
T one_of(std::initializer_list<T> values) {
  return values.begin()[below(int(values.size()))];
}

// The ends of the range come up often, since that is where sums overflow.
float fraction() { return one_in(4) ? float(below(2)) : between(0, 1); }
// Elements in braces are evaluated from left to right, so the four draws keep their order.
std::array<GLfloat, 4> any_color() { return {fraction(), fraction(), fraction(), fraction()}; }

std::vector<GLubyte> noise(int count) {
  std::vector<GLubyte> bytes(count);
  // A quarter of the bytes are forced to 0 or 255, and the rest are spread evenly.
  for (GLubyte& byte : bytes) byte = GLubyte(one_in(4) ? 255 * below(2) : below(256));
  return bytes;
}

// Returns its argument, so that a caller can set the parameters of a capability only when it is
// on.
bool enable_if(bool on, GLenum capability) {
  (on ? glEnable : glDisable)(capability);
  return on;
}

// ---- State ----

GLenum any_comparison() { return GL_NEVER + below(8); }

GLenum any_stencil_op() {
  return one_of({GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT});
}

// The two parameters are the colour factors of the opposite side: a source may be scaled by the
// destination's colour, and a destination by the source's.
GLenum any_blend_factor(GLenum other_color, GLenum complement) {
  return one_of<GLenum>({GL_ZERO, GL_ONE, other_color, complement, GL_SRC_ALPHA,
                         GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                         GL_CONSTANT_COLOR_EXT, GL_ONE_MINUS_CONSTANT_ALPHA_EXT});
}

void choose_blending() {
  glBlendEquationEXT(one_in(4) ? one_of({GL_MIN_EXT, GL_MAX_EXT, GL_FUNC_SUBTRACT_EXT,
                                         GL_FUNC_REVERSE_SUBTRACT_EXT})
                               : GL_FUNC_ADD_EXT);
  const auto [red, green, blue, alpha] = any_color();
  glBlendColorEXT(red, green, blue, alpha);
  const GLenum source = any_blend_factor(GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR);
  const GLenum destination = any_blend_factor(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
  // Three cases in eight are ordinary alpha blending, two take free factors, and the rest are
  // fixed or half-fixed pairs.
  switch (below(8)) {
    case 0: return glBlendFunc(GL_ONE, GL_ONE);
    case 1: return glBlendFunc(GL_DST_COLOR, GL_ZERO);
    case 2: return glBlendFunc(GL_SRC_ALPHA_SATURATE, destination);
    case 3:
    case 4: return glBlendFunc(source, destination);
    default: return glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void choose_fog() {
  glFogi(GL_FOG_MODE, one_of({GL_LINEAR, GL_EXP, GL_EXP2}));
  glFogf(GL_FOG_DENSITY, between(0, 1));
  // The start is at most 2 and the end at least 2, while vertices lie 0.9 to 6.5 away, so they can
  // fall before, within and beyond the fog.
  glFogf(GL_FOG_START, between(0, 2));
  glFogf(GL_FOG_END, between(2, 6));
  glFogf(GL_FOG_INDEX, between(0, 100));
  glFogfv(GL_FOG_COLOR, any_color().data());
  glHint(GL_FOG_HINT, one_in(4) ? GL_FASTEST : GL_NICEST);
}

// The fastest paths need nearly everything off, so each operation is on only once in `rarity`.
void choose_operations(const Scene& scene, int rarity) {
  enable_if(!one_in(3), GL_DEPTH_TEST);
  // GL_LESS comes up at least half the time and GL_LEQUAL at least a sixth; the remaining third
  // may be any comparison, those two included.
  glDepthFunc(one_in(2) ? GL_LESS : one_in(3) ? GL_LEQUAL : any_comparison());
  glDepthMask(!one_in(rarity));
  if (enable_if(one_in(rarity), GL_STENCIL_TEST)) {
    glStencilFunc(any_comparison(), one_of({0, 1, 2, 130, 255}), one_in(2) ? 255 : below(256));
    glStencilOp(any_stencil_op(), any_stencil_op(), any_stencil_op());
  }
  glStencilMask(one_in(rarity) ? below(256) : 255);
  if (enable_if(one_in(rarity), GL_ALPHA_TEST)) glAlphaFunc(any_comparison(), fraction());
  // The smallest rarity is 4, so the halved one is at least 2. Blending is on twice as often as
  // the other operations.
  if (enable_if(one_in(rarity / 2), GL_BLEND)) choose_blending();
  if (enable_if(one_in(rarity), GL_FOG)) choose_fog();
  enable_if(one_in(rarity), GL_COLOR_LOGIC_OP);
  enable_if(one_in(rarity), GL_INDEX_LOGIC_OP);
  glLogicOp(GL_CLEAR + below(16));
  // Each bit shuts off one component: 5 masks red and blue. Zero leaves all four writable.
  const int masked = one_in(rarity) ? below(16) : 0;
  glColorMask(!(masked & 1), !(masked & 2), !(masked & 4), !(masked & 8));
  glIndexMask(one_in(rarity) ? below(256) : ~0u);
  if (enable_if(one_in(rarity), GL_SCISSOR_TEST)) {
    // The corner may lie up to two pixels outside the window, and the size may be zero or reach
    // past the far edge, but it is never negative, which would be an error.
    glScissor(below(9) - 2, below(5) - 2, below(scene.width() + 4), below(scene.height() + 4));
  }
  if (enable_if(one_in(rarity), GL_POLYGON_STIPPLE)) glPolygonStipple(noise(128).data());
  if (enable_if(one_in(rarity), GL_POLYGON_OFFSET_FILL)) {
    // Half of the offsets are a few units. The others go up to 70000, more than the whole range of
    // a 16-bit depth value, so sums must be clamped.
    glPolygonOffset(between(-2, 2), one_in(2) ? between(-4, 4) : between(-7e4f, 7e4f));
  }
  const int overhang = one_in(rarity) ? below(20) : 0;
  // The viewport grows equally on all sides: an overhang of 5 on a width of 70 starts at -5 and is
  // 80 wide. Shapes inside the view volume can then still leave the window.
  glViewport(-overhang, -overhang, scene.width() + 2 * overhang, scene.height() + 2 * overhang);
}

void choose_shading(int rarity) {
  glShadeModel(one_in(3) ? GL_FLAT : GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, one_in(3) ? GL_FASTEST : GL_NICEST);
  const bool lit = enable_if(one_in(6), GL_LIGHTING);
  // A separate specular colour is chosen only with lighting on, since only lighting produces one.
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL,
                lit && one_in(2) ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, any_color().data());
  glLineWidth(one_in(3) ? between(1, 5) : 1);
  glPointSize(one_in(2) ? between(1, 12) : 1);
  enable_if(one_in(rarity), GL_LINE_SMOOTH);
  enable_if(one_in(rarity), GL_POINT_SMOOTH);
  if (enable_if(one_in(rarity), GL_LINE_STIPPLE)) glLineStipple(1 + below(3), below(65536));
}

// ---- Textures ----

GLenum any_texel_format() {
  return one_of({GL_ALPHA, GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_INTENSITY, GL_RGB, GL_RGBA});
}

// Loads every level, and returns the number of the last.
int load_levels(GLenum target, GLenum format, int border) {
  // Sides reach 8 texels in three dimensions and 32 otherwise, before the border.
  const int most = target == GL_TEXTURE_3D ? 4 : 6;
  const int width_log2 = below(most), height_log2 = target == GL_TEXTURE_1D ? 0 : below(most);
  const int depth_log2 = target == GL_TEXTURE_3D ? below(most) : 0;
  // The longest side decides the number of levels. An 8 x 2 texture has 8 x 2, 4 x 1, 2 x 1 and 1
  // x 1, so its last level is 3.
  const int last = std::max({width_log2, height_log2, depth_log2});
  // An indexed texture takes only indices as its data, so its format is not left to chance.
  const GLenum given = format == GL_COLOR_INDEX8_EXT ? GL_COLOR_INDEX
                       : one_in(2)                   ? GL_RGBA
                                   : one_of({GL_RGB, GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_ALPHA});
  for (int level = 0; level <= last; ++level) {
    // The border is added after halving: a width of 8 with a border gives 10, 6, 4 and 3.
    const auto side = [&](int log2) { return (1 << std::max(log2 - level, 0)) + 2 * border; };
    const int w = side(width_log2), h = side(height_log2), d = side(depth_log2);
    // Four bytes for each texel cover GL_RGBA, the widest of the given formats.
    const std::vector<GLubyte> texels = noise(4 * w * h * d);
    if (target == GL_TEXTURE_1D) {
      glTexImage1D(target, level, format, w, border, given, GL_UNSIGNED_BYTE, texels.data());
    } else if (target == GL_TEXTURE_2D) {
      glTexImage2D(target, level, format, w, h, border, given, GL_UNSIGNED_BYTE, texels.data());
    } else {
      glTexImage3DEXT(target, level, format, w, h, d, border, given, GL_UNSIGNED_BYTE,
                      texels.data());
    }
  }
  return last;
}

// The kind that triangles sample for themselves.
void load_common_texture() {
  load_levels(GL_TEXTURE_2D, one_of({GL_RGB, GL_RGBA}), 0);
  const GLint filter = one_of({GL_NEAREST, GL_LINEAR});
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void load_any_texture(GLenum target) {
  const bool indexed = one_in(7);
  // The border is the truth value of one_in, so 1 in a quarter of the cases and otherwise 0.
  const int last =
      load_levels(target, indexed ? GL_COLOR_INDEX8_EXT : any_texel_format(), one_in(4));
  if (indexed) {
    // The 256 entries of 4 bytes leave no index byte without a colour.
    glColorTableEXT(target, any_texel_format(), 256, GL_RGBA, GL_UNSIGNED_BYTE, noise(1024).data());
  }
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, one_of({GL_NEAREST, GL_LINEAR}));
  glTexParameteri(
      target, GL_TEXTURE_MIN_FILTER,
      one_of({GL_NEAREST, GL_LINEAR, GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
              GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR}));
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
    glTexParameteri(target, axis, one_of({GL_REPEAT, GL_REPEAT, GL_CLAMP, GL_CLAMP_TO_EDGE}));
  }
  glTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, any_color().data());
  if (one_in(5)) glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, below(last + 1));
  // The highest level may end up below the base level, or one past the last that was loaded.
  if (one_in(5)) glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, below(last + 2));
  if (one_in(5)) glTexParameterf(target, GL_TEXTURE_MIN_LOD, between(-1, 2));
  if (one_in(5)) glTexParameterf(target, GL_TEXTURE_MAX_LOD, between(0, 4));
}

void choose_texture(GLenum unit, bool on) {
  glSelectTextureSGIS(unit);
  // An earlier step may have left another target enabled, and a target of more dimensions takes
  // precedence over one of fewer.
  for (const GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D}) glDisable(target);
  if (!on) return;

  const bool common = one_in(3);
  const GLenum target =
      common || one_in(2) ? GL_TEXTURE_2D : one_of({GL_TEXTURE_1D, GL_TEXTURE_3D});
  GLuint name;
  // A new name starts with default parameters, so none of an earlier step's levels or filters
  // carry over.
  glGenTextures(1, &name);
  glBindTexture(target, name);
  common ? load_common_texture() : load_any_texture(target);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE,
            one_of({GL_REPLACE, GL_MODULATE, GL_DECAL, GL_BLEND}));
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, any_color().data());
  glEnable(target);
}

// ---- Drawing ----

float any_texture_coord(float reach, bool wild) {
  // Huge, infinite, undefined and subnormal values probe the conversion of coordinates to texel
  // positions.
  if (wild && one_in(3)) return one_of({0.0f, -1.0f, 3e6f, -5e9f, 1e30f, INFINITY, NAN, 1e-40f});
  // A reach of 0 stays within the texture, and 2 spans -2 to 3, which brings in the wrap modes.
  return between(-reach, 1 + reach);
}

void draw_primitives(GLenum mode, int vertices) {
  const float reach = one_of({0.0f, 0.3f, 2.0f, 20.0f});
  // Wild coordinates are always projective too, so the divisor can also be infinite or not a
  // number.
  const bool wild = one_in(6), projective = wild || one_in(4), level = one_in(4);
  // Small primitives make short spans, and distances that are all the same make depths that tie.
  const float size = one_of({0.3f, 1.2f, 1.2f, 3.0f});
  const float x = between(-0.7f, 0.7f), y = between(-0.7f, 0.7f);
  glBegin(mode);
  for (int i = 0; i < vertices; ++i) {
    glColor4fv(any_color().data());
    // Indices go a little past 255, the largest that fits in a byte.
    glIndexf(between(0, 260));
    glNormal3f(between(-0.5f, 0.5f), between(-0.5f, 0.5f), 0.8f);
    for (const GLenum unit : {GL_TEXTURE0_SGIS, GL_TEXTURE1_SGIS}) {
      const GLfloat coords[] = {any_texture_coord(reach, wild), any_texture_coord(reach, wild),
                                any_texture_coord(reach, wild),
                                projective ? any_texture_coord(0.1f, wild) : 1};
      glMultiTexCoord4fvSGIS(unit, coords);
    }
    // The view volume reaches from 1 to 6, so some vertices lie before the near plane or behind
    // the far one and must be clipped.
    const float distance = level ? 2 : between(0.9f, 6.5f);
    // Multiplying by the distance cancels the perspective division: 0.5 at distance 4 becomes 2,
    // and 2 / 4 is 0.5 again. Size and place on the screen thus do not depend on depth.
    const GLfloat position[] = {(x + between(-size, size)) * distance,
                                (y + between(-size, size)) * distance, -distance};
    glVertex3fv(position);
  }
  glEnd();
}

void draw_rectangle(const Scene& scene) {
  // With a start up to two columns to the left and a width of up to three more than the window, a
  // rectangle can overlap both edges.
  const int width = 1 + below(scene.width() + 3), height = 1 + below(scene.height());
  const int x = below(scene.width()) / 2 - 2, y = below(scene.height()) / 2 - 1;
  const GLfloat position[] = {GLfloat(below(scene.width()) / 2 - 2), 0, fraction()};
  // Set in window coordinates, this may start left of the window. With glRasterPos such a position
  // would be invalid and nothing would be drawn.
  glWindowPos3fvVELK(position);
  const bool zoomed = one_in(5);
  // A negative horizontal zoom mirrors the rectangle.
  glPixelZoom(zoomed ? between(-2, 3) : 1, zoomed ? between(0.5f, 2) : 1);
  glPixelTransferf(GL_GREEN_SCALE, one_in(6) ? between(0, 2) : 1);
  const GLenum format = one_of({GL_RGBA, GL_RGBA, GL_RGB, GL_BGRA, GL_LUMINANCE, GL_LUMINANCE_ALPHA,
                                GL_COLOR_INDEX, GL_STENCIL_INDEX, GL_DEPTH_COMPONENT});
  const GLenum type = one_in(4) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE;
  // Eight bytes hold the largest pixel, four components of two bytes each.
  std::vector<GLubyte> pixels = noise(8 * width * height);
  switch (below(5)) {
    case 0: return glCopyPixels(x, y, width, height, one_of({GL_COLOR, GL_DEPTH, GL_STENCIL}));
    case 1: return glBitmap(width, height, 0, 0, 0, 0, pixels.data());
    // What was read is drawn next, so a difference in reading reaches the buffers that are
    // compared.
    case 2: glReadPixels(x, y, width, height, format, type, pixels.data()); [[fallthrough]];
    default: return glDrawPixels(width, height, format, type, pixels.data());
  }
}

void clear(GLbitfield buffers) {
  const auto [red, green, blue, alpha] = any_color();
  glClearColor(red, green, blue, alpha);
  // Accumulation values are signed, so one component is made negative.
  glClearAccum(alpha, -blue, green, red);
  glClearIndex(between(0, 255));
  glClearDepth(between(0.8f, 1));
  glClearStencil(one_of({0, 1, 254}));
  glClear(buffers);
}

void accumulate() {
  for (int i = 0; i < 2; ++i) {
    const GLenum operation = one_of({GL_LOAD, GL_ACCUM, GL_ACCUM, GL_MULT, GL_ADD});
    glAccum(operation, between(-0.5f, 1.5f));
  }
  // Copies the sums back to the colour buffer, since the accumulation buffer itself is not
  // compared.
  glAccum(GL_RETURN, one_in(2) ? 1 : between(0, 3));
}

void draw_something(const Scene& scene) {
  switch (below(16)) {
    case 0: return draw_primitives(GL_POINTS, 12);
    case 1:
    case 2: return draw_primitives(GL_LINE_STRIP, 8);
    case 3:
    case 4: return draw_rectangle(scene);
    case 5:
      // The depth bit is in both lists, so depth may also be cleared alone.
      return clear(one_of({GL_COLOR_BUFFER_BIT, GL_DEPTH_BUFFER_BIT}) |
                   one_of({GL_STENCIL_BUFFER_BIT, GL_ACCUM_BUFFER_BIT, GL_DEPTH_BUFFER_BIT}));
    case 6: return accumulate();
    // Nine cases in sixteen are strips of one to three triangles.
    default: return draw_primitives(GL_TRIANGLE_STRIP, 3 + below(3));
  }
}

// Noise under everything, so that a pixel that is wrongly touched or spared shows.
void prepare(Scene& scene) {
  glMatrixMode(GL_PROJECTION);
  glFrustum(-1, 1, -1, 1, 1, 6);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  // Without row padding, a row takes no more bytes than its pixels, as the sizes of the noise
  // buffers assume.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  OSVelkPixelStore(OSVELK_IMAGE_BOTTOM_UP, !one_in(4));
  // The colour buffer is left out, since the noise below is written straight into its bytes.
  clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT);
  std::ranges::copy(noise(int(scene.bytes().size())), scene.bytes().begin());
}

SceneBuffers buffers_of(Scene& scene) {
  SceneBuffers buffers{scene.width(), scene.height(), scene.bytes(), {}, {}};
  // Row by row from the bottom, so that element y * width + x belongs to the pixel at (x, y).
  for (int y = 0; y < scene.height(); ++y) {
    for (int x = 0; x < scene.width(); ++x) {
      buffers.depth.push_back(scene.depth(x, y));
      buffers.stencil.push_back(scene.stencil(x, y));
    }
  }
  return buffers;
}

}  // namespace

SceneBuffers draw_random_scene(int number) {
  // Seeding anew makes the scene independent of those drawn before it.
  generator.seed(number);
  // Most images are small, but one in eight may be up to 400 wide, for long spans.
  const int width = 1 + below(one_in(8) ? 400 : 70), height = 1 + below(16);
  Scene scene(width, height,
              one_of({GL_RGBA, GL_RGBA, OSVELK_ORDER_ARGB, OSVELK_ORDER_BGRA, GL_RGB,
                      OSVELK_ORDER_BGR, GL_COLOR_INDEX}));
  prepare(scene);

  // Few steps, or the later ones would hide the faults of the earlier.
  for (int steps = 1 + below(4); steps > 0; --steps) {
    // A step with 4 combines many operations, while one with 60 leaves nearly all of them off.
    const int rarity = one_of({4, 10, 60});
    choose_operations(scene, rarity);
    choose_shading(rarity);
    // Unit 1 comes first, so that unit 0 is the one left selected for the drawing.
    choose_texture(GL_TEXTURE1_SGIS, one_in(12));
    choose_texture(GL_TEXTURE0_SGIS, one_in(2));
    draw_something(scene);
    // The second drawing meets the depths, stencil values and colours of the first under the same
    // state.
    draw_something(scene);
  }
  // Drawing must be complete before the image bytes are copied.
  glFinish();
  return buffers_of(scene);
}
