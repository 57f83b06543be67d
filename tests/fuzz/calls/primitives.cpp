// Whole primitives in immediate mode, and the other commands that fill the buffers.
#include <optional>

#include "tests/fuzz/calls/topics.h"
#include "velk/limits.h"

namespace {

// What is given anew for each vertex.
enum : unsigned {
  // The flags are drawn together as one byte, so these eight fill it; a ninth would need a wider
  // draw.
  kColor = 1,
  kNormal = 2,
  kTexCoord = 4,
  kSecondTexCoord = 8,
  kEdgeFlag = 16,
  kDepth = 32,
  // Does nothing alone: it widens kTexCoord and kDepth from three components to four, adding w.
  kHomogeneous = 64,
  kMaterial = 128,
};

// The vertex command has to come last, because it is what captures the current color, normal and
// the rest.
void issue_vertex(Run& run, unsigned attributes) {
  const auto reals = [&](int count) { return run.numbers<GLfloat>(count); };
  // Sets both the color and the index, so that the vertex varies in RGBA and in color index mode.
  if (attributes & kColor) {
    FN(glColor4ubv)(run.numbers<GLubyte>(4));
    FN(glIndexub)(run.in.byte());
  }
  if (attributes & kNormal) FN(glNormal3fv)(reals(3));
  if (attributes & kTexCoord) {
    attributes& kHomogeneous ? FN(glTexCoord4fv)(reals(4)) : FN(glTexCoord3fv)(reals(3));
  }
  if (attributes & kSecondTexCoord) FN(glMultiTexCoord2fvSGIS)(GL_TEXTURE1_SGIS, reals(2));
  if (attributes & kEdgeFlag) FN(glEdgeFlag)(run.in.one_in(2));
  if (attributes & kMaterial) FN(glMaterialfv)(GL_FRONT_AND_BACK, GL_SPECULAR, reals(4));

  // Without kDepth the vertex has two components, even if kHomogeneous is set.
  if (!(attributes & kDepth)) return FN(glVertex2fv)(reals(2));
  attributes& kHomogeneous ? FN(glVertex4fv)(reals(4)) : FN(glVertex3fv)(reals(3));
}

// Any other call may come in the middle of it.
void draw_primitive(Run& run, int count, bool from_noise) {
  const GLenum mode = run.in.one_of(kPrimitives);
  const unsigned attributes = run.in.byte();
  // When there is no interruption this equals count, an index the loop does not reach.
  const int interrupted_at = run.in.one_in(4) ? run.in.below(count) : count;
  // Comes before glBegin, so that giving up leaves no primitive open.
  if (!run.afford(count)) return;

  FN(glBegin)(mode);
  // Optional, so that it can end before the interrupting call, which then makes its choices from
  // the input itself, and start again for the next vertex.
  std::optional<Input::Noise> noise;
  for (int i = 0; i < count; ++i) {
    if (i == interrupted_at) {
      noise.reset();
      run.make_call();
    }
    if (from_noise && !noise) noise.emplace(run.in);
    issue_vertex(run, attributes);
  }
  FN(glEnd)();
}

// One to five vertices, with each number taken from the input.
void draw_spelled_out(Run& run) { draw_primitive(run, 1 + run.in.below(5), false); }
void draw_short(Run& run) { draw_primitive(run, 3 + run.in.below(12), true); }

void draw_across_batches(Run& run) {
  const int batches = 1 + run.in.one_in(8);
  // Lands on both sides of a batch boundary: with one batch, from VB_BATCH - 2 to VB_BATCH + 5
  // vertices. One time in eight it is the second boundary instead.
  draw_primitive(run, batches * VB_BATCH - 2 + run.in.below(8), true);
}

// Covers the viewport, with the texture coordinates scaled to magnify or to minify.
void draw_backdrop(Run& run) {
  const auto scale = GLfloat(run.in.real());
  const auto far_w = run.in.pick<GLfloat>({1, 1, 2, 30});
  if (!run.afford(4)) return;
  FN(glBegin)(GL_QUADS);
  for (const auto& [x, y] : {std::pair{-1.f, -1.f}, {1, -1}, {1, 1}, {-1, 1}}) {
    // Dividing by w brings the corners back to -1 and 1, so the outline stays put while the upper
    // edge recedes. With a far_w of 30 the texture is strongly foreshortened, and the upper depth
    // is 0.5 / 30.
    const GLfloat w = y > 0 ? far_w : 1;
    FN(glTexCoord3f)(x * scale, y * scale, x * y);
    FN(glVertex4f)(x * w, y * w, y / 2, w);
  }
  FN(glEnd)();
}

// Feedback and selection keep their buffers.
template <class T>
T* kept_buffer(Run& run, GLsizei size) {
  // Above 65536 entries GL gets a null buffer but still the size as drawn. A negative size gets a
  // buffer of no entries.
  if (size > 1 << 16 || run.in.misbehaves()) return nullptr;
  return reinterpret_cast<T*>(run.keep(std::max(size, 0) * sizeof(T)));
}

void draw_without_pixels(Run& run) {
  const GLsizei size = run.in.integer();
  const GLenum mode = run.in.one_of({GL_FEEDBACK, GL_SELECT});
  if (mode == GL_SELECT) {
    FN(glSelectBuffer)(size, kept_buffer<GLuint>(run, size));
  } else {
    const GLenum type = run.in.one_of(range(GL_2D, GL_4D_COLOR_TEXTURE));
    FN(glFeedbackBuffer)(size, type, kept_buffer<GLfloat>(run, size));
  }
  // The buffer must be given first, as GL refuses to enter either mode without one.
  FN(glRenderMode)(mode);
  // The last choice pushes one name more than the stack holds.
  for (int names = run.in.pick({0, 1, 2, MAX_NAME_STACK_DEPTH + 1}); names > 0; --names) {
    FN(glPushName)(names);
  }
  for (int calls = run.in.below(6); calls > 0; --calls) run.make_call();
  // When this is skipped, later calls run without producing pixels until another one restores
  // GL_RENDER.
  if (!run.in.misbehaves()) FN(glRenderMode)(GL_RENDER);
}

}  // namespace

Calls primitive_calls() {
  const Choices buffers = {
      GL_COLOR_BUFFER_BIT,   GL_DEPTH_BUFFER_BIT,
      GL_STENCIL_BUFFER_BIT, GL_ACCUM_BUFFER_BIT,
      GL_ALL_ATTRIB_BITS,    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT};
  // The counts weight the choice toward short primitives. A lone glBegin or glEnd appears once
  // each, enough to open or close a primitive out of turn.
  return times(24, draw_short) + times(8, draw_spelled_out) + times(6, draw_backdrop) +
         times(4, plain(FN(glClear), {buffers})) + times(2, draw_without_pixels) +
         times(2, plain(FN(glAccum), {range(GL_ACCUM, GL_ADD)})) +
         Calls{
             draw_across_batches,
             plain(FN(glBegin), {kPrimitives}),
             plain(FN(glEnd)),
             plain(FN(glRenderMode), {{GL_RENDER, GL_RENDER, GL_FEEDBACK, GL_SELECT}}),
             plain(FN(glPassThrough)),
             plain(FN(glInitNames)),
             plain(FN(glLoadName)),
             plain(FN(glPushName)),
             plain(FN(glPopName)),
         };
}
