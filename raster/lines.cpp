/*
 * Keeps the line width and stipple state and picks the function that draws lines. The setters
 * store their value and set NEW_RASTEROPS unless the call is refused. gl_set_line_function hands
 * fill_rasterizer_slot the feedback, selection and empty functions together with choose_line,
 * which maps the context's state to one rasterizer.
 */
#include "raster/lines.h"

#include "raster/aliased_lines.h"
#include "raster/choice.h"
#include "raster/coverage_lines.h"
#include "raster/feedback.h"
#include "velk/numbers.h"

namespace {

constexpr GLint MAX_STIPPLE_FACTOR = 256;

void empty_line(gl_context*, GLuint, GLuint, GLuint) {}

gl_line_func choose_thin_line(const gl_context* ctx, bool rgba, bool smooth) {
  // Fog is found from the depth when it is applied per fragment.
  if (ctx->Depth.Test || (ctx->Fog.Enabled && ctx->Hint.Fog == GL_NICEST)) {
    if (smooth) return rgba ? shaded_color_z_line : shaded_index_z_line;
    return rgba ? mono_color_z_line : mono_index_z_line;
  }
  if (smooth) return rgba ? shaded_color_line : shaded_index_line;
  return rgba ? mono_color_line : mono_index_line;
}

gl_line_func choose_line(const gl_context* ctx) {
  const bool rgba = ctx->Visual->RGBAMode, smooth = ctx->Light.ShadeModel == GL_SMOOTH;
  // The order of the tests sets the precedence: smoothing wins over texture, and texture over
  // width and stipple. A textured line of width 3 therefore gets a texture function, not a wide
  // one.
  if (ctx->Line.SmoothFlag) {
    if (!rgba) return coverage_index_line;
    return ctx->Texture.Enabled ? coverage_texture_line : coverage_color_line;
  }
  if (ctx->Texture.Enabled) return smooth ? shaded_texture_line : mono_texture_line;
  if (ctx->Line.Width != 1 || ctx->Line.StippleFlag) {
    if (smooth) return rgba ? wide_shaded_color_line : wide_shaded_index_line;
    return rgba ? wide_mono_color_line : wide_mono_index_line;
  }
  return choose_thin_line(ctx, rgba, smooth);
}

}  // namespace

void gl_LineWidth(gl_context* ctx, GLfloat width) {
  // Negated so that a NaN is refused along with zero and negative widths.
  if (!(width > 0)) return gl_error(ctx, GL_INVALID_VALUE, "glLineWidth");
  if (refused_inside_begin_end(ctx, "glLineWidth")) return;
  ctx->Line.Width = width;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_LineStipple(gl_context* ctx, GLint factor, GLushort pattern) {
  if (refused_inside_begin_end(ctx, "glLineStipple")) return;
  // Out-of-range factors are clamped, not refused: 0 becomes 1, which keeps passes_stipple from
  // dividing by zero.
  ctx->Line.StippleFactor = clamp_to(factor, 1, MAX_STIPPLE_FACTOR);
  ctx->Line.StipplePattern = pattern;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_set_line_function(gl_context* ctx) {
  fill_rasterizer_slot(ctx, ctx->Driver.LineFunc,
                       {line_to_feedback, line_to_selection, empty_line, choose_line});
}
