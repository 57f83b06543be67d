// The entry points whose arguments reach their slot as an array of floats.
#include <algorithm>

#include "core/api/call.h"
#include "core/parameter_names.h"
#include "geometry/eval/maps.h"
#include "velk/numbers.h"

namespace {

// A slot reads as many values as the name takes, even when a scalar form gave just one.
std::array<GLfloat, 4> padded(auto value) { return {GLfloat(value), 0, 0, 0}; }

// These four families leave the caller's array unread for a name that their slot will refuse.
constexpr bool reads_values(parameter_family family, GLenum pname) {
  using enum parameter_family;
  // A shape with more than one value is read in every family, so the switch below decides only for
  // names with a shorter shape.
  if (shape_of_parameter(family, pname).count > 1) return true;
  switch (family) {
    // The range takes in the five consecutive names index, density, start, end and mode.
    // GL_FOG_COLOR comes right after GL_FOG_MODE and so depends on the count test above.
    case fog: return pname >= GL_FOG_INDEX && pname <= GL_FOG_MODE;
    // Spot exponent, spot cutoff and the three attenuation factors have consecutive values, so two
    // comparisons cover all five.
    case light: return pname >= GL_SPOT_EXPONENT && pname <= GL_QUADRATIC_ATTENUATION;
    case material: return pname == GL_SHININESS;
    case tex_gen: return pname == GL_TEXTURE_GEN_MODE;
    // Families without a case are read to the full count of their shape, whatever the name is.
    default: return true;
  }
}

// Turns a caller's integer or double array into the floats that Slot takes. The target pack stands
// last so that it can be deduced, but it is passed on ahead of pname, as the slot expects. Family
// has to belong to the same call as Slot, since it decides how many elements are read.
template <auto Slot, parameter_family Family>
void set_vector(const auto* params, GLenum pname, auto... target) {
  gl_context* ctx = current_context();
  if (!ctx) return;
  const parameter_shape shape = shape_of_parameter(Family, pname);
  // A count of 0 leaves the caller's array alone, yet the slot is still called below, so that it
  // sees the bad name itself.
  const int count = reads_values(Family, pname) ? shape.count : 0;
  // Entries beyond count stay zero. The array holds four values, so no shape may have a larger
  // count.
  GLfloat values[4] = {};
  for (int i = 0; i < count; ++i) {
    // Only colours are scaled. Other values keep their number, so the enumerant GL_LINEAR, 9729,
    // arrives as 9729.0.
    values[i] = shape.is_color ? normalized(params[i]) : GLfloat(params[i]);
  }
  (ctx->API.*Slot)(ctx, target..., pname, values);
}

// Narrows exactly Count doubles to floats without any scaling. Count must match what Slot reads,
// and the leading arguments go before the array.
template <auto Slot, int Count>
void send_rounded(const GLdouble* doubles, auto... leading) {
  // Without a context the function returns before it touches the caller's array.
  gl_context* ctx = current_context();
  if (!ctx) return;
  GLfloat values[Count];
  for (int i = 0; i < Count; ++i) values[i] = GLfloat(doubles[i]);
  (ctx->API.*Slot)(ctx, leading..., values);
}

// Serves both integer forms of glPixelMap, which differ only in the type of entries.
void set_pixel_map(GLenum map, GLsizei size, const auto* entries) {
  gl_context* ctx = current_context();
  if (!ctx) return;
  // These two maps yield indexes, so an entry of 5 must stay 5.0. The other maps yield colour
  // components, whose integers go through normalized.
  const bool holds_indexes = map == GL_PIXEL_MAP_I_TO_I || map == GL_PIXEL_MAP_S_TO_S;
  GLfloat values[MAX_PIXEL_MAP_TABLE] = {};
  // The slot refuses a larger map without looking at its entries.
  for (GLsizei i = 0; size <= MAX_PIXEL_MAP_TABLE && i < size; ++i) {
    values[i] = holds_indexes ? GLfloat(entries[i]) : normalized(entries[i]);
  }
  // The size goes on as the caller gave it. If it is negative or too large, the loop has copied
  // nothing and the slot gets an array of zeros.
  ctx->API.PixelMapfv(ctx, map, size, values);
}

// T is deduced from both the limits and the points, so these must share one type, and CopyPoints
// must be the copier for that type.
template <auto CopyPoints, class T>
void set_map1(GLenum target, T u1, T u2, GLint stride, GLint order, const T* points) {
  gl_context* ctx = current_context();
  if (!ctx) return;
  // CopyPoints is told no capacity, so this size must cover the largest curve that it writes.
  GLfloat packed[MAX_MAP1_FLOATS];
  // The slot gets whatever pointer CopyPoints returns, while stride and order stay the caller's
  // own. The packed array ends with this function, so its address must not be kept.
  ctx->API.Map1f(ctx, target, GLfloat(u1), GLfloat(u2), stride, order,
                 CopyPoints(target, stride, order, points, packed));
}

// The surface counterpart of set_map1, with a stride and an order for each direction.
template <auto CopyPoints, class T>
void set_map2(GLenum target, T u1, T u2, GLint ustride, GLint uorder, T v1, T v2, GLint vstride,
              GLint vorder, const T* points) {
  gl_context* ctx = current_context();
  if (!ctx) return;
  GLfloat packed[MAX_MAP2_FLOATS];
  // The slot takes the limits, stride and order of u and then those of v, but CopyPoints takes the
  // strides and orders without the limits.
  ctx->API.Map2f(ctx, target, GLfloat(u1), GLfloat(u2), ustride, uorder, GLfloat(v1), GLfloat(v2),
                 vstride, vorder,
                 CopyPoints(target, ustride, uorder, vstride, vorder, points, packed));
}

}  // namespace

