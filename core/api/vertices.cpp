// The typed families of entry points that carry coordinates, colours and normals.
#include <cmath>
#include <utility>

#include "core/api/call.h"
#include "velk/numbers.h"

namespace {

// A family says whether it minds a missing context, and how it sends components of any type.

template <class Family>
void from_values(auto... values) {
  // Without a context nothing is sent. Otherwise the types and number of the values choose among
  // the family's send overloads, so a caller's exact argument types matter.
  if (gl_context* ctx = current_context<Family::MANNER>()) Family::send(ctx, values...);
}

// The array counterpart of from_values. It reads exactly Count elements and places any leading
// arguments, such as a texture target, before them. The elements keep their type, so an array form
// picks the same overload of send as the value form of that type.
template <class Family, std::size_t Count>
void from_array(const auto* v, auto... leading) {
  // The array is read only inside this branch, so v is not dereferenced when there is no context.
  if (gl_context* ctx = current_context<Family::MANNER>()) {
    // The index sequence unrolls the array at compile time: for a Count of 3 the call becomes
    // send(ctx, v[0], v[1], v[2]).
    [&]<std::size_t... I>(std::index_sequence<I...>) { Family::send(ctx, leading..., v[I]...); }
    (std::make_index_sequence<Count>{});
  }
}

// Missing components are those of (0, 0, 0, 1).
template <auto Slot, class T>
void send_four(gl_context* ctx, T x, T y = 0, T z = 0, T w = 1) {
  (ctx->API.*Slot)(ctx, GLfloat(x), GLfloat(y), GLfloat(z), GLfloat(w));
}

// Picks the slot by the number of components, and converts each one by value without scaling it.
// Two and three components have slots of their own, so the missing ones are not filled in here. A
// count other than 2, 3 or 4 would compile to an empty body and send nothing.
struct vertex {
  // MANNER becomes the template argument of current_context, and so governs how a missing context
  // is met. The families for raster and window positions, evaluation and rectangles use REPORTING
  // instead.
  static constexpr manner MANNER = SILENT;
  static void send(gl_context* ctx, auto... c) {
    if constexpr (sizeof...(c) == 2) ctx->API.Vertex2f(ctx, GLfloat(c)...);
    if constexpr (sizeof...(c) == 3) ctx->API.Vertex3f(ctx, GLfloat(c)...);
    if constexpr (sizeof...(c) == 4) ctx->API.Vertex4f(ctx, GLfloat(c)...);
  }
};

// Splits colours into two paths. Unsigned bytes match the first overload exactly and stay bytes;
// all other types fit the generic overload better and are sent as floats.
struct color {
  static constexpr manner MANNER = SILENT;
  // The default alpha of 255 is full opacity, which lets the three-byte and four-byte forms share
  // one slot.
  static void send(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a = 255) {
    ctx->API.Color4ub(ctx, r, g, b, a);
  }
  // Each component goes through normalized, since an integer colour stands for a fraction of its
  // type's range. With three components the alpha is left to the Color3f slot.
  static void send(gl_context* ctx, auto... c) {
    if constexpr (sizeof...(c) == 3) ctx->API.Color3f(ctx, normalized(c)...);
    if constexpr (sizeof...(c) == 4) ctx->API.Color4f(ctx, normalized(c)...);
  }
};

// An index is a plain number, so it is never normalized. Integers and floating-point values have
// separate slots, chosen by the concepts on the two overloads.
struct color_index {
  static constexpr manner MANNER = SILENT;
  // Every integer width lands here and widens or converts to what the slot takes, so a GLubyte of
  // 200 is sent as the index 200.
  static void send(gl_context* ctx, std::integral auto c) { ctx->API.Indexi(ctx, c); }
  static void send(gl_context* ctx, std::floating_point auto c) {
    ctx->API.Indexf(ctx, GLfloat(c));
  }
};

// Three floats match the non-template overload exactly and take the short path. All other types go
// through normal_component and then the Normal3f slot.
struct normal {
  static constexpr manner MANNER = SILENT;
  // Integers and doubles are prepared by different normal_component overloads, picked for each
  // component by its type.
  static void send(gl_context* ctx, auto... c) { ctx->API.Normal3f(ctx, normal_component(c)...); }

