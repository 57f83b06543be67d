/*
 * Sorts the vertices of a batch by the planes they lie outside of. New vertices are projected and
 * tested against the view volume first; the user planes come second, because the first step
 * overwrites each new ClipCode. ClipCodeOr and ClipCodeAnd are folded into rather than initialised
 * here, so they must hold sensible values beforehand.
 */
#include "geometry/clip_codes.h"

#include "geometry/typed_matrix.h"

namespace {

GLubyte view_clip_code(float4 clip) {
  // A NaN fails both comparisons below and would pass as inside. With all the view bits set, such
  // a vertex clears none of them from ClipCodeAnd.
  if (!is_finite(clip)) return CLIP_NOT_FINITE | CLIP_VIEW_ALL;
  const GLfloat w = clip[3];
  const auto side = [w](GLfloat value, GLubyte above, GLubyte below) {
    return value > w ? above : value < -w ? below : 0;
  };
  return GLubyte(side(clip[0], CLIP_RIGHT, CLIP_LEFT) | side(clip[1], CLIP_TOP, CLIP_BOTTOM) |
                 side(clip[2], CLIP_FAR, CLIP_NEAR));
}

void project_and_cliptest(gl_context* ctx) {
  vertex_buffer& vb = *ctx->VB;
  const size_t start = vb.FirstNew, end = vb.Count;
  size_t outside = 0;
  with_typed_matrix<MATRIX_PERSPECTIVE, MATRIX_ORTHO, MATRIX_IDENTITY>(
      ctx->ProjectionMatrix, ctx->ProjectionMatrixType, [&](const auto projection) {
        for (size_t i = start; i < end; ++i) {
          const float4 clip = projection(load_float4(vb.EyeCoord[i]));
          store_float4(vb.ClipCoord[i], clip);
          if (gl_viewclip_point(clip)) [[likely]] {
            vb.ClipCode[i] = 0;
            continue;
          }
          const GLubyte code = view_clip_code(clip);
          vb.ClipCode[i] = code;
          vb.ClipCodeOr |= code;
          vb.ClipCodeAnd &= code;
          outside++;
        }
      });
  // Vertices inside skip the masking above, so even one of them must clear the mask here. With 4
  // of 5 new vertices outside, 4 < 5 clears it, whatever bits those four share.
  if (outside < end - start) vb.ClipCodeAnd = 0;
}

enum user_clip_result { USER_CLIP_ALL_OUT, USER_CLIP_NONE_OUT, USER_CLIP_SOME_OUT };

// The carried vertices are tested too: a batch is all outside a plane only if they are.
user_clip_result test_user_clip_planes(gl_context* ctx) {
  vertex_buffer& vb = *ctx->VB;
  const size_t count = vb.Count;
  user_clip_result result = USER_CLIP_NONE_OUT;
  for (int p = 0; p < MAX_CLIP_PLANES; ++p) {
    if (!ctx->Transform.ClipEnabled[p]) continue;
    const float4 plane = load_float4(ctx->Transform.ClipEquation[p]);
    size_t outside = 0;
    for (size_t i = 0; i < count; ++i) {
      if (!outside_user_plane(dot4(load_float4(vb.EyeCoord[i]), plane))) continue;
      vb.ClipCode[i] |= CLIP_USER;
      outside++;
    }
    // One plane with all vertices outside settles the batch. Three vertices that are each outside
    // a different plane only give USER_CLIP_SOME_OUT.
    if (outside == count) return USER_CLIP_ALL_OUT;
    if (outside > 0) result = USER_CLIP_SOME_OUT;
  }
  return result;
}

}  // namespace

void compute_clip_codes(gl_context* ctx) {
  project_and_cliptest(ctx);
  if (!ctx->Transform.AnyClip) return;
  vertex_buffer& vb = *ctx->VB;
  switch (test_user_clip_planes(ctx)) {
    case USER_CLIP_ALL_OUT: vb.ClipCodeAnd = CLIP_VIEW_ALL; break;
    case USER_CLIP_NONE_OUT: vb.ClipCodeAnd = 0; break;
    case USER_CLIP_SOME_OUT: vb.ClipCodeOr |= CLIP_USER; break;
  }
}

bool gl_userclip_point(const gl_context* ctx, float4 eye) {
  const gl_transform_attrib& transform = ctx->Transform;
  for (int p = 0; p < MAX_CLIP_PLANES; ++p) {
    // The comparison is with 0 itself: a point at distance -0.0005 is refused here, while
    // outside_user_plane would let it pass.
    if (transform.ClipEnabled[p] && dot4(eye, load_float4(transform.ClipEquation[p])) < 0) {
      return false;
    }
  }
  return true;
}
