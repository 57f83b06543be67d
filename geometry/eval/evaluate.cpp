/*
 * Evaluates the enabled curve and surface maps at a parameter and passes the resulting vertices to
 * gl_eval_vertex. The coordinate functions pick a vertex map, compute the position and give
 * issue_vertex a lambda with which it evaluates the remaining attributes. Grid points and meshes
 * turn integer steps into parameters through grid_axis and then call the coordinate functions, the
 * meshes between their own gl_Begin and gl_End. The maps are read from ctx->EvalMap, the enables
 * and the grid from ctx->Eval.
 */
#include "geometry/eval/evaluate.h"

#include <optional>

#include "geometry/begin_end.h"
#include "geometry/eval/bezier.h"
#include "geometry/eval/maps.h"
#include "geometry/vertex_writers.h"
#include "velk/color.h"
#include "velk/numbers.h"

namespace {

// ---- One vertex ----

using map_enables = bool[MAP_KINDS];

// Of several maps for one attribute, that with the most components wins.
std::optional<int> widest_enabled(const map_enables& enabled, int narrowest, int widest) {
  // Runs downwards because the kinds of one attribute are numbered by rising component count.
  for (int kind = widest; kind >= narrowest; --kind) {
    if (enabled[kind]) return kind;
  }
  return std::nullopt;
}

// Takes each attribute from evaluate(kind, out) if its map is enabled, else from the current state,
// which stays as it is. `normal` is null unless the caller has one already.
void issue_vertex(gl_context* ctx, const map_enables& enabled, const GLfloat position[4],
                  const GLfloat* normal, auto evaluate) {
  GLuint index = ctx->Current.Index;
  if (enabled[MAP_INDEX]) {
    GLfloat value;
    evaluate(MAP_INDEX, &value);
    index = to_index(value);
  }

  GLubyte color[4];
  copy_array(color, ctx->Current.ByteColor);
  if (enabled[MAP_COLOR4]) {
    GLfloat value[4];
    evaluate(MAP_COLOR4, value);
    store_color(color, truncated_color_bytes(value));
  }

  GLfloat mapped_normal[3];
  // A normal from the caller takes precedence, so an enabled normal map is then not evaluated at
  // all.
  if (!normal && enabled[MAP_NORMAL]) {
    evaluate(MAP_NORMAL, mapped_normal);
    normal = mapped_normal;
  }

  // A map overwrites just its own leading components, so a two-component map yields (s, t, 0, 1).
  GLfloat mapped_tex_coord[4] = {0, 0, 0, 1};
  const auto tex_kind = widest_enabled(enabled, MAP_TEXTURE_COORD1, MAP_TEXTURE_COORD4);
  if (tex_kind) evaluate(*tex_kind, mapped_tex_coord);

  gl_eval_vertex(ctx, position, normal ? normal : ctx->Current.Normal, color, index,
                 tex_kind ? mapped_tex_coord : nullptr);
}

// ---- Grids ----

struct grid_axis {
  GLint divisions;
  GLfloat first, last;
  // Must stay declared after the members it is computed from. Four divisions from 0 to 1 give
  // 0.25.
  double step = (double(last) - first) / divisions;

  // The two ends are exact, so that neighbouring patches meet.
  GLfloat operator[](int64_t i) const {
    // An index outside the grid extrapolates and is not clamped: with four divisions from 0 to 1,
    // index 2 gives 0.5 and index 5 gives 1.25.
    return i == 0 ? first : i == divisions ? last : GLfloat(step * double(i) + first);
  }

  // A mesh steps in single precision.
  grid_axis for_mesh() const { return {divisions, first, last, GLfloat(step)}; }
};

grid_axis curve_grid(const gl_eval_attrib& eval) {
  return {eval.MapGrid1un, eval.MapGrid1u1, eval.MapGrid1u2};
}

grid_axis surface_grid_u(const gl_eval_attrib& eval) {
  return {eval.MapGrid2un, eval.MapGrid2u1, eval.MapGrid2u2};
}

grid_axis surface_grid_v(const gl_eval_attrib& eval) {
  return {eval.MapGrid2vn, eval.MapGrid2v1, eval.MapGrid2v2};
}

// Inclusive. The counter is wide because `last` may be the largest GLint.
void for_each_step(int64_t first, int64_t last, auto visit) {
  for (int64_t i = first; i <= last; ++i) visit(i);
}

// If first is above last, the primitive is opened and closed without a vertex.
void draw_steps(gl_context* ctx, GLenum primitive, GLint first, GLint last, auto visit) {
  gl_Begin(ctx, primitive);
  for_each_step(first, last, visit);
  gl_End(ctx);
}

}  // namespace