  // The commonest call beside glVertex, and cheaper done than dispatched.
  static void send(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) {
    // While a display list is being compiled the normal goes to the save table, and this function
    // leaves the current normal alone.
    if (ctx->CompileFlag) return ctx->Save.Normal3f(ctx, x, y, z);
    // From here on the work is done in place, without API.Normal3f. A change in how that slot sets
    // the normal has to be repeated here, or glNormal3f and glNormal3d will come to differ.
    ctx->Current.Normal[0] = x;
    ctx->Current.Normal[1] = y;
    ctx->Current.Normal[2] = z;
    // The flag is cleared on each call, even if the new normal equals the old one, because no
    // comparison is made.
    ctx->VB->SameNormal = false;
  }

  // Magnitudes below 1e-5 become exactly zero: 0.000009 and -0.000009 both give 0, while 0.00002
  // is kept. The test is made on the double, before it is narrowed. Three-float normals skip it,
  // as they take the overload above.
  static GLfloat normal_component(GLdouble c) { return std::abs(c) < 1e-5 ? 0 : GLfloat(c); }
  // Matches any integer type exactly, so integers prefer it to a conversion to GLdouble and are
  // scaled rather than tested against the threshold.
  static GLfloat normal_component(std::integral auto c) { return normalized(c); }
};

// Two components have a slot of their own; one, three or four are filled up to four. No component
// is normalized, so the integer 2 means the coordinate 2.0.
struct tex_coord {
  static constexpr manner MANNER = SILENT;
  static void send(gl_context* ctx, auto... c) {
    if constexpr (sizeof...(c) == 2) {
      ctx->API.TexCoord2f(ctx, GLfloat(c)...);
    } else {
      // A lone s of 0.5 is sent as (0.5, 0, 0, 1), and (1, 2, 3) as (1, 2, 3, 1). The components
      // must share one type, because send_four deduces a single T.
      send_four<&api::TexCoord4f>(ctx, c...);
    }
  }
};

// Every component count ends in the one four-component slot. The defaults fill in what is missing,
// so (target, 3, 4) is sent as target with (3, 4, 0, 1).
struct multi_tex_coord {
  static constexpr manner MANNER = SILENT;
  // T is deduced from the components alone. The target has its own parameter, so it keeps its type
  // and is not converted to a float.
  template <class T>
  static void send(gl_context* ctx, GLenum target, T s, T t = 0, T r = 0, T q = 1) {
    ctx->API.MultiTexCoord4f(ctx, target, GLfloat(s), GLfloat(t), GLfloat(r), GLfloat(q));
  }
};

// Shared by the raster and window positions, which differ only in the slot they name. Two to four
// components arrive, and send_four completes them with z = 0 and w = 1.
template <auto Slot>
struct position {
  static constexpr manner MANNER = REPORTING;
  static void send(gl_context* ctx, auto... c) { send_four<Slot>(ctx, c...); }
};
using raster_pos = position<&api::RasterPos4f>;
using window_pos = position<&api::WindowPos4fVELK>;

// The number of arguments tells a curve from a surface: one coordinate goes to EvalCoord1f and two
// go to EvalCoord2f.
struct eval_coord {
  static constexpr manner MANNER = REPORTING;
  static void send(gl_context* ctx, auto u) { ctx->API.EvalCoord1f(ctx, GLfloat(u)); }
  static void send(gl_context* ctx, auto u, auto v) {
    ctx->API.EvalCoord2f(ctx, GLfloat(u), GLfloat(v));
  }
};

// Takes two opposite corners, either as four numbers or as two pointers, and brings both forms to
// the Rectf slot.
struct rectangle {
  static constexpr manner MANNER = REPORTING;
  static void send(gl_context* ctx, auto x1, auto y1, auto x2, auto y2) {
    // Here send_four serves only for its conversion to float. All four values are given, so its
    // defaults for z and w, which would be wrong for a corner, do not come into play.
    send_four<&api::Rectf>(ctx, x1, y1, x2, y2);
  }
  // The two-argument overload reads the first corner from a and the second from b. It runs only
  // once a context is known, so the pointers are not read without one.
  static void send(gl_context* ctx, const auto* a, const auto* b) {
    send(ctx, a[0], a[1], b[0], b[1]);
  }
};

}  // namespace

// ---- Array forms that have a slot of their own ----

void glColor3fv(const GLfloat* v) { call<&api::Color3fv, SILENT>(v); }
// The pointer goes straight to a slot that takes an array, so the elements are not unpacked here
// as from_array would do.
void glColor4ubv(const GLubyte* v) { call<&api::Color4ubv, SILENT>(v); }
// Other array forms of glVertex read their elements here and send them one by one; this one leaves
// the reading to its slot.
void glVertex3fv(const GLfloat* v) { call<&api::Vertex3fv, SILENT>(v); }

