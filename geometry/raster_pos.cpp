/*
 * Computes the raster position along with the colour, distance and texture coordinates kept beside
 * it. gl_RasterPos4f takes a point through modelview, clip tests, projection and viewport, while
 * gl_WindowPos4fVELK accepts window coordinates and clamps just z. Both set the colour first and
 * end in set_valid_position, which a clipped point never reaches.
 */
#include "geometry/raster_pos.h"

#include "geometry/clip_codes.h"
#include "geometry/lighting.h"
#include "geometry/matrix_kernels.h"
#include "geometry/matrix_math.h"
#include "geometry/shade.h"
#include "velk/upcalls.h"

namespace {

// The colour and index that the front of a vertex at `eye` would have. Its normal is never
// normalised.
void light_position(gl_context* ctx, float4 eye, GLubyte (&color)[4], GLuint& index) {
  // Pending matrix and lighting changes are settled first, because the inverse modelview and the
  // lights are read below.
  if (ctx->NewModelViewMatrix) gl_analyze_modelview_matrix(ctx);
  if (ctx->NewState & NEW_LIGHTING) gl_update_lighting(ctx);
  GLfloat position[4], normal[3];
  store_float4(position, eye);
  gl_xform_normals_3fv(1, &normal, ctx->ModelViewInv.data(), &ctx->Current.Normal, false, false);
  if (ctx->Visual->RGBAMode) {
    gl_shade_rgba(ctx, FRONT_SIDE, 1, &position, &normal, &color);
  } else {
    gl_shade_ci(ctx, FRONT_SIDE, 1, &position, &normal, &index);
  }
}

void set_raster_color(gl_context* ctx, float4 eye) {
  gl_current_attrib& current = ctx->Current;
  GLubyte color[4];
  // Lighting writes over these copies, so the current colour and index stay as they were.
  copy_array(color, current.ByteColor);
  GLuint index = current.Index;
  if (ctx->Light.Enabled) light_position(ctx, eye, color, index);
  if (ctx->Visual->RGBAMode) {
    store_float4(current.RasterColor, color_as_floats(color));
  } else {
    current.RasterIndex = index;
  }
}

void set_valid_position(gl_context* ctx, float4 position) {
  gl_current_attrib& current = ctx->Current;
  store_float4(current.RasterPos, position);
  current.RasterPosValid = true;
  copy_array(current.RasterMultiTexCoord, current.MultiTexCoord);
  // In selection mode a valid raster position counts as a hit at its depth.
  if (ctx->RenderMode == GL_SELECT) gl_update_hitflag(ctx, position[2]);
}

}  // namespace

void gl_RasterPos4f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
  const float4 eye = matrix_columns(ctx->ModelViewMatrix) * float4{x, y, z, w};
  set_raster_color(ctx, eye);

  // Cleared ahead of the tests, so that each early return leaves the position invalid. The raster
  // colour has changed by then all the same.
  ctx->Current.RasterPosValid = false;
  if (!gl_userclip_point(ctx, eye)) return;
  ctx->Current.RasterDistance = length3(eye);
  const float4 clip = matrix_columns(ctx->ProjectionMatrix) * eye;
  if (!gl_viewclip_point(clip)) return;

  // A w of 0, or nearly, passes the clip test and fails only here.
  const float4 device = clip * (1 / clip[3]);
  if (!is_finite(device)) return;
  const gl_viewport_attrib& viewport = ctx->Viewport;
  // The w that is kept is the clip w itself, not its reciprocal.
  set_valid_position(
      ctx, float4{device[0] * viewport.Sx + viewport.Tx, device[1] * viewport.Sy + viewport.Ty,
                  (device[2] * viewport.Sz + viewport.Tz) * (1.0f / DEPTH_SCALE), clip[3]});
}

void gl_WindowPos4fVELK(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
  const float4 position = {x, y, clamp01(z), w};
  // With lighting on, the window position serves as the eye position.
  set_raster_color(ctx, position);
  ctx->Current.RasterDistance = 0;
  set_valid_position(ctx, position);
}
