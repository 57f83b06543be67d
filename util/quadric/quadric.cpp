/*
 * Creates and frees the quadric object and stores the settings that the drawing functions later
 * read from it. A setter that gets a null object or refuses a value leaves the settings as they
 * were. Of the setters, those for draw style and orientation report this, while the others stay
 * silent.
 */
#include "util/quadric/quadric.h"

#include <cstdio>
#include <cstdlib>

#include "util/memory.h"

namespace {

// The callback needs an object, but the debug line is printed for a null one too. `code` must be
// one that gluErrorString knows, because its result goes straight to %s.
void quadric_report_error(const GLUquadricObj* quadric, GLenum code, const char* function) {
  if (quadric && quadric->error_callback) quadric->error_callback(code);
  if (std::getenv("VELK_DEBUG")) {
    std::fprintf(stderr, "GLUError: %s: %s\n", reinterpret_cast<const char*>(gluErrorString(code)),
                 function);
  }
}

}  // namespace

// Ownership passes to the caller, who gives the object back through gluDeleteQuadric.
GLUquadricObj* gluNewQuadric() { return glu::make_record<GLUquadricObj>().release(); }

void gluDeleteQuadric(GLUquadricObj* quadric) { glu::destroyer()(quadric); }

void gluQuadricDrawStyle(GLUquadricObj* quadric, GLenum style) {
  if (quadric &&
      (style == GLU_POINT || style == GLU_LINE || style == GLU_FILL || style == GLU_SILHOUETTE)) {
    quadric->draw_style = style;
  } else {
    quadric_report_error(quadric, GLU_INVALID_ENUM, "qluQuadricDrawStyle");
  }
}

void gluQuadricOrientation(GLUquadricObj* quadric, GLenum orientation) {
  if (quadric && (orientation == GLU_OUTSIDE || orientation == GLU_INSIDE)) {
    quadric->orientation = orientation;
  } else {
    quadric_report_error(quadric, GLU_INVALID_ENUM, "qluQuadricOrientation");
  }
}

void gluQuadricNormals(GLUquadricObj* quadric, GLenum mode) {
  if (quadric && (mode == GLU_SMOOTH || mode == GLU_FLAT || mode == GLU_NONE)) {
    quadric->normal_mode = mode;
  }
}

void gluQuadricTexture(GLUquadricObj* quadric, GLboolean flag) {
  if (quadric) quadric->generate_texcoords = flag;
}

void gluQuadricCallback(GLUquadricObj* quadric, GLenum which, GLUfuncptr function) {
  if (quadric && which == GLU_ERROR) {
    // The function is called later with one GLenum, so it must really have that signature. A null
    // function turns the callback off.
    quadric->error_callback = reinterpret_cast<void (*)(GLenum)>(function);
  }
}
