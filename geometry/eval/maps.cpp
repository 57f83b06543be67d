/*
 * Checks, stores and reads back evaluator maps and grids. Defining a map takes two steps: a copy
 * function packs the client's strided points into a buffer, then gl_Map1f or gl_Map2f validates
 * the arguments and copies the packed points into ctx->EvalMap. A map's kind, which is its target
 * less the first target of that dimension, selects both its slot and its entry in MAP_COMPONENTS.
 * A refused command leaves the stored map or grid as it was.
 */
#include "geometry/eval/maps.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "velk/numbers.h"

namespace {

// MAP_KINDS or more for what is not a target of that dimension.
constexpr GLuint curve_kind(GLenum target) { return target - GL_MAP1_COLOR_4; }
// The subtraction is unsigned, so a target below the first one wraps to a huge kind, and a single
// comparison with MAP_KINDS rejects both sides. GL_MAP2_VERTEX_4 gives 8.
constexpr GLuint surface_kind(GLenum target) { return target - GL_MAP2_COLOR_4; }

// This is what bounds the copies into the fixed-size point arrays, as the copies themselves do not
// check their room.
constexpr bool is_valid_order(GLint order) { return order >= 1 && order <= MAX_EVAL_ORDER; }

// One direction of the client's control points.
struct net_axis {
  // The stride counts elements of the client's type, floats or doubles, not bytes.
  GLint stride, order;
};

// The kind has to be tested first, because it indexes MAP_COMPONENTS.
constexpr bool is_readable(GLuint kind, net_axis axis) {
  return kind < MAP_KINDS && is_valid_order(axis.order) && axis.stride >= MAP_COMPONENTS[kind];
}

// Lays the points out with v varying fastest, as the surface evaluator reads them. With a vorder
// of 3 and 3 components, point (1, 2) starts at float (1 * 3 + 2) * 3 = 15.
template <class T>
const GLfloat* pack_points(GLuint kind, net_axis u, net_axis v, const T* points, GLfloat* out) {
  if (!points || !is_readable(kind, u) || !is_readable(kind, v)) return nullptr;
  GLfloat* next = out;
  // The 64-bit counters make the products with the strides 64-bit too, so a large stride does not
  // overflow GLint.
  for (int64_t i = 0; i < u.order; ++i) {
    for (int64_t j = 0; j < v.order; ++j) {
      next = std::copy_n(points + i * u.stride + j * v.stride, MAP_COMPONENTS[kind], next);
    }
  }
  return out;
}

// A curve is a net that is one point wide.
template <class T>
const GLfloat* pack_curve(GLenum target, net_axis u, const T* points, GLfloat* out) {
  // The second stride is only ever multiplied by zero. Repeating the first one lets it pass or
  // fail the same check.
  return pack_points(curve_kind(target), u, {u.stride, 1}, points, out);
}

// For integer output std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
template <class T>
void write_floats(std::span<const GLfloat> values, T* out) {
  for (const GLfloat x : values) {
    if constexpr (std::integral<T>) {
      *out++ = to_int(std::round(x));
    } else {
      *out++ = x;
    }
  }
}

template <class T>
void get_map(gl_context* ctx, GLenum target, GLenum query, T* out, const char* bad_target,
             const char* bad_query) {
  // Both arguments are checked before anything is written to `out`. If both are wrong, the error
  // names the query.
  if (query != GL_COEFF && query != GL_ORDER && query != GL_DOMAIN) {
    return gl_error(ctx, GL_INVALID_ENUM, bad_query);
  }
  // After this test a target that is no curve must be a surface, which the else branch below
  // relies on.
  const size_t components = map_component_count(target);
  if (components == 0) return gl_error(ctx, GL_INVALID_ENUM, bad_target);

  if (curve_kind(target) < MAP_KINDS) {
    const gl_1d_map& map = ctx->EvalMap.Map1[curve_kind(target)];
    if (query == GL_COEFF) write_floats({map.Points, map.Order * components}, out);
    if (query == GL_ORDER) std::ranges::copy(std::array{map.Order}, out);
    if (query == GL_DOMAIN) write_floats(std::array{map.U1, map.U2}, out);
  } else {
    const gl_2d_map& map = ctx->EvalMap.Map2[surface_kind(target)];
    // No length is passed in, so the caller's array must hold the whole net: orders 4 and 3 with 3
    // components write 36 values.
    if (query == GL_COEFF) write_floats({map.Points, map.Uorder * map.Vorder * components}, out);
    if (query == GL_ORDER) std::ranges::copy(std::array{map.Uorder, map.Vorder}, out);
    if (query == GL_DOMAIN) write_floats(std::array{map.U1, map.U2, map.V1, map.V2}, out);
  }
}

}  // namespace

