/*
 * Edits the modelview, projection and texture matrices and their stacks. selected_stack finds the
 * stack of the current mode; an edit changes its top in place and raises a flag, and the
 * gl_analyze functions later classify the matrix and clear the flag. Whoever reads a matrix type
 * or ModelViewInv must have the analysis run first if the flag is up. Near and far planes
 * accompany the projection: they are kept per stack level and reported to the driver if it has a
 * callback for them.
 */
#include "geometry/matrix.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "geometry/matrix_math.h"
#include "velk/upcalls.h"

namespace {

// The members of the context that belong to one matrix mode.
struct matrix_stack {
  // The members refer into the context, so a matrix_stack can be const or a copy and still edit
  // the real state.
  gl_matrix& Current;
  bool& Changed;
  GLuint& Depth;
  std::span<gl_matrix> Saved;

  // The greatest depth counts the current matrix, so the last entry stays unused.
  bool full() const { return Depth + 1 >= Saved.size(); }

  gl_matrix& edit() const {
    // Raised here, so that code asking for a writable matrix cannot forget it.
    Changed = true;
    return Current;
  }
};

matrix_stack selected_stack(gl_context* ctx) {
  if (ctx->Transform.MatrixMode == GL_MODELVIEW) {
    return {ctx->ModelViewMatrix, ctx->NewModelViewMatrix, ctx->ModelViewStackDepth,
            ctx->ModelViewStack};
  }
  if (ctx->Transform.MatrixMode == GL_PROJECTION) {
    return {ctx->ProjectionMatrix, ctx->NewProjectionMatrix, ctx->ProjectionStackDepth,
            ctx->ProjectionStack};
  }
  // gl_MatrixMode admits just three modes, so this is GL_TEXTURE. The units have separate matrices
  // and stacks but share one flag.
  const GLuint unit = ctx->Texture.CurrentTransformUnit;
  return {ctx->TextureMatrix[unit], ctx->NewTextureMatrix, ctx->TextureStackDepth[unit],
          ctx->TextureStack[unit]};
}

bool projection_selected(const gl_context* ctx) {
  return ctx->Transform.MatrixMode == GL_PROJECTION;
}

void report_near_far(gl_context* ctx, GLfloat z_near, GLfloat z_far) {
  if (ctx->Driver.NearFar) ctx->Driver.NearFar(ctx, z_near, z_far);
}

// Keeps the planes with the level of the projection stack, to report them again after a pop.
void set_near_far(gl_context* ctx, GLfloat z_near, GLfloat z_far) {
  GLfloat* planes = ctx->NearFar[ctx->ProjectionStackDepth];
  planes[0] = z_near;
  planes[1] = z_far;
  report_near_far(ctx, z_near, z_far);
}

gl_matrix_type first_form_of(const gl_matrix& m, std::initializer_list<gl_matrix_type> forms) {
  // The first match wins, so callers list the narrowest form first: an identity matrix would also
  // pass as a 2D one.
  for (gl_matrix_type form : forms) {
    if (matrix_has_form(m, form)) return form;
  }
  return MATRIX_GENERAL;
}

}  // namespace

void gl_MatrixMode(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glMatrixMode")) return;
  if (mode != GL_MODELVIEW && mode != GL_PROJECTION && mode != GL_TEXTURE) {
    return gl_error(ctx, GL_INVALID_ENUM, "glMatrixMode");
  }
  ctx->Transform.MatrixMode = mode;
}

void gl_PushMatrix(gl_context* ctx) {
  if (refused_inside_begin_end(ctx, "glPushMatrix")) return;
  const matrix_stack stack = selected_stack(ctx);
  // With 32 entries in Saved, a push at depth 30 succeeds and one at depth 31 is refused.
  if (stack.full()) return gl_error(ctx, GL_STACK_OVERFLOW, "glPushMatrix");
  // The current matrix stays as it is, so its type and inverse remain valid and no flag is raised.
  stack.Saved[stack.Depth++] = stack.Current;
  if (projection_selected(ctx)) {
    // Depth refers to the context and has already grown, so the new level starts with the planes
    // of the one below.
    copy_array(ctx->NearFar[stack.Depth], ctx->NearFar[stack.Depth - 1]);
  }
}

void gl_PopMatrix(gl_context* ctx) {
  if (refused_inside_begin_end(ctx, "glPopMatrix")) return;
  const matrix_stack stack = selected_stack(ctx);
  if (stack.Depth == 0) return gl_error(ctx, GL_STACK_UNDERFLOW, "glPopMatrix");
  // The stack saves neither type nor inverse, so edit() raises the flag to have them worked out
  // again.
  stack.edit() = stack.Saved[--stack.Depth];
  if (projection_selected(ctx)) {
    report_near_far(ctx, ctx->NearFar[stack.Depth][0], ctx->NearFar[stack.Depth][1]);
  }
}

void gl_LoadIdentity(gl_context* ctx) {
  if (refused_inside_begin_end(ctx, "glLoadIdentity")) return;
  // Bypasses edit(), because type and inverse of the identity are known and can be stored at once.
  selected_stack(ctx).Current = IDENTITY_MATRIX;
  if (ctx->Transform.MatrixMode == GL_MODELVIEW) {
    ctx->ModelViewInv = IDENTITY_MATRIX;
    ctx->ModelViewMatrixType = MATRIX_IDENTITY;
    ctx->NewModelViewMatrix = false;
  } else if (projection_selected(ctx)) {
    ctx->ProjectionMatrixType = MATRIX_IDENTITY;
    ctx->NewProjectionMatrix = false;
  } else {
    // NewTextureMatrix stays as it is: it also speaks for the other unit.
    ctx->TextureMatrixType[ctx->Texture.CurrentTransformUnit] = MATRIX_IDENTITY;
  }
}

