// The calls that define a curve or a surface. They only record; the end calls draw.
#include <cstdio>

#include "util/memory.h"
#include "util/nurbs/draw.h"
#include "util/nurbs/renderer.h"

namespace {

using enum nurbs_state;

// ---- Map types ----

struct map_kind {
  GLenum curve_type, surface_type;
  nurbs_role role;
  int dim;
};

// Rows that share a role also share one slot in the shape, so a GL_MAP1_TEXTURE_COORD_4 curve
// replaces a GL_MAP1_TEXTURE_COORD_2 one given earlier in the same definition. dim is the number
// of floats in a control point, whatever the stride.
constexpr map_kind MAP_KINDS[] = {
    {GL_MAP1_VERTEX_3, GL_MAP2_VERTEX_3, GEOMETRY_MAP, 3},
    {GL_MAP1_VERTEX_4, GL_MAP2_VERTEX_4, GEOMETRY_MAP, 4},
    {GL_MAP1_INDEX, GL_MAP2_INDEX, COLOR_MAP, 1},
    {GL_MAP1_COLOR_4, GL_MAP2_COLOR_4, COLOR_MAP, 4},
    {GL_MAP1_NORMAL, GL_MAP2_NORMAL, NORMAL_MAP, 3},
    {GL_MAP1_TEXTURE_COORD_1, GL_MAP2_TEXTURE_COORD_1, TEXTURE_MAP, 1},
    {GL_MAP1_TEXTURE_COORD_2, GL_MAP2_TEXTURE_COORD_2, TEXTURE_MAP, 2},
    {GL_MAP1_TEXTURE_COORD_3, GL_MAP2_TEXTURE_COORD_3, TEXTURE_MAP, 3},
    {GL_MAP1_TEXTURE_COORD_4, GL_MAP2_TEXTURE_COORD_4, TEXTURE_MAP, 4},
};

const map_kind* find_kind(GLenum map_kind::*column, GLenum type) {
  for (const map_kind& kind : MAP_KINDS) {
    if (kind.*column == type) return &kind;
  }
  return nullptr;
}

void disable_maps(GLenum map_kind::*column) {
  for (const map_kind& kind : MAP_KINDS) glDisable(kind.*column);
}

bool is_trim_type(GLenum type) { return type == GLU_MAP1_TRIM_2 || type == GLU_MAP1_TRIM_3; }

// ---- States ----

// For each state, the n of the GLU_NURBS_ERRORn that a call gets, or 0 where it is in order.
using state_errors = std::array<GLenum, 6>;

// clang-format off
//                                             in       in    in  surface    trim
//                                          curve  surface  trim  defined  closed  idle
constexpr state_errors BEGIN_CURVE_ERRORS   = { 6,       0,    0,       0,      0,    0};
constexpr state_errors NURBS_CURVE_ERRORS   = { 0,      10,    0,      10,     10,   10};
constexpr state_errors END_CURVE_ERRORS     = { 0,       0,    0,       0,      0,    7};
constexpr state_errors BEGIN_SURFACE_ERRORS = { 6,      27,   16,      27,     27,    0};
constexpr state_errors NURBS_SURFACE_ERRORS = {11,       0,    0,       0,      0,   11};
// IN_SURFACE gets error 8 here because the state moves on to SURFACE_DEFINED as soon as a vertex
// map is recorded.
constexpr state_errors END_SURFACE_ERRORS   = { 8,       8,   12,       0,      0,   13};
constexpr state_errors BEGIN_TRIM_ERRORS    = {15,      15,   15,       0,      0,   15};
constexpr state_errors PWL_CURVE_ERRORS     = { 9,       0,    0,       0,      0,   19};
constexpr state_errors END_TRIM_ERRORS      = {17,      17,    0,      17,     17,   17};
// clang-format on

bool refused(GLUnurbsObj* nurbs, const state_errors& errors) {
  if (!nurbs) return true;
  const GLenum number = errors[static_cast<size_t>(nurbs->state)];
  if (number) call_user_error(nurbs, GLU_NURBS_ERROR1 + number - 1);
  return number != 0;
}

// No map outlives its definition, however that ends: the application may then free the arrays.
void reset_to(GLUnurbsObj* nurbs, nurbs_state state) {
  nurbs->curve.maps.fill({});
  nurbs->surface.maps.fill({});
  nurbs->state = state;
}

}  // namespace

// ---- Curves ----

void gluBeginCurve(GLUnurbsObj* nurbs) {
  if (!refused(nurbs, BEGIN_CURVE_ERRORS)) reset_to(nurbs, IN_CURVE);
}