// A target of one dimension gives MAP_KINDS or more in the other, so the smaller result is the
// real kind. GL_MAP2_VERTEX_3 gives 39 as a curve and 7 as a surface, hence 3 components.
GLint map_component_count(GLenum target) {
  const GLuint kind = std::min(curve_kind(target), surface_kind(target));
  return kind < MAP_KINDS ? MAP_COMPONENTS[kind] : 0;
}

void gl_init_eval(gl_context* ctx) {
  // The rows follow the order of MAP_COMPONENTS, and values not listed are zero. Each copy below
  // writes four floats whatever the kind, and touches neither orders nor domains.
  constexpr GLfloat defaults[MAP_KINDS][4] = {
      {1, 1, 1, 1},  // colour
      {1},           // index
      {0, 0, 1},     // normal
      {0},           // s
      {0, 0},        // s, t
      {0, 0, 0},     // s, t, r
      {0, 0, 0, 1},  // s, t, r, q
      {0, 0, 0},     // x, y, z
      {0, 0, 0, 1},  // x, y, z, w
  };
  for (int kind = 0; kind < MAP_KINDS; ++kind) {
    std::ranges::copy(defaults[kind], ctx->EvalMap.Map1[kind].Points);
    std::ranges::copy(defaults[kind], ctx->EvalMap.Map2[kind].Points);
  }
}

const GLfloat* gl_copy_map_points1f(GLenum target, GLint stride, GLint order, const GLfloat* points,
                                    GLfloat out[MAX_MAP1_FLOATS]) {
  return pack_curve(target, {stride, order}, points, out);
}

const GLfloat* gl_copy_map_points1d(GLenum target, GLint stride, GLint order,
                                    const GLdouble* points, GLfloat out[MAX_MAP1_FLOATS]) {
  return pack_curve(target, {stride, order}, points, out);
}

const GLfloat* gl_copy_map_points2f(GLenum target, GLint ustride, GLint uorder, GLint vstride,
                                    GLint vorder, const GLfloat* points,
                                    GLfloat out[MAX_MAP2_FLOATS]) {
  return pack_points(surface_kind(target), {ustride, uorder}, {vstride, vorder}, points, out);
}

const GLfloat* gl_copy_map_points2d(GLenum target, GLint ustride, GLint uorder, GLint vstride,
                                    GLint vorder, const GLdouble* points,
                                    GLfloat out[MAX_MAP2_FLOATS]) {
  return pack_points(surface_kind(target), {ustride, uorder}, {vstride, vorder}, points, out);
}

void gl_Map1f(gl_context* ctx, GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,
              const GLfloat* points) {
  const GLuint kind = curve_kind(target);
  // Unlike glMap2, this command reports an unknown target and a null array as a failed copy.
  if (map_component_count(target) == 0 || (!points && is_readable(kind, {stride, order}))) {
    return gl_error(ctx, GL_OUT_OF_MEMORY, "glMap1f");
  }
  if (refused_inside_begin_end(ctx, "glMap1")) return;
  // Equal ends would make the evaluator divide by a zero width. A reversed domain is accepted.
  if (u1 == u2) return gl_error(ctx, GL_INVALID_VALUE, "glMap1(u1,u2)");
  // A null array gets this far only with a bad order, kind or stride, which the next three checks
  // refuse, so the copy at the end has points to read.
  if (!is_valid_order(order)) return gl_error(ctx, GL_INVALID_VALUE, "glMap1(order)");
  // Catches surface targets, which map_component_count accepts. It must come before the stride
  // check, which indexes by kind.
  if (kind >= MAP_KINDS) return gl_error(ctx, GL_INVALID_ENUM, "glMap1(target)");
  if (stride < MAP_COMPONENTS[kind]) return gl_error(ctx, GL_INVALID_VALUE, "glMap1(stride)");

  gl_1d_map& map = ctx->EvalMap.Map1[kind];
  map.Order = order;
  map.U1 = u1;
  map.U2 = u2;
  // The points are already packed, so the stride plays no part: order 4 with 3 components copies
  // 12 floats.
  std::copy_n(points, order * MAP_COMPONENTS[kind], map.Points);
}