// ---- glFog ----

void glFogf(GLenum pname, GLfloat param) { call<&api::Fogfv>(pname, padded(param).data()); }
// Floats need no conversion, so the caller's pointer goes on without being read here.
void glFogfv(GLenum pname, const GLfloat* params) { call<&api::Fogfv>(pname, params); }
// The temporary array lives until the end of the full expression, so its pointer stays valid
// throughout the call.
void glFogi(GLenum pname, GLint param) { call<&api::Fogfv>(pname, padded(param).data()); }
void glFogiv(GLenum pname, const GLint* params) {
  set_vector<&api::Fogfv, parameter_family::fog>(params, pname);
}

// ---- glLight ----

void glLightf(GLenum light, GLenum pname, GLfloat param) {
  call<&api::Lightfv>(light, pname, padded(param).data());
}
void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
  call<&api::Lightfv>(light, pname, params);
}
void glLighti(GLenum light, GLenum pname, GLint param) {
  call<&api::Lightfv>(light, pname, padded(param).data());
}
void glLightiv(GLenum light, GLenum pname, const GLint* params) {
  // The light goes in last here, and set_vector puts it back in front of pname.
  set_vector<&api::Lightfv, parameter_family::light>(params, pname, light);
}

// ---- glLightModel ----

void glLightModelf(GLenum pname, GLfloat param) {
  call<&api::LightModelfv>(pname, padded(param).data());
}
void glLightModelfv(GLenum pname, const GLfloat* params) {
  call<&api::LightModelfv>(pname, params);
}
void glLightModeli(GLenum pname, GLint param) {
  call<&api::LightModelfv>(pname, padded(param).data());
}
void glLightModeliv(GLenum pname, const GLint* params) {
  // This family has no case in reads_values, so the count comes from the shape alone.
  set_vector<&api::LightModelfv, parameter_family::light_model>(params, pname);
}

// ---- glMaterial ----

void glMaterialf(GLenum face, GLenum pname, GLfloat param) {
  call<&api::Materialfv>(face, pname, padded(param).data());
}
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
  call<&api::Materialfv>(face, pname, params);
}
void glMateriali(GLenum face, GLenum pname, GLint param) {
  call<&api::Materialfv>(face, pname, padded(param).data());
}
void glMaterialiv(GLenum face, GLenum pname, const GLint* params) {
  set_vector<&api::Materialfv, parameter_family::material>(params, pname, face);
}

// ---- glPointParameter ----

void glPointParameterfEXT(GLenum pname, GLfloat param) {
  call<&api::PointParameterfvEXT>(pname, padded(param).data());
}
void glPointParameterfvEXT(GLenum pname, const GLfloat* params) {
  call<&api::PointParameterfvEXT>(pname, params);
}

