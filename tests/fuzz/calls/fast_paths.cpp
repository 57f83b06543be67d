// The states that select a fast path, which chance would seldom meet. Any one call may then disturb
// the state before something is drawn.
#include "tests/fuzz/calls/client_memory.h"
#include "tests/fuzz/calls/topics.h"

namespace {

// Half the time depth testing stays off as well. Otherwise the buffer is cleared after the scissor
// test is off, which would limit the clear.
void turn_off_all_but_depth(Run& run) {
  for (const GLenum capability :
       {GL_ALPHA_TEST, GL_BLEND, GL_COLOR_LOGIC_OP, GL_DEPTH_TEST, GL_FOG, GL_INDEX_LOGIC_OP,
        GL_LINE_SMOOTH, GL_LINE_STIPPLE, GL_POLYGON_STIPPLE, GL_SCISSOR_TEST, GL_STENCIL_TEST,
        GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D}) {
    FN(glDisable)(capability);
  }
  if (run.in.one_in(2)) return;
  FN(glClear)(GL_DEPTH_BUFFER_BIT);
  FN(glEnable)(GL_DEPTH_TEST);
  FN(glDepthFunc)(GL_LESS);
  FN(glDepthMask)(!run.in.one_in(4));
}

// Placed between setting up and drawing, so that a fast path also meets states that only just miss
// it.
void disturb(Run& run) {
  if (run.in.one_in(2)) run.make_call();
}

void draw_something(Run& run) {
  // Built at the first use and then shared by all runs.
  static const Calls primitives = primitive_calls();
  disturb(run);
  for (int n = 0; n < 2; ++n) primitives[run.in.below(int(primitives.size()))](run);
}

// Blending is off on entry, by turn_off_all_but_depth, so only the other case needs a call.
void draw_direct_colors(Run& run) {
  FN(glShadeModel)(run.in.one_of({GL_FLAT, GL_FLAT, GL_SMOOTH}));
  FN(glLineWidth)(1);
  FN(glPolygonMode)(GL_FRONT_AND_BACK, run.in.one_of({GL_LINE, GL_FILL}));
  if (run.in.one_in(2)) {
    FN(glBlendFunc)(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    FN(glEnable)(GL_BLEND);
  }
  draw_something(run);
}

void draw_bare_texels(Run& run) {
  const GLenum format = run.in.one_of({GL_RGB, GL_RGB, GL_RGBA});
  const auto filter = GLint(run.in.one_of({GL_NEAREST, GL_NEAREST, GL_LINEAR}));
  // Sides are powers of two, from 1 to 128 by 1 to 4, as textures without borders need them.
  const ClientImage image = {1 << run.in.below(8), 1 << run.in.below(3), 1, format,
                             GL_UNSIGNED_BYTE};
  // One format serves for the client's image and the texture, so both have the same components.
  FN(glTexImage2D)
  (GL_TEXTURE_2D, 0, GLint(format), image.width, image.height, 0, format, image.type,
   lend_image(run, image, unpacking()));
  // The default minification filter wants mipmaps. With level 0 alone the texture would be
  // incomplete and texturing would not take place.
  FN(glTexParameteri)(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  FN(glTexParameteri)(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  FN(glTexEnvi)(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLint(run.in.one_of(kTextureFunctions)));
  FN(glHint)(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
  FN(glEnable)(GL_TEXTURE_2D);
  draw_something(run);
}

void draw_sphere_mapped(Run& run) {
  for (const GLenum coordinate : {GL_S, GL_T}) {
    FN(glTexGeni)(coordinate, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    // The capabilities are numbered in the order of the coordinates, so GL_T, one past GL_S, gives
    // GL_TEXTURE_GEN_T.
    FN(glEnable)(GL_TEXTURE_GEN_S + coordinate - GL_S);
  }
  draw_bare_texels(run);
}

// These fill the pixel buffer within one primitive.
void draw_wide_and_smooth(Run& run) {
  FN(glLineWidth)(10);
  FN(glPointSize)(10);
  for (const GLenum capability : {GL_LINE_SMOOTH, GL_POINT_SMOOTH}) {
    if (run.in.one_in(2)) FN(glEnable)(capability);
  }
  // Polygons are drawn as lines or points too, and so take on the width or size of 10.
  FN(glPolygonMode)(GL_FRONT_AND_BACK, run.in.one_of({GL_LINE, GL_POINT}));
  draw_something(run);
}

void draw_packed_floats(Run& run) {
  // Kept rather than lent, because the context holds these pointers after the step ends. For size
  // 3 an array takes 12 bytes an element.
  const auto keep_floats = [&](int size) {
    const std::size_t bytes = run.array_length * size * sizeof(GLfloat);
    GLubyte* elements = run.keep(bytes);
    fill_with_noise(run, elements, bytes, GL_FLOAT);
    return elements;
  };
  const bool lit = run.in.one_in(2);
  const int size = 3 + run.in.below(2);
  FN(glInterleavedArrays)(GL_V3F, 0, keep_floats(3));  // disables the others
  // Replaces the pointer set by the call before, which served to enable the vertex array alone.
  // The size may now be 4.
  FN(glVertexPointer)(size, GL_FLOAT, 0, keep_floats(size));
  FN(glNormalPointer)(GL_FLOAT, 0, keep_floats(3));
  // Must follow glInterleavedArrays, which would turn the normals off again.
  if (lit) FN(glEnableClientState)(GL_NORMAL_ARRAY);
  lit ? FN(glEnable)(GL_LIGHTING) : FN(glDisable)(GL_LIGHTING);
  const GLenum mode = run.in.one_of(kPrimitives);
  if (run.afford(run.array_length)) FN(glDrawArrays)(mode, 0, run.array_length);
}

void draw_and_read_bytes(Run& run) {
  Input& in = run.in;
  FN(glPixelStorei)(GL_UNPACK_ALIGNMENT, 1);
  FN(glPixelStorei)(GL_PACK_ALIGNMENT, 1);
  const GLfloat zoom = in.pick<GLfloat>({1, 1, 1, -1, 2});
  FN(glPixelZoom)(zoom, in.pick<GLfloat>({1, 1, -1}));
  // Kept in a variable, so that the pixels are read back from where they were drawn.
  const GLint* corner = run.numbers<GLint>(2);
  FN(glWindowPos2ivVELK)(corner);
  disturb(run);

  ClientImage image = {
      in.integer(), in.integer(), 1,
      in.one_of({GL_RGBA, GL_RGB, GL_COLOR_INDEX, GL_LUMINANCE, GL_LUMINANCE_ALPHA}),
      GL_UNSIGNED_BYTE};
  // The store state is fetched here, after disturb, so the image fits even if that call changed
  // the alignment or the skips.
  FN(glDrawPixels)
  (image.width, image.height, image.format, image.type, lend_image(run, image, unpacking()));
  image.format = GL_RGBA;
  FN(glReadPixels)
  (corner[0], corner[1], image.width, image.height, image.format, image.type,
   lend_image(run, image, packing()));
}

}  // namespace

Calls fast_path_calls() {
  Calls calls;
  // Listed twice, three of these are twice as likely as the rest.
  for (const auto draw : {draw_direct_colors, draw_direct_colors, draw_bare_texels,
                          draw_bare_texels, draw_sphere_mapped, draw_wide_and_smooth,
                          draw_packed_floats, draw_and_read_bytes, draw_and_read_bytes}) {
    // Each draw starts from the plain state, whatever earlier steps left on. The function is
    // captured by value, as the loop variable is gone when the step runs.
    calls.push_back([draw](Run& run) {
      turn_off_all_but_depth(run);
      draw(run);
    });
  }
  return calls;
}