void gl_Map2f(gl_context* ctx, GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder,
              GLfloat v1, GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points) {
  const GLuint kind = surface_kind(target);
  if (refused_inside_begin_end(ctx, "glMap2")) return;
  if (u1 == u2) return gl_error(ctx, GL_INVALID_VALUE, "glMap2(u1,u2)");
  if (v1 == v2) return gl_error(ctx, GL_INVALID_VALUE, "glMap2(v1,v2)");
  if (!is_valid_order(uorder)) return gl_error(ctx, GL_INVALID_VALUE, "glMap2(uorder)");
  if (!is_valid_order(vorder)) return gl_error(ctx, GL_INVALID_VALUE, "glMap2(vorder)");
  if (kind >= MAP_KINDS) return gl_error(ctx, GL_INVALID_ENUM, "glMap2(target)");
  if (ustride < MAP_COMPONENTS[kind]) return gl_error(ctx, GL_INVALID_VALUE, "glMap2(ustride)");
  if (vstride < MAP_COMPONENTS[kind]) return gl_error(ctx, GL_INVALID_VALUE, "glMap2(vstride)");
  // Tested last because the copy functions also return null for bad arguments. Any earlier, a
  // wrong order or stride would be reported as out of memory.
  if (!points) return gl_error(ctx, GL_OUT_OF_MEMORY, "glMap2");

  gl_2d_map& map = ctx->EvalMap.Map2[kind];
  map.Uorder = uorder;
  map.Vorder = vorder;
  map.U1 = u1;
  map.U2 = u2;
  map.V1 = v1;
  map.V2 = v2;
  std::copy_n(points, uorder * vorder * MAP_COMPONENTS[kind], map.Points);
}

void gl_MapGrid1f(gl_context* ctx, GLint un, GLfloat u1, GLfloat u2) {
  if (refused_inside_begin_end(ctx, "glMapGrid1f")) return;
  // The step between grid points is found by dividing by this count.
  if (un < 1) return gl_error(ctx, GL_INVALID_VALUE, "glMapGrid1f");
  ctx->Eval.MapGrid1un = un;
  ctx->Eval.MapGrid1u1 = u1;
  ctx->Eval.MapGrid1u2 = u2;
}

void gl_MapGrid2f(gl_context* ctx, GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1,
                  GLfloat v2) {
  if (refused_inside_begin_end(ctx, "glMapGrid2f")) return;
  // Both counts are checked before the first store, so a bad vn cannot leave the grid half
  // changed.
  if (un < 1) return gl_error(ctx, GL_INVALID_VALUE, "glMapGrid2f(un)");
  if (vn < 1) return gl_error(ctx, GL_INVALID_VALUE, "glMapGrid2f(vn)");
  ctx->Eval.MapGrid2un = un;
  ctx->Eval.MapGrid2u1 = u1;
  ctx->Eval.MapGrid2u2 = u2;
  ctx->Eval.MapGrid2vn = vn;
  ctx->Eval.MapGrid2v1 = v1;
  ctx->Eval.MapGrid2v2 = v2;
}

void gl_GetMapdv(gl_context* ctx, GLenum target, GLenum query, GLdouble* v) {
  get_map(ctx, target, query, v, "glGetMapdv(target)", "glGetMapdv(query)");
}

void gl_GetMapfv(gl_context* ctx, GLenum target, GLenum query, GLfloat* v) {
  get_map(ctx, target, query, v, "glGetMapfv(target)", "glGetMapfv(query)");
}

void gl_GetMapiv(gl_context* ctx, GLenum target, GLenum query, GLint* v) {
  get_map(ctx, target, query, v, "glGetMapiv(target)", "glGetMapiv(query)");
}
