/*
 * Keeps the alpha function and reference, and applies them to a span by clearing mask bytes, with
 * the comparison picked once outside the loop.
 */
#include "fragment/alpha_test.h"

#include "fragment/comparison.h"
#include "velk/numbers.h"
#include "velk/wide_loops.h"

namespace {

void test_alphas(GLuint n, const GLubyte rgba[][4], GLubyte reference, GLubyte* __restrict mask,
                 auto passes) {
  // Only clears, so fragments already masked off stay off.
  for (GLuint i = 0; i < n; ++i) mask[i] &= passes(rgba[i][3], reference);
}

}  // namespace

void gl_AlphaFunc(gl_context* ctx, GLenum func, GLfloat ref) {
  if (refused_inside_begin_end(ctx, "glAlphaFunc")) return;
  if (!is_comparison(func)) return gl_error(ctx, GL_INVALID_ENUM, "glAlphaFunc(func)");
  ctx->Color.AlphaFunc = func;
  // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
  ctx->Color.AlphaRef = truncate_to<GLubyte>(clamp01(ref) * 255.0 + 0.5);
}

bool gl_alpha_test(gl_context* ctx, GLuint n, const GLubyte rgba[][4], GLubyte mask[]) {
  if (ctx->Color.AlphaFunc == GL_NEVER) return false;
  const bool known = with_comparison(ctx->Color.AlphaFunc, [&](auto passes) {
    with_wide_registers(n, [=] { test_alphas(n, rgba, ctx->Color.AlphaRef, mask, passes); });
  });
  if (!known) gl_problem(ctx, "Invalid alpha test in gl_alpha_test");
  return known;
}
