#include "geometry/faces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Two directions that span a polygon's plane in the window: E from one vertex to another, and F.
struct spanning_edges {
  const GLfloat *EFrom, *ETo, *FFrom, *FTo;

  // A component of E x F. That of z is twice the area of a triangle or quad.
  GLfloat normal(int axis) const {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    return (ETo[u] - EFrom[u]) * (FTo[v] - FFrom[v]) - (ETo[v] - EFrom[v]) * (FTo[u] - FFrom[u]);
  }
};

void compute_polygon_offset(gl_context* ctx, GLfloat nx, GLfloat ny, GLfloat nz) {
  constexpr GLfloat EDGE_ON = 0.001f;  // below this the slopes are mostly rounding error
  const gl_polygon_attrib& polygon = ctx->Polygon;
  GLfloat offset = 0;
  if (std::fabs(nz) >= EDGE_ON) {
    const GLfloat slope = std::max(std::fabs(nx / nz), std::fabs(ny / nz));
    offset = slope * polygon.OffsetFactor + polygon.OffsetUnits;
  }
  ctx->PointZoffset = polygon.OffsetPoint ? offset : 0;
  ctx->LineZoffset = polygon.OffsetLine ? offset : 0;
  ctx->PolygonZoffset = polygon.OffsetFill ? offset : 0;
}

// Readies the offsets and colours for a polygon of the signed window area. Returns the side that
// it shows, or nothing if it is not to be drawn.
inline std::optional<GLuint> prepare_face(gl_context* ctx, GLfloat area,
                                          const spanning_edges& edges) {
  const gl_polygon_attrib& polygon = ctx->Polygon;
  if (area == 0 && !polygon.Unfilled) return std::nullopt;
  const GLuint side = (area < 0) != (polygon.FrontFace == GL_CW) ? BACK_SIDE : FRONT_SIDE;
  if (polygon.CullBits & (CULL_FRONT << side)) return std::nullopt;
  if (polygon.OffsetAny) {
    compute_polygon_offset(ctx, edges.normal(0), edges.normal(1), edges.normal(2));
  }
  if (ctx->LightTwoSide) show_side(*ctx->VB, side);
  return side;
}

// Positive for a counter-clockwise polygon.
GLfloat window_polygon_area(const vertex_buffer& vb, GLuint n, const GLuint list[]) {
  GLfloat sum = 0;
  for (GLuint k = 0; k < n; ++k) {
    const GLfloat* from = vb.WinCoord[list[k]];
    const GLfloat* to = vb.WinCoord[list[k + 1 < n ? k + 1 : 0]];
    sum += (from[0] - to[0]) * (from[1] + to[1]);
  }
  return 0.5f * sum;
}

// Whether the vertex begins an edge of the outline. Strips and fans have no say in that.
bool on_boundary(const gl_context* ctx, GLuint slot) {
  const GLenum mode = ctx->Primitive;
  return (mode != GL_TRIANGLES && mode != GL_QUADS && mode != GL_POLYGON) ||
         ctx->VB->EdgeFlag[slot];
}

void draw_fan(gl_context* ctx, GLuint n, const GLuint list[], GLuint pv) {
  for (GLuint k = 2; k < n; ++k) ctx->Driver.TriangleFunc(ctx, list[0], list[k - 1], list[k], pv);
}

// One side may still be filled.
void draw_unfilled_polygon(gl_context* ctx, GLuint n, const GLuint list[], GLuint pv, GLuint side) {
  const gl_driver_table& driver = ctx->Driver;
  switch (side == BACK_SIDE ? ctx->Polygon.BackMode : ctx->Polygon.FrontMode) {
    case GL_POINT:
      for (GLuint k = 0; k < n; ++k) {
        if (on_boundary(ctx, list[k])) driver.PointsFunc(ctx, list[k], list[k]);
      }
      break;
    case GL_LINE:
      ctx->StippleCounter = 0;
      for (GLuint k = 0; k < n; ++k) {
        const GLuint from = list[k > 0 ? k - 1 : n - 1];
        if (on_boundary(ctx, from)) driver.LineFunc(ctx, from, list[k], pv);
      }
      break;
    default: draw_fan(ctx, n, list, pv);
  }
}

}  // namespace

void draw_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const auto& win = ctx->VB->WinCoord;
  const spanning_edges sides{win[va], win[vb], win[va], win[vc]};
  const auto side = prepare_face(ctx, sides.normal(2), sides);
  if (!side) return;
  if (!ctx->Polygon.Unfilled) return ctx->Driver.TriangleFunc(ctx, va, vb, vc, pv);
  const GLuint list[] = {va, vb, vc};
  draw_unfilled_polygon(ctx, 3, list, pv, *side);
}

void draw_quad(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint vd, GLuint pv) {
  const auto& win = ctx->VB->WinCoord;
  const spanning_edges diagonals{win[va], win[vc], win[vb], win[vd]};
  const auto side = prepare_face(ctx, diagonals.normal(2), diagonals);
  if (!side) return;
  if (!ctx->Polygon.Unfilled) return ctx->Driver.QuadFunc(ctx, va, vb, vc, vd, pv);
  const GLuint list[] = {va, vb, vc, vd};
  draw_unfilled_polygon(ctx, 4, list, pv, *side);
}

void draw_polygon(gl_context* ctx, GLuint n, const GLuint list[], GLuint pv) {
  const auto& win = ctx->VB->WinCoord;
  const spanning_edges diagonals{win[list[n > 3 ? 3 : 0]], win[list[1]], win[list[0]],
                                 win[list[2]]};
  const auto side = prepare_face(ctx, window_polygon_area(*ctx->VB, n, list), diagonals);
  if (!side) return;
  if (!ctx->Polygon.Unfilled) return draw_fan(ctx, n, list, pv);
  draw_unfilled_polygon(ctx, n, list, pv, *side);
}