void glEdgeFlagv(const GLboolean* flag) {
  // The flag is read after the context test, so the pointer is not touched when there is no
  // context. The value then goes to the same slot whichever nonzero byte it is.
  if (gl_context* ctx = current_context()) ctx->API.EdgeFlag(ctx, *flag);
}

// ---- glColor ----

void glColor3b(GLbyte red, GLbyte green, GLbyte blue) { from_values<color>(red, green, blue); }
// Signed bytes do not match the GLubyte overload exactly, so they take the generic one and are
// scaled as signed values.
void glColor3bv(const GLbyte* v) { from_array<color, 3>(v); }
void glColor3d(GLdouble red, GLdouble green, GLdouble blue) {
  from_values<color>(red, green, blue);
}
void glColor3dv(const GLdouble* v) { from_array<color, 3>(v); }
// Reaches the Color3f slot through the generic overload, whereas glColor3fv has its own array
// slot.
void glColor3f(GLfloat red, GLfloat green, GLfloat blue) { from_values<color>(red, green, blue); }
// The generic overload is the better match for GLint. That matters, because a conversion to
// GLubyte would keep only the low byte and turn 256 into 0.
void glColor3i(GLint red, GLint green, GLint blue) { from_values<color>(red, green, blue); }
void glColor3iv(const GLint* v) { from_array<color, 3>(v); }
void glColor3s(GLshort red, GLshort green, GLshort blue) { from_values<color>(red, green, blue); }
void glColor3sv(const GLshort* v) { from_array<color, 3>(v); }
// Bytes pass unscaled, with the alpha added: (255, 128, 0) becomes Color4ub(255, 128, 0, 255).
void glColor3ub(GLubyte red, GLubyte green, GLubyte blue) { from_values<color>(red, green, blue); }
// Reads three bytes only; the alpha of 255 comes from the default argument and not from the array.
void glColor3ubv(const GLubyte* v) { from_array<color, 3>(v); }
void glColor3ui(GLuint red, GLuint green, GLuint blue) { from_values<color>(red, green, blue); }
void glColor3uiv(const GLuint* v) { from_array<color, 3>(v); }
void glColor3us(GLushort red, GLushort green, GLushort blue) {
  from_values<color>(red, green, blue);
}
void glColor3usv(const GLushort* v) { from_array<color, 3>(v); }
// The alpha is scaled in the same way as the other three components.
void glColor4b(GLbyte red, GLbyte green, GLbyte blue, GLbyte alpha) {
  from_values<color>(red, green, blue, alpha);
}
void glColor4bv(const GLbyte* v) { from_array<color, 4>(v); }
void glColor4d(GLdouble red, GLdouble green, GLdouble blue, GLdouble alpha) {
  from_values<color>(red, green, blue, alpha);
}
void glColor4dv(const GLdouble* v) { from_array<color, 4>(v); }
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  from_values<color>(red, green, blue, alpha);
}
// Unlike glColor3fv, this form has its four floats read here and sent to the Color4f slot.
void glColor4fv(const GLfloat* v) { from_array<color, 4>(v); }
void glColor4i(GLint red, GLint green, GLint blue, GLint alpha) {
  from_values<color>(red, green, blue, alpha);
}
void glColor4iv(const GLint* v) { from_array<color, 4>(v); }
void glColor4s(GLshort red, GLshort green, GLshort blue, GLshort alpha) {
  from_values<color>(red, green, blue, alpha);
}
void glColor4sv(const GLshort* v) { from_array<color, 4>(v); }
// All four bytes are given, so the default alpha is not used. The array form glColor4ubv goes to a
// different slot.
void glColor4ub(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) {
  from_values<color>(red, green, blue, alpha);
}
void glColor4ui(GLuint red, GLuint green, GLuint blue, GLuint alpha) {
  from_values<color>(red, green, blue, alpha);
}
void glColor4uiv(const GLuint* v) { from_array<color, 4>(v); }
void glColor4us(GLushort red, GLushort green, GLushort blue, GLushort alpha) {
  from_values<color>(red, green, blue, alpha);
}
void glColor4usv(const GLushort* v) { from_array<color, 4>(v); }

// ---- glEvalCoord ----

