#include "geometry/render.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "geometry/clipper.h"
#include "geometry/faces.h"
#include "geometry/vertex_buffer.h"

namespace {

constexpr auto polygon_index_list = [] {
  std::array<GLuint, VB_BATCH> slots;
  std::iota(slots.begin(), slots.end(), 0);
  return slots;
}();

// From the OR and the AND of a primitive's clip codes: whether it is worth clipping.
bool may_be_seen(GLubyte any, GLubyte all) {
  return !(all & CLIP_VIEW_ALL) && !(any & CLIP_NOT_FINITE);
}

void draw_clipped_line(gl_context* ctx, GLuint va, GLuint vb) {
  const GLuint pv = vb;
  if (clip_line(ctx, &va, &vb)) ctx->Driver.LineFunc(ctx, va, vb, pv);
}

void draw_clipped_polygon(gl_context* ctx, GLuint n, const GLuint corners[], GLuint pv) {
  GLuint list[VB_SIZE];
  std::copy_n(corners, n, list);
  n = clip_polygon(ctx, n, list);
  if (n > 0) draw_polygon(ctx, n, list, pv);
}

// Clips and draws a triangle or quad that has a corner outside, or drops it where it cannot be
// seen, and returns true; returns false for any other, which the caller draws. The last corner is
// the provoking vertex.
bool draw_clipped_if_outside(gl_context* ctx, auto... corners) {
  const GLubyte* codes = ctx->VB->ClipCode;
  const GLubyte any = (codes[corners] | ...);
  if (!any) return false;
  if (may_be_seen(any, (codes[corners] & ...))) {
    const std::array list{corners...};
    draw_clipped_polygon(ctx, list.size(), list.data(), list.back());
  }
  return true;
}

void render_lines(gl_context* ctx, GLuint n) {
  const bool separate = ctx->Primitive == GL_LINES;
  // A continued loop holds its first vertex in slot 0, and goes on from slot 1.
  const GLuint first = ctx->Primitive == GL_LINE_LOOP && ctx->VB->FirstNew > 0 ? 2 : 1;
  const bool clipped = ctx->VB->ClipCodeOr != 0;
  for (GLuint i = first; i < n; i += separate ? 2 : 1) {
    if (clipped) {
      draw_line(ctx, i - 1, i);
    } else {
      ctx->Driver.LineFunc(ctx, i - 1, i, i);
    }
    if (separate) ctx->StippleCounter = 0;
  }
}

// The modes made of triangles and quads. Without Clipped, every vertex is known to be inside.
template <bool Clipped>
void render_faces(gl_context* ctx, GLuint n) {
  const bool direct = ctx->DirectTriangles;
  const gl_triangle_func triangle = direct ? ctx->Driver.TriangleFunc : draw_triangle;
  const gl_quad_func quad = direct ? ctx->Driver.QuadFunc : draw_quad;
  // True when every corner is inside, and the primitive is left to the caller to draw.
  const auto all_inside = [ctx](auto... corners) {
    return !(Clipped && draw_clipped_if_outside(ctx, corners...));
  };

  switch (ctx->Primitive) {
    case GL_TRIANGLES:
      for (GLuint i = 2; i < n; i += 3) {
        if (all_inside(i - 2, i - 1, i)) triangle(ctx, i - 2, i - 1, i, i);
      }
      break;
    case GL_TRIANGLE_STRIP:
      // Every other triangle is turned over to keep the winding, where anything looks at it.
      for (GLuint i = 2; i < n; ++i) {
        const GLuint odd = i & 1;
        if (!all_inside(i - 2 + odd, i - 1 - odd, i)) continue;
        if (direct || !odd) {
          triangle(ctx, i - 2, i - 1, i, i);
        } else {
          triangle(ctx, i, i - 1, i - 2, i);
        }
      }
      break;
    case GL_TRIANGLE_FAN:
      for (GLuint i = 2; i < n; ++i) {
        if (all_inside(0u, i - 1, i)) triangle(ctx, 0, i - 1, i, i);
      }
      break;
    case GL_QUADS:
      for (GLuint i = 3; i < n; i += 4) {
        if (all_inside(i - 3, i - 2, i - 1, i)) quad(ctx, i - 3, i - 2, i - 1, i, i);
      }
      break;
    case GL_QUAD_STRIP:
      for (GLuint i = 3; i < n; i += 2) {
        if (all_inside(i - 1, i - 3, i - 2, i)) quad(ctx, i - 3, i - 2, i, i - 1, i);
      }
      break;
    default: gl_problem(ctx, "invalid mode in gl_render_vb");
  }
}

void render_polygon(gl_context* ctx, GLuint n) {
  const vertex_buffer& vb = *ctx->VB;
  if (n < 3) return;
  if (!vb.ClipCodeOr) {
    draw_polygon(ctx, n, polygon_index_list.data(), 0);
  } else if (may_be_seen(vb.ClipCodeOr, vb.ClipCodeAnd)) {
    draw_clipped_polygon(ctx, n, polygon_index_list.data(), 0);
  }
}

}  // namespace

void draw_line(gl_context* ctx, GLuint va, GLuint vb) {
  const GLubyte a = ctx->VB->ClipCode[va], b = ctx->VB->ClipCode[vb];
  if (!(a | b)) {
    ctx->Driver.LineFunc(ctx, va, vb, vb);
  } else if (may_be_seen(a | b, a & b)) {
    draw_clipped_line(ctx, va, vb);
  }
}

void gl_render_vb(gl_context* ctx, bool all_done) {
  const GLuint n = ctx->VB->Count;
  switch (ctx->Primitive) {
    case GL_POINTS:
      if (n > 0) ctx->Driver.PointsFunc(ctx, 0, n - 1);
      break;
    case GL_LINES:
    case GL_LINE_LOOP:
    case GL_LINE_STRIP: render_lines(ctx, n); break;
    case GL_POLYGON: render_polygon(ctx, n); break;
    default: ctx->VB->ClipCodeOr ? render_faces<true>(ctx, n) : render_faces<false>(ctx, n);
  }
  gl_reset_vb(ctx, all_done);
}
