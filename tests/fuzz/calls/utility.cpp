// The quadrics and the image functions of the utility library.
#include <utility>

#include "tests/fuzz/calls/client_memory.h"
#include "tests/fuzz/calls/topics.h"

namespace {

// Creates the quadric on first use and keeps it in the run, so its settings and callback last from
// call to call. If creation fails, the next call tries again.
GLUquadricObj* quadric_of(Run& run) {
  if (!run.quadric) run.quadric = FN(gluNewQuadric)();
  return run.quadric;
}

// Clearing the pointer lets quadric_of make a new one and keeps Run::play from deleting the same
// quadric twice.
void delete_quadric(Run& run) { FN(gluDeleteQuadric)(std::exchange(run.quadric, nullptr)); }

void set_quadric_callback(Run& run) {
  void (*ignore)(GLenum) = [](GLenum) {};
  const GLenum which = run.in.one_of({GLU_ERROR});
  FN(gluQuadricCallback)(quadric_of(run), which, reinterpret_cast<GLUfuncptr>(ignore));
}

void draw_quadric(Run& run) {
  Input& in = run.in;
  GLUquadricObj* quadric = quadric_of(run);
  FN(gluQuadricDrawStyle)(quadric, in.one_of(range(GLU_POINT, GLU_SILHOUETTE)));
  FN(gluQuadricNormals)(quadric, in.one_of(range(GLU_SMOOTH, GLU_NONE)));
  FN(gluQuadricOrientation)(quadric, in.one_of({GLU_OUTSIDE, GLU_INSIDE}));
  FN(gluQuadricTexture)(quadric, in.one_in(2));

  const int shape = in.below(4);
  const GLint slices = in.integer(), stacks = in.integer();
  const GLdouble* v = run.numbers<GLdouble>(4);
  // Charges two triangles for each cell of the grid, with counts below 1 taken as 1. The leading
  // 2.0 makes the product a double, so extreme counts cannot overflow. All arguments are read by
  // now, so a refusal consumes as much input as a drawing.
  if (!run.afford(2.0 * std::max(slices, 1) * std::max(stacks, 1))) return;
  switch (shape) {
    case 0: return FN(gluSphere)(quadric, v[0], slices, stacks);
    case 1: return FN(gluCylinder)(quadric, v[0], v[1], v[2], slices, stacks);
    case 2: return FN(gluDisk)(quadric, v[0], v[1], slices, stacks);
    default: return FN(gluPartialDisk)(quadric, v[0], v[1], slices, stacks, v[2], v[3]);
  }
}

ClientImage any_image(Input& in, GLenum format) {
  return {in.integer(), in.integer(), 1, format,
          in.one_of(range(GL_BYTE, GL_FLOAT) + Choices{GL_BITMAP})};
}

void scale_image(Run& run) {
  const GLenum format = run.in.one_of(kPixelFormats);
  // gluScaleImage takes one format for both images, while size and type may differ. The source
  // follows the unpack state and the destination the pack state.
  const ClientImage from = any_image(run.in, format), to = any_image(run.in, format);
  const GLubyte* source = lend_image(run, from, unpacking());
  FN(gluScaleImage)
  (format, from.width, from.height, from.type, source, to.width, to.height, to.type,
   lend_image(run, to, packing()));
}

void build_mipmaps(Run& run) {
  // Three times in four the mipmaps are two-dimensional.
  const bool flat = !run.in.one_in(4);
  const GLenum target = run.in.one_of({flat ? kTextures[1] : kTextures[0]});
  const GLint components = run.in.mostly(1 + run.in.below(4));
  ClientImage image = any_image(run.in, run.in.one_of(kPixelFormats));
  if (flat) {
    FN(gluBuild2DMipmaps)
    (target, components, image.width, image.height, image.format, image.type,
     lend_image(run, image, unpacking()));
  } else {
    // This one is documented to ignore the unpack state.
    image.height = 1;
    FN(gluBuild1DMipmaps)
    (target, components, image.width, image.format, image.type, lend_image(run, image, {}));
  }
}

}  // namespace

// Six entries in fourteen draw, since one drawing covers only one of four shapes.
Calls utility_calls() {
  return times(6, draw_quadric) + times(3, scale_image) + times(3, build_mipmaps) +
         Calls{delete_quadric, set_quadric_callback};
}