// ---- glTexEnv ----

void glTexEnvf(GLenum target, GLenum pname, GLfloat param) {
  call<&api::TexEnvfv>(target, pname, padded(param).data());
}
void glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params) {
  call<&api::TexEnvfv>(target, pname, params);
}
void glTexEnvi(GLenum target, GLenum pname, GLint param) {
  // An enumerant survives the trip through a float, which holds every integer up to 2^24 exactly.
  call<&api::TexEnvfv>(target, pname, padded(param).data());
}
void glTexEnviv(GLenum target, GLenum pname, const GLint* params) {
  set_vector<&api::TexEnvfv, parameter_family::tex_env>(params, pname, target);
}

// ---- glTexGen ----

void glTexGend(GLenum coord, GLenum pname, GLdouble param) {
  call<&api::TexGenfv>(coord, pname, padded(param).data());
}
void glTexGendv(GLenum coord, GLenum pname, const GLdouble* params) {
  // The source array may hold doubles as well as integers, because set_vector deduces its element
  // type.
  set_vector<&api::TexGenfv, parameter_family::tex_gen>(params, pname, coord);
}
void glTexGenf(GLenum coord, GLenum pname, GLfloat param) {
  call<&api::TexGenfv>(coord, pname, padded(param).data());
}
void glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params) {
  call<&api::TexGenfv>(coord, pname, params);
}
void glTexGeni(GLenum coord, GLenum pname, GLint param) {
  call<&api::TexGenfv>(coord, pname, padded(param).data());
}
void glTexGeniv(GLenum coord, GLenum pname, const GLint* params) {
  set_vector<&api::TexGenfv, parameter_family::tex_gen>(params, pname, coord);
}

// ---- glTexParameter ----

void glTexParameterf(GLenum target, GLenum pname, GLfloat param) {
  call<&api::TexParameterfv>(target, pname, padded(param).data());
}
void glTexParameterfv(GLenum target, GLenum pname, const GLfloat* params) {
  call<&api::TexParameterfv>(target, pname, params);
}
void glTexParameteri(GLenum target, GLenum pname, GLint param) {
  call<&api::TexParameterfv>(target, pname, padded(param).data());
}
void glTexParameteriv(GLenum target, GLenum pname, const GLint* params) {
  set_vector<&api::TexParameterfv, parameter_family::texture>(params, pname, target);
}

// ---- Matrices and planes ----

void glLoadMatrixd(const GLdouble* m) { send_rounded<&api::LoadMatrixf, 16>(m); }
// The sixteen elements keep the caller's order; nothing is transposed.
void glMultMatrixd(const GLdouble* m) { send_rounded<&api::MultMatrixf, 16>(m); }
void glClipPlane(GLenum plane, const GLdouble* equation) {
  // The equation comes first in this call, but the slot receives the plane before the four floats.
  send_rounded<&api::ClipPlane, 4>(equation, plane);
}

// ---- Maps ----

void glPixelMapuiv(GLenum map, GLsizei size, const GLuint* values) {
  set_pixel_map(map, size, values);
}
void glPixelMapusv(GLenum map, GLsizei size, const GLushort* values) {
  set_pixel_map(map, size, values);
}
void glMap1d(GLenum target, GLdouble u1, GLdouble u2, GLint stride, GLint order,
             const GLdouble* points) {
  set_map1<gl_copy_map_points1d>(target, u1, u2, stride, order, points);
}
void glMap1f(GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,
             const GLfloat* points) {
  // Float points take the same copying path as doubles, so the slot is fed in one way for both.
  set_map1<gl_copy_map_points1f>(target, u1, u2, stride, order, points);
}
void glMap2d(GLenum target, GLdouble u1, GLdouble u2, GLint ustride, GLint uorder, GLdouble v1,
             GLdouble v2, GLint vstride, GLint vorder, const GLdouble* points) {
  set_map2<gl_copy_map_points2d>(target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points);
}
void glMap2f(GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1,
             GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points) {
  set_map2<gl_copy_map_points2f>(target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points);
}