void gl_LoadMatrixf(gl_context* ctx, const GLfloat* m) {
  if (refused_inside_begin_end(ctx, "glLoadMatrix")) return;
  std::copy_n(m, 16, selected_stack(ctx).edit().begin());
  // This solves the glFrustum formulas for the planes. Near 1 and far 3 give m[10] = -2 and m[14]
  // = -3, and back again -3 / -3 = 1 and -3 / -1 = 3. Where a divisor would be zero, 0 or 1 is
  // used instead.
  if (projection_selected(ctx)) {
    // The planes that glFrustum would have been given for this matrix.
    set_near_far(ctx, m[10] == 1 ? 0 : m[14] / (m[10] - 1), m[10] == -1 ? 1 : m[14] / (m[10] + 1));
  }
}

void gl_MultMatrixf(gl_context* ctx, const GLfloat* m) {
  if (refused_inside_begin_end(ctx, "glMultMatrix")) return;
  gl_matrix& current = selected_stack(ctx).edit();
  // The new matrix goes on the right, so it acts on a vertex before the current one. The result
  // overwrites an operand, which mult_matrix must allow for.
  mult_matrix(current, current, m);
}

void gl_Rotatef(gl_context* ctx, GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  gl_MultMatrixf(ctx, gl_rotation_matrix(angle, x, y, z).data());
}

void gl_Scalef(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) {
  if (refused_inside_begin_end(ctx, "glScale")) return;
  gl_matrix& m = selected_stack(ctx).edit();
  const matrix_columns columns(m);
  // Multiplying by a scale matrix changes just the first three columns, so the translation in
  // m[12] to m[14] stays.
  store_float4(&m[0], columns.X * x);
  store_float4(&m[4], columns.Y * y);
  store_float4(&m[8], columns.Z * z);
}

void gl_Translatef(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) {
  if (refused_inside_begin_end(ctx, "glTranslate")) return;
  gl_matrix& m = selected_stack(ctx).edit();
  // A translation affects the last column alone. With a scale of 2 and an x offset of 5, moving by
  // 3 gives 2 * 3 + 5 = 11.
  store_float4(&m[12], matrix_columns(m) * float4{x, y, z, 1});
}

void gl_Frustum(gl_context* ctx, GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                GLdouble z_near, GLdouble z_far) {
  // Written as a negation so that NaN is refused too.
  if (!(z_near > 0 && z_far > 0)) return gl_error(ctx, GL_INVALID_VALUE, "glFrustum(near or far)");
  gl_matrix m = {};
  m[0] = GLfloat(2 * z_near / (right - left));
  m[5] = GLfloat(2 * z_near / (top - bottom));
  m[8] = GLfloat((right + left) / (right - left));
  m[9] = GLfloat((top + bottom) / (top - bottom));
  m[10] = GLfloat(-(z_far + z_near) / (z_far - z_near));
  // Makes the resulting w equal to -z, which gives the perspective division its depth.
  m[11] = -1;
  m[14] = GLfloat(-(2 * z_far * z_near) / (z_far - z_near));
  gl_MultMatrixf(ctx, m.data());
  set_near_far(ctx, GLfloat(z_near), GLfloat(z_far));
}

void gl_Ortho(gl_context* ctx, GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
              GLdouble z_near, GLdouble z_far) {
  gl_matrix m = IDENTITY_MATRIX;
  // Maps left to -1 and right to 1. For 0 and 640, m[0] is 2 / 640 and m[12] is -1, so x = 640
  // ends at 2 - 1 = 1.
  m[0] = GLfloat(2 / (right - left));
  m[5] = GLfloat(2 / (top - bottom));
  m[10] = GLfloat(-2 / (z_far - z_near));
  m[12] = GLfloat(-(right + left) / (right - left));
  m[13] = GLfloat(-(top + bottom) / (top - bottom));
  m[14] = GLfloat(-(z_far + z_near) / (z_far - z_near));
  gl_MultMatrixf(ctx, m.data());
  report_near_far(ctx, GLfloat(z_near), GLfloat(z_far));
}

void gl_analyze_modelview_matrix(gl_context* ctx) {
  const gl_matrix& m = ctx->ModelViewMatrix;
  ctx->ModelViewMatrixType =
      first_form_of(m, {MATRIX_IDENTITY, MATRIX_2D_NO_ROT, MATRIX_2D, MATRIX_3D});
  // A matrix without an inverse gets the identity in its place, so ModelViewInv is always filled
  // in.
  ctx->ModelViewInv = matrix_inverse(m).value_or(IDENTITY_MATRIX);
  ctx->NewModelViewMatrix = false;
}

void gl_analyze_projection_matrix(gl_context* ctx) {
  ctx->ProjectionMatrixType =
      first_form_of(ctx->ProjectionMatrix, {MATRIX_IDENTITY, MATRIX_ORTHO, MATRIX_PERSPECTIVE});
  ctx->NewProjectionMatrix = false;
}

void gl_analyze_texture_matrix(gl_context* ctx) {
  // The one flag speaks for the whole set of units, so each is classified before it is cleared.
  for (int unit = 0; unit < MAX_TEX_SETS; ++unit) {
    ctx->TextureMatrixType[unit] =
        first_form_of(ctx->TextureMatrix[unit], {MATRIX_IDENTITY, MATRIX_2D, MATRIX_3D});
  }
  ctx->NewTextureMatrix = false;
}
