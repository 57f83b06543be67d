// The texts of the error codes, and the library's version.
#include <GL/glu.h>

namespace {

// Pairs a code with its text. The texts are string literals, which live as long as the program, so
// a pointer to one can be handed out without a copy and the caller must not free it.
struct error_text {
  GLenum code;
  const char* text;
};

// Applications may compare these, so their spelling stays as it is.
constexpr error_text ERROR_TEXTS[] = {
    {GL_NO_ERROR, "no error"},
    {GL_INVALID_ENUM, "invalid enum"},
    {GL_INVALID_VALUE, "invalid value"},
    {GL_INVALID_OPERATION, "invalid operation"},
    {GL_STACK_OVERFLOW, "stack overflow"},
    {GL_STACK_UNDERFLOW, "stack underflow"},
    {GL_OUT_OF_MEMORY, "out of memory"},
    {GLU_INVALID_ENUM, "invalid enum"},
    {GLU_INVALID_VALUE, "invalid value"},
    {GLU_OUT_OF_MEMORY, "out of memory"},
    {GLU_INCOMPATIBLE_GL_VERSION, "incompatible GL version"},
    {GLU_TESS_ERROR1, "missing gluEndPolygon"},
    {GLU_TESS_ERROR2, "missing gluBeginPolygon"},
    {GLU_TESS_ERROR3, "misoriented contour"},
    {GLU_TESS_ERROR4, "vertex/edge intersection"},
    {GLU_TESS_ERROR5, "misoriented or self-intersecting loops"},
    {GLU_TESS_ERROR6, "coincident vertices"},
    {GLU_TESS_ERROR7, "colinear vertices"},
    {GLU_TESS_ERROR8, "intersecting edges"},
    {GLU_TESS_ERROR9, "not coplanar contours"},
    {GLU_NURBS_ERROR1, "spline order un-supported"},
    {GLU_NURBS_ERROR2, "too few knots"},
    {GLU_NURBS_ERROR3, "valid knot range is empty"},
    {GLU_NURBS_ERROR4, "decreasing knot sequence knot"},
    {GLU_NURBS_ERROR5, "knot multiplicity greater than order of spline"},
    {GLU_NURBS_ERROR6, "endcurve() must follow bgncurve()"},
    {GLU_NURBS_ERROR7, "bgncurve() must precede endcurve()"},
    {GLU_NURBS_ERROR8, "missing or extra geometric data"},
    {GLU_NURBS_ERROR9, "can't draw pwlcurves"},
    {GLU_NURBS_ERROR10, "missing bgncurve()"},
    {GLU_NURBS_ERROR11, "missing bgnsurface()"},
    {GLU_NURBS_ERROR12, "endtrim() must precede endsurface()"},
    {GLU_NURBS_ERROR13, "bgnsurface() must precede endsurface()"},
    {GLU_NURBS_ERROR14, "curve of improper type passed as trim curve"},
    {GLU_NURBS_ERROR15, "bgnsurface() must precede bgntrim()"},
    {GLU_NURBS_ERROR16, "endtrim() must follow bgntrim()"},
    {GLU_NURBS_ERROR17, "bgntrim() must precede endtrim()"},
    {GLU_NURBS_ERROR18, "invalid or missing trim curve"},
    {GLU_NURBS_ERROR19, "bgntrim() must precede pwlcurve()"},
    {GLU_NURBS_ERROR20, "pwlcurve referenced twice"},
    {GLU_NURBS_ERROR21, "pwlcurve and nurbscurve mixed"},
    {GLU_NURBS_ERROR22, "improper usage of trim data type"},
    {GLU_NURBS_ERROR23, "nurbscurve referenced twice"},
    {GLU_NURBS_ERROR24, "nurbscurve and pwlcurve mixed"},
    {GLU_NURBS_ERROR25, "nurbssurface referenced twice"},
    {GLU_NURBS_ERROR26, "invalid property"},
    {GLU_NURBS_ERROR27, "endsurface() must follow bgnsurface()"},
    {GLU_NURBS_ERROR28, "misoriented trim curves"},
    {GLU_NURBS_ERROR29, "intersecting trim curves"},
    {GLU_NURBS_ERROR30, "UNUSED"},
    {GLU_NURBS_ERROR31, "unconnected trim curves"},
    {GLU_NURBS_ERROR32, "unknown knot error"},
    {GLU_NURBS_ERROR33, "negative vertex count encountered"},
    {GLU_NURBS_ERROR34, "negative byte-stride encounteed"},
    {GLU_NURBS_ERROR35, "unknown type descriptor"},
    {GLU_NURBS_ERROR36, "null control array or knot vector"},
    {GLU_NURBS_ERROR37, "duplicate point on pwlcurve"},
};

// GLU returns its strings as unsigned bytes, while literals are plain chars. The cast changes the
// pointer's type alone: the bytes and the closing zero stay where they are.
const GLubyte* as_bytes(const char* text) { return reinterpret_cast<const GLubyte*>(text); }

}  // namespace

// Searches the table from the top, so the cost grows with its length, which matters little for an
// error path. GLU_TESS_ERROR7, for example, gives "colinear vertices". Different codes may share a
// text, as GL_INVALID_ENUM and GLU_INVALID_ENUM do, so a text does not always lead back to one
// code.
const GLubyte* gluErrorString(GLenum errorCode) {
  for (const error_text& entry : ERROR_TEXTS) {
    // The match is on the code and not on the position, so entries may be moved or added freely as
    // long as no code appears twice. With a repeated code the earlier entry would win.
    if (entry.code == errorCode) return as_bytes(entry.text);
  }
  // A code outside the table has no text. Callers must test for null before they print the result.
  return nullptr;
}

// Answers with a static string for the two names that GLU defines, and with null for any other
// name. No error is recorded for an unknown name.
const GLubyte* gluGetString(GLenum name) {
  switch (name) {
    // By the GLU convention the version number comes first and a space parts it from the library's
    // own text. Applications read the leading number, so it must stay in front.
    case GLU_VERSION: return as_bytes("1.1 Velk 3.0");
    case GLU_EXTENSIONS: return as_bytes("");
    default: return nullptr;
  }
}
