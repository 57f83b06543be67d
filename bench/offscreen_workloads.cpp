/*
 * Lists the off-screen workloads, each with a yardstick, a limit and a function that prepares it.
 * Calling that function sets the GL state, builds any images or meshes and returns the action to
 * repeat, so preparation stays out of the action. The state is not put back afterwards, so a
 * second preparation in the same context would build on the first.
 */
#include "scenes.h"
#include "workload.h"

namespace {

// At this density a pixel covers several texels all over the quad.
constexpr float kMinifyingRepeats = 8;
constexpr int kSmallTriangles = 20000;

// Calls nest twice: the outer function sets the state once, and the one it returns only draws.
std::function<Action()> quad_under(const Action& state, float repeats = 1) {
  return [=]() -> Action {
    state();
    return [=] { draw_quad(repeats); };
  };
}

std::function<Action()> mesh_of(int triangles, GLenum mode) {
  return [=]() -> Action {
    Mesh::use_state();
    // The mesh is built once and lives in the closure, so a frame pays only for drawing it.
    return [mesh = Mesh(triangles), mode] { mesh.draw_immediate(mode); };
  };
}

void use_depth(GLenum function) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(function);
}

void use_blending() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// GL_NICEST asks for fog per fragment. The end matters only to linear fog, which from the default
// start of 0 is half way at distance 2.5; GL_EXP ignores it.
void use_fragment_fog(GLenum mode) {
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GLint(mode));
  glFogf(GL_FOG_END, 5);
  glHint(GL_FOG_HINT, GL_NICEST);
}

void use_stencil() {
  use_depth(GL_LESS);
  glEnable(GL_STENCIL_TEST);
  // Passes where 1 is at least the stored value, so both for the 0 that Frame clears to and for
  // the 1 written here. Depth alone decides whether a fragment is drawn.
  glStencilFunc(GL_GEQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

Action clear() {
  glClearColor(0.1f, 0.2f, 0.3f, 1);
  return [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); };
}

Action draw_pixels() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // glDrawPixels does not move the raster position, so setting it once serves every frame.
  glWindowPos2iVELK(0, 0);
  return [image = noise(kPixels)] {
    glDrawPixels(kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  };
}

Action read_pixels() {
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  return [image = Pixels(kPixels)]() mutable {
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  };
}

// As many texels as the frame has pixels.
Action upload_textures() {
  return [texels = noise(kTextureSize * kTextureSize)] {
    // Rounds up: if the texture size does not divide the frame's, the last upload goes past it.
    for (size_t done = 0; done < kPixels; done += texels.size()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, texels.data());
    }
  };
}

Action long_lines() {
  use_depth(GL_LESS);
  return [] {
    glBegin(GL_LINES);
    for (int i = 0; i < kHeight; ++i) {
      const float y = 2 * float(i) / kHeight - 1;
      // Runs from the left edge at distance 1 to the right edge at distance 2. As y stays the same
      // while the distance doubles, the line ends at half its height on screen: the lowest goes
      // from -1 to -0.5.
      glColor3f(1, 0, 0), glVertex3f(-1, y, -1);
      glColor3f(0, 0, 1), glVertex3f(2, y, -2);
    }
    glEnd();
  };
}

Action state_changes() {
  Mesh::use_state();
  return [] {
    for (int i = 0; i < kSmallTriangles / 2; ++i) {
      // Odd and even steps differ, so each call really changes the state.
      glDepthFunc(i % 2 ? GL_LESS : GL_LEQUAL);
      // Lays the squares out in rows of 100. Number 250 has x = 50 * 0.04 = 2 and y = 200 * 0.0004
      // = 0.08, the third row.
      const float x = float(i % 100) * 0.04f, y = float(i - i % 100) * 0.0004f;
      glRectf(x, y, x + 0.04f, y + 0.04f);
    }
  };
}

}  // namespace

std::vector<Workload> offscreen_workloads() {
  // The last field, where given, counts the things drawn in a frame and has to follow the loops
  // above. The mipmapped quad and its yardstick take the same number of repeats, so that both
  // shrink the texture alike.
  const Yardstick copy = memcpy_yardstick();
  return {
      {"clear colour and depth", memset_yardstick(), 1.3, clear},
      {"flat quad, GL_LESS", copy, 3,
       quad_under([] { use_depth(GL_LESS), glShadeModel(GL_FLAT); })},
      {"smooth quad, GL_LESS", copy, 6, quad_under([] { use_depth(GL_LESS); })},
      {"smooth quad, GL_LEQUAL", copy, 10, quad_under([] { use_depth(GL_LEQUAL); })},
      {"smooth quad, blended", pixman_over_yardstick(), 2, quad_under(use_blending)},
      {"textured quad, nearest", pixman_nearest_yardstick(), 0.2,
       quad_under([] { use_texture(GL_NEAREST, GL_NEAREST); })},
      {"textured quad, linear", pixman_bilinear_yardstick(), 0.15,
       quad_under([] { use_texture(GL_LINEAR, GL_LINEAR); })},
      {"textured quad, mipmapped", pixman_bilinear_yardstick(kMinifyingRepeats), 0.75,
       quad_under([] { use_texture(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR); }, kMinifyingRepeats)},
      {"glDrawPixels", copy, 1.5, draw_pixels},
      {"glReadPixels", copy, 1.5, read_pixels},
      {"smooth quad, linear fragment fog", copy, 0,
       quad_under([] { use_fragment_fog(GL_LINEAR); })},
      {"smooth quad, exponential fragment fog", copy, 0,
       quad_under([] { use_fragment_fog(GL_EXP); })},
      {"smooth quad, stencil and depth", copy, 0, quad_under(use_stencil)},
      {"texture upload", copy, 0, upload_textures},
      {"smooth lines of 1024 pixels", copy, 0, long_lines, kHeight},
      {"short lit lines", copy, 0, mesh_of(kSmallTriangles, GL_LINE_STRIP), kSmallTriangles},
      {"lit points", copy, 0, mesh_of(kSmallTriangles, GL_POINTS), kSmallTriangles},
      {"a state change per two triangles", copy, 0, state_changes, kSmallTriangles / 2},
      {"1 000 lit triangles", copy, 0, mesh_of(1000, GL_TRIANGLE_STRIP), 1000},
      {"30 000 lit triangles", copy, 0, mesh_of(30000, GL_TRIANGLE_STRIP), 30000},
      {"1 000 000 lit triangles", copy, 0, mesh_of(1000000, GL_TRIANGLE_STRIP), 1000000},
  };
}
