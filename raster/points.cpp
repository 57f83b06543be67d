/*
 * Stores the point parameters and picks the function that draws points. The setters return before
 * touching the state when a call is refused; otherwise they set NEW_RASTEROPS.
 * gl_set_point_function passes choose_points to fill_rasterizer_slot next to the feedback,
 * selection and empty functions.
 */
#include "raster/points.h"

#include <algorithm>

#include "raster/choice.h"
#include "raster/feedback.h"
#include "raster/point_shapes.h"

namespace {

void empty_points(gl_context*, GLuint, GLuint) {}

// Coefficients 1, 0, 0 give a factor of 1 at any distance, so the fixed-size functions will do.
bool is_attenuated(const gl_point_attrib& point) {
  return point.Params[0] != 1 || point.Params[1] != 0 || point.Params[2] != 0;
}

gl_points_func choose_points(const gl_context* ctx) {
  const bool rgba = ctx->Visual->RGBAMode, attenuated = is_attenuated(ctx->Point);
  // Smoothing is ignored in index mode, where the point falls through to the squares or single
  // pixels.
  if (ctx->Point.SmoothFlag && rgba) {
    return attenuated ? attenuated_antialiased_points : antialiased_rgba_points;
  }
  if (ctx->Texture.Enabled) return attenuated ? attenuated_textured_points : textured_rgba_points;
  if (attenuated) return rgba ? attenuated_rgba_points : attenuated_ci_points;
  if (ctx->Point.Size != 1) return rgba ? general_rgba_points : general_ci_points;
  return rgba ? size1_rgba_points : size1_ci_points;
}

}  // namespace

void gl_PointSize(gl_context* ctx, GLfloat size) {
  if (!(size > 0)) return gl_error(ctx, GL_INVALID_VALUE, "glPointSize");
  if (refused_inside_begin_end(ctx, "glPointSize")) return;
  ctx->Point.Size = size;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_PointParameterfvEXT(gl_context* ctx, GLenum pname, const GLfloat* params) {
  constexpr const char* WHERE = "glPointParameterfvEXT";
  if (refused_inside_begin_end(ctx, WHERE)) return;
  // Negated so that a NaN is refused too. The attenuation coefficients are stored unchecked, and
  // `params` must hold three values for that pname but one for the others.
  if (pname != GL_DISTANCE_ATTENUATION_EXT && !(params[0] >= 0)) {
    return gl_error(ctx, GL_INVALID_VALUE, WHERE);
  }

  gl_point_attrib& point = ctx->Point;
  switch (pname) {
    case GL_DISTANCE_ATTENUATION_EXT: std::copy_n(params, 3, point.Params); break;
    case GL_POINT_SIZE_MIN_EXT: point.MinSize = params[0]; break;
    case GL_POINT_SIZE_MAX_EXT: point.MaxSize = params[0]; break;
    case GL_POINT_FADE_THRESHOLD_SIZE_EXT: point.Threshold = params[0]; break;
    default: return gl_error(ctx, GL_INVALID_ENUM, WHERE);
  }
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_set_point_function(gl_context* ctx) {
  fill_rasterizer_slot(ctx, ctx->Driver.PointsFunc,
                       {points_to_feedback, points_to_selection, empty_points, choose_points});
}
