// The matrix stacks, with the viewing functions of the utility library.
#include "tests/fuzz/calls/topics.h"
#include "velk/limits.h"

namespace {

// Leaves the unit cube in view.
void look_in_perspective(Run&) {
  FN(glMatrixMode)(GL_PROJECTION);
  FN(glLoadIdentity)();
  FN(glFrustum)(-0.5, 0.5, -0.5, 0.5, 1, 5);
  FN(glMatrixMode)(GL_MODELVIEW);
  FN(glLoadIdentity)();
  // A cube of side 1 around the origin now lies from 1.5 to 2.5 before the eye, between the planes
  // at 1 and 5. The view is 0.75 to each side at its near face, and the cube needs 0.5.
  FN(glTranslatef)(0, 0, -2);
}

void fill_the_stack(Run&) {
  // A stack is never empty, so with the modelview stack current the last push at the latest
  // overflows. Which stack is current depends on earlier steps.
  for (int i = 0; i < MAX_MODELVIEW_STACK_DEPTH; ++i) FN(glPushMatrix)();
}

}  // namespace

// Lengths go to the pointer parameters from left to right. For gluProject they are two matrices, a
// viewport and one number for each of the three results, as the last length repeats.
Calls matrix_calls() {
  return times(3, plain(FN(glMatrixMode), {range(GL_MODELVIEW, GL_TEXTURE)})) +
         times(3, look_in_perspective) + times(2, plain(FN(glLoadIdentity))) +
         Calls{
             fill_the_stack,
             plain(FN(glPushMatrix)),
             plain(FN(glPopMatrix)),
             plain(FN(glLoadMatrixd), {}, {16}),
             plain(FN(glLoadMatrixf), {}, {16}),
             plain(FN(glMultMatrixd), {}, {16}),
             plain(FN(glMultMatrixf), {}, {16}),
             plain(FN(glRotated)),
             plain(FN(glRotatef)),
             plain(FN(glScaled)),
             plain(FN(glScalef)),
             plain(FN(glTranslated)),
             plain(FN(glTranslatef)),
             plain(FN(glFrustum)),
             plain(FN(glOrtho)),
             plain(FN(gluLookAt)),
             plain(FN(gluOrtho2D)),
             plain(FN(gluPerspective)),
             plain(FN(gluPickMatrix), {}, {4}),
             plain(FN(gluProject), {}, {16, 16, 4, 1}),
             plain(FN(gluUnProject), {}, {16, 16, 4, 1}),
         };
}