void glEvalCoord1d(GLdouble u) { from_values<eval_coord>(u); }
// A single element selects the one-argument overload, so this is a curve coordinate.
void glEvalCoord1dv(const GLdouble* v) { from_array<eval_coord, 1>(v); }
void glEvalCoord1f(GLfloat u) { from_values<eval_coord>(u); }
void glEvalCoord1fv(const GLfloat* v) { from_array<eval_coord, 1>(v); }
// The doubles are narrowed to floats before the slot sees them.
void glEvalCoord2d(GLdouble u, GLdouble v) { from_values<eval_coord>(u, v); }
void glEvalCoord2dv(const GLdouble* v) { from_array<eval_coord, 2>(v); }
void glEvalCoord2f(GLfloat u, GLfloat v) { from_values<eval_coord>(u, v); }
void glEvalCoord2fv(const GLfloat* v) { from_array<eval_coord, 2>(v); }

// ---- glIndex ----

void glIndexd(GLdouble c) { from_values<color_index>(c); }
// The array holds one index, so only its first element is read.
void glIndexdv(const GLdouble* c) { from_array<color_index, 1>(c); }
void glIndexf(GLfloat c) { from_values<color_index>(c); }
void glIndexfv(const GLfloat* c) { from_array<color_index, 1>(c); }
// The index does not pass through a float on its way to Indexi, so 16777217 is not rounded to
// 16777216 here.
void glIndexi(GLint c) { from_values<color_index>(c); }
void glIndexiv(const GLint* c) { from_array<color_index, 1>(c); }
void glIndexs(GLshort c) { from_values<color_index>(c); }
void glIndexsv(const GLshort* c) { from_array<color_index, 1>(c); }
// The byte is taken as a number from 0 to 255, without the scaling that a colour byte would get.
void glIndexub(GLubyte c) { from_values<color_index>(c); }
void glIndexubv(const GLubyte* c) { from_array<color_index, 1>(c); }

// ---- glMultiTexCoord ----