void gluNurbsCurve(GLUnurbsObj* nurbs, GLint knotCount, GLfloat* knots, GLint stride, GLfloat* ctrl,
                   GLint order, GLenum type) {
  if (!nurbs || nurbs->state == IN_TRIM) return;
  // This comes before the state check, so a trim type gets error 22 even while idle, where other
  // types get 10.
  if (is_trim_type(type)) return call_user_error(nurbs, GLU_NURBS_ERROR22);
  if (refused(nurbs, NURBS_CURVE_ERRORS)) return;
  const map_kind* kind = find_kind(&map_kind::curve_type, type);
  if (!kind) return call_user_error(nurbs, GLU_INVALID_ENUM);

  nurbs_map& map = nurbs->curve.maps[kind->role];
  // A second vertex map is reported and the first one kept; maps of the other roles overwrite
  // their slot.
  if (kind->role == GEOMETRY_MAP && map.present()) return call_user_error(nurbs, GLU_NURBS_ERROR8);
  // The knots and control points stay in the application's arrays, which must remain in place
  // until gluEndCurve has drawn them.
  map = {type, kind->dim, ctrl, {nurbs_axis{knotCount, knots, stride, order}}};
}

void gluEndCurve(GLUnurbsObj* nurbs) {
  if (!nurbs) return;
  const glu::running_call call(nurbs);
  // Idle is the one state refused. From a surface state the call goes on, finds no vertex map
  // among the curve's, reports GLU_NURBS_ERROR8 and returns to idle, which drops the surface.
  if (refused(nurbs, END_CURVE_ERRORS)) return;
  if (nurbs->curve.maps[GEOMETRY_MAP].present()) {
    // The application may have evaluator maps of its own enabled, and they would join in the
    // drawing. The push saves those enables and the grid that do_nurbs_curve sets. The pop runs
    // whether or not the drawing succeeded.
    glPushAttrib(GL_EVAL_BIT | GL_ENABLE_BIT);
    disable_maps(&map_kind::curve_type);
    disable_maps(&map_kind::surface_type);
    do_nurbs_curve(nurbs);
    glPopAttrib();
  } else {
    call_user_error(nurbs, GLU_NURBS_ERROR8);
  }
  reset_to(nurbs, IDLE);
}

// ---- Surfaces ----

void gluBeginSurface(GLUnurbsObj* nurbs) {
  if (!refused(nurbs, BEGIN_SURFACE_ERRORS)) reset_to(nurbs, IN_SURFACE);
}

void gluNurbsSurface(GLUnurbsObj* nurbs, GLint sKnotCount, GLfloat* sKnots, GLint tKnotCount,
                     GLfloat* tKnots, GLint sStride, GLint tStride, GLfloat* ctrl, GLint sOrder,
                     GLint tOrder, GLenum type) {
  if (refused(nurbs, NURBS_SURFACE_ERRORS)) return;
  const map_kind* kind = find_kind(&map_kind::surface_type, type);
  if (!kind) return call_user_error(nurbs, GLU_INVALID_ENUM);

  if (kind->role == GEOMETRY_MAP) {
    // The state doubles as the record that a vertex map exists, so a second one, or one given
    // during or after a trim, gets error 8. Other roles may come before or after it.
    if (nurbs->state != IN_SURFACE) return call_user_error(nurbs, GLU_NURBS_ERROR8);
    nurbs->state = SURFACE_DEFINED;
  }
  const nurbs_axis s = {sKnotCount, sKnots, sStride, sOrder};
  const nurbs_axis t = {tKnotCount, tKnots, tStride, tOrder};
  nurbs->surface.maps[kind->role] = {type, kind->dim, ctrl, {s, t}};
}

void gluEndSurface(GLUnurbsObj* nurbs) {
  if (!nurbs) return;
  const glu::running_call call(nurbs);
  if (!refused(nurbs, END_SURFACE_ERRORS)) {
    // GL_POLYGON_BIT joins the set used for curves because do_nurbs_surface changes the front
    // face.
    glPushAttrib(GL_EVAL_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT);
    disable_maps(&map_kind::surface_type);
    do_nurbs_surface(nurbs);
    glPopAttrib();
  }
  // A refused call lands here too: ending a surface inside a curve reports error 8 and discards
  // the curve.
  reset_to(nurbs, IDLE);
}

// ---- Trimming, which is checked for order and otherwise ignored ----

void gluBeginTrim(GLUnurbsObj* nurbs) {
  if (refused(nurbs, BEGIN_TRIM_ERRORS)) return;
  nurbs->state = IN_TRIM;
  std::fputs("NURBS - trimming not supported yet\n", stderr);
}

void gluPwlCurve(GLUnurbsObj* nurbs, GLint, GLfloat*, GLint, GLenum type) {
  if (refused(nurbs, PWL_CURVE_ERRORS)) return;
  if (!is_trim_type(type)) call_user_error(nurbs, GLU_NURBS_ERROR14);
}

void gluEndTrim(GLUnurbsObj* nurbs) {
  if (!refused(nurbs, END_TRIM_ERRORS)) nurbs->state = TRIM_CLOSED;
}
