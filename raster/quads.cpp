/*
 * Draws quads as two triangles through the current triangle function, and turns glRect into a
 * GL_QUADS primitive sent through the Exec table.
 */
#include "raster/quads.h"

#include "raster/choice.h"

namespace {

// The cut runs from vb to vd. Both halves get the same pv, so flat shading gives them one colour.
void quad_as_triangles(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint vd, GLuint pv) {
  ctx->Driver.TriangleFunc(ctx, va, vb, vd, pv);
  ctx->Driver.TriangleFunc(ctx, vb, vc, vd, pv);
}

void empty_quad(gl_context*, GLuint, GLuint, GLuint, GLuint, GLuint) {}

gl_quad_func choose_quad(const gl_context*) { return quad_as_triangles; }

}  // namespace

void gl_set_quad_function(gl_context* ctx) {
  fill_rasterizer_slot(ctx, ctx->Driver.QuadFunc,
                       {quad_as_triangles, quad_as_triangles, empty_quad, choose_quad});
}

void gl_Rectf(gl_context* ctx, GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) {
  if (refused_inside_begin_end(ctx, "glRect")) return;
  ctx->Exec.Begin(ctx, GL_QUADS);
  ctx->Exec.Vertex2f(ctx, x1, y1);
  ctx->Exec.Vertex2f(ctx, x2, y1);
  ctx->Exec.Vertex2f(ctx, x2, y2);
  ctx->Exec.Vertex2f(ctx, x1, y2);
  ctx->Exec.End(ctx);
}