void glMultiTexCoord1dEXT(GLenum target, GLdouble s) { from_values<multi_tex_coord>(target, s); }
// The SGIS names do the same as the EXT ones throughout this section, so a change to one set
// belongs in the other too.
void glMultiTexCoord1dSGIS(GLenum target, GLdouble s) { from_values<multi_tex_coord>(target, s); }
// The target follows the array here because from_array takes its leading arguments last; the slot
// still receives it first.
void glMultiTexCoord1dvEXT(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
void glMultiTexCoord1dvSGIS(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
void glMultiTexCoord1fEXT(GLenum target, GLfloat s) { from_values<multi_tex_coord>(target, s); }
void glMultiTexCoord1fSGIS(GLenum target, GLfloat s) { from_values<multi_tex_coord>(target, s); }
void glMultiTexCoord1fvEXT(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
void glMultiTexCoord1fvSGIS(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
// An integer coordinate keeps its number: 1 is sent as (1, 0, 0, 1).
void glMultiTexCoord1iEXT(GLenum target, GLint s) { from_values<multi_tex_coord>(target, s); }
void glMultiTexCoord1iSGIS(GLenum target, GLint s) { from_values<multi_tex_coord>(target, s); }
void glMultiTexCoord1ivEXT(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
void glMultiTexCoord1ivSGIS(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
void glMultiTexCoord1sEXT(GLenum target, GLshort s) { from_values<multi_tex_coord>(target, s); }
void glMultiTexCoord1sSGIS(GLenum target, GLshort s) { from_values<multi_tex_coord>(target, s); }
void glMultiTexCoord1svEXT(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
void glMultiTexCoord1svSGIS(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 1>(v, target);
}
// Two components still go to the four-component slot, unlike glTexCoord2d, which has a slot for
// two.
void glMultiTexCoord2dEXT(GLenum target, GLdouble s, GLdouble t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2dSGIS(GLenum target, GLdouble s, GLdouble t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2dvEXT(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
void glMultiTexCoord2dvSGIS(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
void glMultiTexCoord2fEXT(GLenum target, GLfloat s, GLfloat t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2fSGIS(GLenum target, GLfloat s, GLfloat t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2fvEXT(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
void glMultiTexCoord2fvSGIS(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
void glMultiTexCoord2iEXT(GLenum target, GLint s, GLint t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2iSGIS(GLenum target, GLint s, GLint t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2ivEXT(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
void glMultiTexCoord2ivSGIS(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
void glMultiTexCoord2sEXT(GLenum target, GLshort s, GLshort t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2sSGIS(GLenum target, GLshort s, GLshort t) {
  from_values<multi_tex_coord>(target, s, t);
}
void glMultiTexCoord2svEXT(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
void glMultiTexCoord2svSGIS(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 2>(v, target);
}
// Only q is filled in, as 1.
void glMultiTexCoord3dEXT(GLenum target, GLdouble s, GLdouble t, GLdouble r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3dSGIS(GLenum target, GLdouble s, GLdouble t, GLdouble r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3dvEXT(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
void glMultiTexCoord3dvSGIS(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
void glMultiTexCoord3fEXT(GLenum target, GLfloat s, GLfloat t, GLfloat r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3fSGIS(GLenum target, GLfloat s, GLfloat t, GLfloat r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3fvEXT(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
void glMultiTexCoord3fvSGIS(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
void glMultiTexCoord3iEXT(GLenum target, GLint s, GLint t, GLint r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3iSGIS(GLenum target, GLint s, GLint t, GLint r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3ivEXT(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
void glMultiTexCoord3ivSGIS(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
void glMultiTexCoord3sEXT(GLenum target, GLshort s, GLshort t, GLshort r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3sSGIS(GLenum target, GLshort s, GLshort t, GLshort r) {
  from_values<multi_tex_coord>(target, s, t, r);
}
void glMultiTexCoord3svEXT(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
void glMultiTexCoord3svSGIS(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 3>(v, target);
}
// With all four components given, none of the defaults apply and q is the caller's own.
void glMultiTexCoord4dEXT(GLenum target, GLdouble s, GLdouble t, GLdouble r, GLdouble q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
void glMultiTexCoord4dSGIS(GLenum target, GLdouble s, GLdouble t, GLdouble r, GLdouble q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
// The caller's array must hold four doubles, since the Count of 4 fixes how many are read.
void glMultiTexCoord4dvEXT(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 4>(v, target);
}
void glMultiTexCoord4dvSGIS(GLenum target, const GLdouble* v) {
  from_array<multi_tex_coord, 4>(v, target);
}
void glMultiTexCoord4fEXT(GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
void glMultiTexCoord4fSGIS(GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
void glMultiTexCoord4fvEXT(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 4>(v, target);
}
void glMultiTexCoord4fvSGIS(GLenum target, const GLfloat* v) {
  from_array<multi_tex_coord, 4>(v, target);
}
void glMultiTexCoord4iEXT(GLenum target, GLint s, GLint t, GLint r, GLint q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
void glMultiTexCoord4iSGIS(GLenum target, GLint s, GLint t, GLint r, GLint q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
void glMultiTexCoord4ivEXT(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 4>(v, target);
}
void glMultiTexCoord4ivSGIS(GLenum target, const GLint* v) {
  from_array<multi_tex_coord, 4>(v, target);
}
void glMultiTexCoord4sEXT(GLenum target, GLshort s, GLshort t, GLshort r, GLshort q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
void glMultiTexCoord4sSGIS(GLenum target, GLshort s, GLshort t, GLshort r, GLshort q) {
  from_values<multi_tex_coord>(target, s, t, r, q);
}
void glMultiTexCoord4svEXT(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 4>(v, target);
}
void glMultiTexCoord4svSGIS(GLenum target, const GLshort* v) {
  from_array<multi_tex_coord, 4>(v, target);
}

// ---- glNormal ----

void glNormal3b(GLbyte x, GLbyte y, GLbyte z) { from_values<normal>(x, y, z); }
// Each signed byte goes through normalized, because an integer normal stands for a fraction of its
// type's range.
void glNormal3bv(const GLbyte* v) { from_array<normal, 3>(v); }
// Tiny components are flushed to zero first, so (0, 0.000001, 1) reaches the slot as (0, 0, 1).
void glNormal3d(GLdouble x, GLdouble y, GLdouble z) { from_values<normal>(x, y, z); }
void glNormal3dv(const GLdouble* v) { from_array<normal, 3>(v); }
// Takes the direct path, which writes the current normal without going through the API table.
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) { from_values<normal>(x, y, z); }
// The elements are floats, so this array form takes the same direct path as glNormal3f.
void glNormal3fv(const GLfloat* v) { from_array<normal, 3>(v); }
// Three GLints fit the generic overload exactly, so they are scaled and are not converted by value
// into the float overload.
void glNormal3i(GLint x, GLint y, GLint z) { from_values<normal>(x, y, z); }
void glNormal3iv(const GLint* v) { from_array<normal, 3>(v); }
void glNormal3s(GLshort x, GLshort y, GLshort z) { from_values<normal>(x, y, z); }
void glNormal3sv(const GLshort* v) { from_array<normal, 3>(v); }

// ---- glRasterPos ----

void glRasterPos2d(GLdouble x, GLdouble y) { from_values<raster_pos>(x, y); }
// A position of two components is sent as (x, y, 0, 1).
void glRasterPos2dv(const GLdouble* v) { from_array<raster_pos, 2>(v); }
void glRasterPos2f(GLfloat x, GLfloat y) { from_values<raster_pos>(x, y); }
void glRasterPos2fv(const GLfloat* v) { from_array<raster_pos, 2>(v); }
void glRasterPos2i(GLint x, GLint y) { from_values<raster_pos>(x, y); }
void glRasterPos2iv(const GLint* v) { from_array<raster_pos, 2>(v); }
void glRasterPos2s(GLshort x, GLshort y) { from_values<raster_pos>(x, y); }
void glRasterPos2sv(const GLshort* v) { from_array<raster_pos, 2>(v); }
void glRasterPos3d(GLdouble x, GLdouble y, GLdouble z) { from_values<raster_pos>(x, y, z); }
void glRasterPos3dv(const GLdouble* v) { from_array<raster_pos, 3>(v); }
void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z) { from_values<raster_pos>(x, y, z); }
void glRasterPos3fv(const GLfloat* v) { from_array<raster_pos, 3>(v); }
// Integers are converted by value, so a coordinate beyond 2^24 may be rounded to the nearest
// float.
void glRasterPos3i(GLint x, GLint y, GLint z) { from_values<raster_pos>(x, y, z); }
void glRasterPos3iv(const GLint* v) { from_array<raster_pos, 3>(v); }
void glRasterPos3s(GLshort x, GLshort y, GLshort z) { from_values<raster_pos>(x, y, z); }
void glRasterPos3sv(const GLshort* v) { from_array<raster_pos, 3>(v); }
// The caller's w goes on as given; nothing is divided by it here.
void glRasterPos4d(GLdouble x, GLdouble y, GLdouble z, GLdouble w) {
  from_values<raster_pos>(x, y, z, w);
}
void glRasterPos4dv(const GLdouble* v) { from_array<raster_pos, 4>(v); }
void glRasterPos4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
  from_values<raster_pos>(x, y, z, w);
}
void glRasterPos4fv(const GLfloat* v) { from_array<raster_pos, 4>(v); }
void glRasterPos4i(GLint x, GLint y, GLint z, GLint w) { from_values<raster_pos>(x, y, z, w); }
void glRasterPos4iv(const GLint* v) { from_array<raster_pos, 4>(v); }
void glRasterPos4s(GLshort x, GLshort y, GLshort z, GLshort w) {
  from_values<raster_pos>(x, y, z, w);
}
void glRasterPos4sv(const GLshort* v) { from_array<raster_pos, 4>(v); }

// ---- glRect ----

void glRectd(GLdouble x1, GLdouble y1, GLdouble x2, GLdouble y2) {
  // The values go through as x1, y1, x2, y2, and neither corner is sorted or swapped.
  from_values<rectangle>(x1, y1, x2, y2);
}
void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) {
  from_values<rectangle>(x1, y1, x2, y2);
}
void glRecti(GLint x1, GLint y1, GLint x2, GLint y2) { from_values<rectangle>(x1, y1, x2, y2); }
void glRects(GLshort x1, GLshort y1, GLshort x2, GLshort y2) {
  from_values<rectangle>(x1, y1, x2, y2);
}
// The array forms use from_values, because from_array unpacks one array and a rectangle comes in
// two. The pointers are passed as plain values and read in the family's send.
void glRectdv(const GLdouble* v1, const GLdouble* v2) { from_values<rectangle>(v1, v2); }
void glRectfv(const GLfloat* v1, const GLfloat* v2) { from_values<rectangle>(v1, v2); }
void glRectiv(const GLint* v1, const GLint* v2) { from_values<rectangle>(v1, v2); }
// Two shorts are read from each array, x before y.
void glRectsv(const GLshort* v1, const GLshort* v2) { from_values<rectangle>(v1, v2); }

// ---- glTexCoord ----

void glTexCoord1d(GLdouble s) { from_values<tex_coord>(s); }
// Only s is read; t, r and q come from the defaults of send_four.
void glTexCoord1dv(const GLdouble* v) { from_array<tex_coord, 1>(v); }
void glTexCoord1f(GLfloat s) { from_values<tex_coord>(s); }
void glTexCoord1fv(const GLfloat* v) { from_array<tex_coord, 1>(v); }
void glTexCoord1i(GLint s) { from_values<tex_coord>(s); }
void glTexCoord1iv(const GLint* v) { from_array<tex_coord, 1>(v); }
void glTexCoord1s(GLshort s) { from_values<tex_coord>(s); }
void glTexCoord1sv(const GLshort* v) { from_array<tex_coord, 1>(v); }
// The two-component forms go to TexCoord2f, which leaves r and q to that slot.
void glTexCoord2d(GLdouble s, GLdouble t) { from_values<tex_coord>(s, t); }
void glTexCoord2dv(const GLdouble* v) { from_array<tex_coord, 2>(v); }
void glTexCoord2f(GLfloat s, GLfloat t) { from_values<tex_coord>(s, t); }
void glTexCoord2fv(const GLfloat* v) { from_array<tex_coord, 2>(v); }
void glTexCoord2i(GLint s, GLint t) { from_values<tex_coord>(s, t); }
void glTexCoord2iv(const GLint* v) { from_array<tex_coord, 2>(v); }
void glTexCoord2s(GLshort s, GLshort t) { from_values<tex_coord>(s, t); }
void glTexCoord2sv(const GLshort* v) { from_array<tex_coord, 2>(v); }
// Three components have no slot of their own and go out as four, with q set to 1.
void glTexCoord3d(GLdouble s, GLdouble t, GLdouble r) { from_values<tex_coord>(s, t, r); }
void glTexCoord3dv(const GLdouble* v) { from_array<tex_coord, 3>(v); }
void glTexCoord3f(GLfloat s, GLfloat t, GLfloat r) { from_values<tex_coord>(s, t, r); }
void glTexCoord3fv(const GLfloat* v) { from_array<tex_coord, 3>(v); }
void glTexCoord3i(GLint s, GLint t, GLint r) { from_values<tex_coord>(s, t, r); }
void glTexCoord3iv(const GLint* v) { from_array<tex_coord, 3>(v); }
void glTexCoord3s(GLshort s, GLshort t, GLshort r) { from_values<tex_coord>(s, t, r); }
void glTexCoord3sv(const GLshort* v) { from_array<tex_coord, 3>(v); }
// All four values come from the caller, and each is narrowed to a float.
void glTexCoord4d(GLdouble s, GLdouble t, GLdouble r, GLdouble q) {
  from_values<tex_coord>(s, t, r, q);
}
void glTexCoord4dv(const GLdouble* v) { from_array<tex_coord, 4>(v); }
void glTexCoord4f(GLfloat s, GLfloat t, GLfloat r, GLfloat q) {
  from_values<tex_coord>(s, t, r, q);
}
void glTexCoord4fv(const GLfloat* v) { from_array<tex_coord, 4>(v); }
// Integers are not scaled, so a q of 2 arrives as 2.0.
void glTexCoord4i(GLint s, GLint t, GLint r, GLint q) { from_values<tex_coord>(s, t, r, q); }
void glTexCoord4iv(const GLint* v) { from_array<tex_coord, 4>(v); }
void glTexCoord4s(GLshort s, GLshort t, GLshort r, GLshort q) {
  from_values<tex_coord>(s, t, r, q);
}
void glTexCoord4sv(const GLshort* v) { from_array<tex_coord, 4>(v); }

// ---- glVertex ----

void glVertex2d(GLdouble x, GLdouble y) { from_values<vertex>(x, y); }
// Reads two doubles and sends them to Vertex2f.
void glVertex2dv(const GLdouble* v) { from_array<vertex, 2>(v); }
void glVertex2f(GLfloat x, GLfloat y) { from_values<vertex>(x, y); }
void glVertex2fv(const GLfloat* v) { from_array<vertex, 2>(v); }
void glVertex2i(GLint x, GLint y) { from_values<vertex>(x, y); }
void glVertex2iv(const GLint* v) { from_array<vertex, 2>(v); }
void glVertex2s(GLshort x, GLshort y) { from_values<vertex>(x, y); }
void glVertex2sv(const GLshort* v) { from_array<vertex, 2>(v); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) { from_values<vertex>(x, y, z); }
void glVertex3dv(const GLdouble* v) { from_array<vertex, 3>(v); }
// Uses the Vertex3f slot, while the array form glVertex3fv has a slot of its own.
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { from_values<vertex>(x, y, z); }
// Coordinates keep their number, so 100 becomes 100.0, in contrast to integer colours and normals.
void glVertex3i(GLint x, GLint y, GLint z) { from_values<vertex>(x, y, z); }
void glVertex3iv(const GLint* v) { from_array<vertex, 3>(v); }
void glVertex3s(GLshort x, GLshort y, GLshort z) { from_values<vertex>(x, y, z); }
void glVertex3sv(const GLshort* v) { from_array<vertex, 3>(v); }
void glVertex4d(GLdouble x, GLdouble y, GLdouble z, GLdouble w) { from_values<vertex>(x, y, z, w); }
void glVertex4dv(const GLdouble* v) { from_array<vertex, 4>(v); }
void glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w) { from_values<vertex>(x, y, z, w); }
// Float arrays of four have no separate slot here, so the elements are read and sent through
// Vertex4f.
void glVertex4fv(const GLfloat* v) { from_array<vertex, 4>(v); }
void glVertex4i(GLint x, GLint y, GLint z, GLint w) { from_values<vertex>(x, y, z, w); }
void glVertex4iv(const GLint* v) { from_array<vertex, 4>(v); }
void glVertex4s(GLshort x, GLshort y, GLshort z, GLshort w) { from_values<vertex>(x, y, z, w); }
void glVertex4sv(const GLshort* v) { from_array<vertex, 4>(v); }

// ---- glWindowPos ----

void glWindowPos2dVELK(GLdouble x, GLdouble y) { from_values<window_pos>(x, y); }
// Follows the same path as glRasterPos2dv and gets the same z = 0 and w = 1, but ends in the
// WindowPos4fVELK slot.
void glWindowPos2dvVELK(const GLdouble* v) { from_array<window_pos, 2>(v); }
void glWindowPos2fVELK(GLfloat x, GLfloat y) { from_values<window_pos>(x, y); }
void glWindowPos2fvVELK(const GLfloat* v) { from_array<window_pos, 2>(v); }
void glWindowPos2iVELK(GLint x, GLint y) { from_values<window_pos>(x, y); }
void glWindowPos2ivVELK(const GLint* v) { from_array<window_pos, 2>(v); }
void glWindowPos2sVELK(GLshort x, GLshort y) { from_values<window_pos>(x, y); }
void glWindowPos2svVELK(const GLshort* v) { from_array<window_pos, 2>(v); }
// The z is passed on without being clamped here, and w is filled in as 1.
void glWindowPos3dVELK(GLdouble x, GLdouble y, GLdouble z) { from_values<window_pos>(x, y, z); }
void glWindowPos3dvVELK(const GLdouble* v) { from_array<window_pos, 3>(v); }
void glWindowPos3fVELK(GLfloat x, GLfloat y, GLfloat z) { from_values<window_pos>(x, y, z); }
void glWindowPos3fvVELK(const GLfloat* v) { from_array<window_pos, 3>(v); }
void glWindowPos3iVELK(GLint x, GLint y, GLint z) { from_values<window_pos>(x, y, z); }
void glWindowPos3ivVELK(const GLint* v) { from_array<window_pos, 3>(v); }
void glWindowPos3sVELK(GLshort x, GLshort y, GLshort z) { from_values<window_pos>(x, y, z); }
void glWindowPos3svVELK(const GLshort* v) { from_array<window_pos, 3>(v); }
// The w is the caller's, so the default of 1 does not apply.
void glWindowPos4dVELK(GLdouble x, GLdouble y, GLdouble z, GLdouble w) {
  from_values<window_pos>(x, y, z, w);
}
void glWindowPos4dvVELK(const GLdouble* v) { from_array<window_pos, 4>(v); }
void glWindowPos4fVELK(GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
  from_values<window_pos>(x, y, z, w);
}
void glWindowPos4fvVELK(const GLfloat* v) { from_array<window_pos, 4>(v); }
void glWindowPos4iVELK(GLint x, GLint y, GLint z, GLint w) { from_values<window_pos>(x, y, z, w); }
void glWindowPos4ivVELK(const GLint* v) { from_array<window_pos, 4>(v); }
void glWindowPos4sVELK(GLshort x, GLshort y, GLshort z, GLshort w) {
  from_values<window_pos>(x, y, z, w);
}
// Reads four shorts and converts each by value, without scaling.
void glWindowPos4svVELK(const GLshort* v) { from_array<window_pos, 4>(v); }