void gl_EvalCoord1f(gl_context* ctx, GLfloat u) {
  const auto vertex_kind = widest_enabled(ctx->Eval.Map1, MAP_VERTEX3, MAP_VERTEX4);
  // Without a vertex map there is no position, so the call ends without an error and no other map
  // is evaluated.
  if (!vertex_kind) return;
  // Binds the parameter and the map dimension, so that issue_vertex can serve curves and surfaces
  // alike.
  const auto evaluate = [&](int kind, GLfloat* out) {
    evaluate_curve(ctx->EvalMap.Map1[kind], MAP_COMPONENTS[kind], u, out);
  };
  // A three-component map leaves w at 1.
  GLfloat position[4] = {0, 0, 0, 1};
  evaluate(*vertex_kind, position);
  issue_vertex(ctx, ctx->Eval.Map1, position, nullptr, evaluate);
}

void gl_EvalCoord2f(gl_context* ctx, GLfloat u, GLfloat v) {
  const auto vertex_kind = widest_enabled(ctx->Eval.Map2, MAP_VERTEX3, MAP_VERTEX4);
  if (!vertex_kind) return;
  const auto evaluate = [&](int kind, GLfloat* out) {
    evaluate_surface(ctx->EvalMap.Map2[kind], MAP_COMPONENTS[kind], u, v, out);
  };
  GLfloat position[4] = {0, 0, 0, 1}, normal[3];
  // Auto normal derives the position and the normal from the vertex map in one evaluation, and its
  // normal displaces that of a normal map.
  if (ctx->Eval.AutoNormal) {
    evaluate_surface_and_normal(ctx->EvalMap.Map2[*vertex_kind], MAP_COMPONENTS[*vertex_kind], u, v,
                                position, normal);
  } else {
    evaluate(*vertex_kind, position);
  }
  issue_vertex(ctx, ctx->Eval.Map2, position, ctx->Eval.AutoNormal ? normal : nullptr, evaluate);
}

// Uses the double-precision step, so a point can differ slightly from the mesh vertex of the same
// index.
void gl_EvalPoint1(gl_context* ctx, GLint i) { gl_EvalCoord1f(ctx, curve_grid(ctx->Eval)[i]); }

void gl_EvalPoint2(gl_context* ctx, GLint i, GLint j) {
  gl_EvalCoord2f(ctx, surface_grid_u(ctx->Eval)[i], surface_grid_v(ctx->Eval)[j]);
}

void gl_EvalMesh1(gl_context* ctx, GLenum mode, GLint i1, GLint i2) {
  if (refused_inside_begin_end(ctx, "glEvalMesh1")) return;
  if (mode != GL_POINT && mode != GL_LINE) {
    return gl_error(ctx, GL_INVALID_ENUM, "glEvalMesh1(mode)");
  }
  const grid_axis u = curve_grid(ctx->Eval).for_mesh();
  draw_steps(ctx, mode == GL_POINT ? GL_POINTS : GL_LINE_STRIP, i1, i2,
             [&](int64_t i) { gl_EvalCoord1f(ctx, u[i]); });
}

void gl_EvalMesh2(gl_context* ctx, GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
  if (refused_inside_begin_end(ctx, "glEvalMesh2")) return;
  const grid_axis u = surface_grid_u(ctx->Eval).for_mesh();
  const grid_axis v = surface_grid_v(ctx->Eval).for_mesh();
  const auto vertex = [&](int64_t i, int64_t j) { gl_EvalCoord2f(ctx, u[i], v[j]); };

  switch (mode) {
    case GL_POINT:
      // The whole grid is one primitive, with the rows as the outer loop.
      draw_steps(ctx, GL_POINTS, j1, j2,
                 [&](int64_t j) { for_each_step(i1, i2, [&](int64_t i) { vertex(i, j); }); });
      break;
    case GL_LINE:
      // Draws a strip along each row, then one along each column. For i from 0 to 2 and j from 0
      // to 1, that is two strips of three vertices and three strips of two.
      for_each_step(j1, j2, [&](int64_t j) {
        draw_steps(ctx, GL_LINE_STRIP, i1, i2, [&](int64_t i) { vertex(i, j); });
      });
      for_each_step(i1, i2, [&](int64_t i) {
        draw_steps(ctx, GL_LINE_STRIP, j1, j2, [&](int64_t j) { vertex(i, j); });
      });
      break;
    case GL_FILL:
      // Each strip fills the band between rows j and j + 1, so the last band starts at j2 - 1, and
      // equal j1 and j2 draw nothing. Widening j2 before the subtraction avoids overflow at the
      // smallest GLint.
      for_each_step(j1, int64_t{j2} - 1, [&](int64_t j) {
        draw_steps(ctx, GL_QUAD_STRIP, i1, i2, [&](int64_t i) {
          vertex(i, j);
          vertex(i, j + 1);
        });
      });
      break;
    default: gl_error(ctx, GL_INVALID_ENUM, "glEvalMesh2(mode)");
  }
}
