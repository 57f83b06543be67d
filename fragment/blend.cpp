/*
 * Blends incoming colours with those already in the buffer, in place in the caller's array.
 * Setting the factors or the equation validates, stores and drops the cached routine; the next
 * span or set of pixels reads the destination, chooses a routine for the current state if there is
 * none, and runs it. Rows and scattered pixels share one template.
 */
#include "fragment/blend.h"

#include "fragment/blend_routines.h"
#include "fragment/color_read.h"
#include "velk/numbers.h"

namespace {

constexpr bool is_blend_equation(GLenum mode) {
  return mode == GL_FUNC_ADD_EXT || mode == GL_FUNC_SUBTRACT_EXT ||
         mode == GL_FUNC_REVERSE_SUBTRACT_EXT || mode == GL_MIN_EXT || mode == GL_MAX_EXT ||
         mode == GL_LOGIC_OP;
}

void note_blend_change(gl_context* ctx) {
  // A routine chosen for the old state must not run with the new one.
  ctx->Color.BlendRoutine = nullptr;
  ctx->NewState |= NEW_RASTEROPS;
}

template <class Positions>
void blend(gl_context* ctx, Positions at, GLubyte rgba[][4], const GLubyte mask[]) {
  gl_color_attrib& color = ctx->Color;
  // A software logic op runs in place of blending, so this one is the driver's, or switched off.
  if (color.BlendEquation == GL_LOGIC_OP) return;

  // On the stack with a fixed size, so at.n must not exceed CAPACITY.
  GLubyte dest[Positions::CAPACITY][4];
  read_destination(ctx, at, dest, mask);
  // Points, lines and bitmaps see an opaque buffer even where the driver stores alpha.
  if (std::is_same_v<Positions, scattered_positions> && !(ctx->RasterMask & RASTER_ALPHA_BUFFER)) {
    for (GLuint i = 0; i < at.n; ++i) dest[i][3] = 255;
  }

  if (!color.BlendRoutine) color.BlendRoutine = choose_blend_routine(color);
  color.BlendRoutine(ctx, at.n, mask, rgba, dest);
}

}  // namespace

void gl_BlendFunc(gl_context* ctx, GLenum sfactor, GLenum dfactor) {
  if (refused_inside_begin_end(ctx, "glBlendFunc")) return;
  // Both factors are checked before either is stored, so an error leaves the old pair in force.
  if (!is_blend_source_factor(sfactor)) {
    return gl_error(ctx, GL_INVALID_ENUM, "glBlendFunc(sfactor)");
  }
  if (!is_blend_dest_factor(dfactor)) return gl_error(ctx, GL_INVALID_ENUM, "glBlendFunc(dfactor)");
  ctx->Color.BlendSrc = sfactor;
  ctx->Color.BlendDst = dfactor;
  note_blend_change(ctx);
}

void gl_BlendEquation(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glBlendEquation")) return;
  if (!is_blend_equation(mode)) return gl_error(ctx, GL_INVALID_ENUM, "glBlendEquation");
  // With blending off, GL_LOGIC_OP is stored but the flag below goes off; a later mode such as
  // GL_MIN_EXT clears the flag as well.
  ctx->Color.BlendEquation = mode;
  // The extension's way of asking for a logic op shares its flag with GL_COLOR_LOGIC_OP.
  ctx->Color.ColorLogicOpEnabled = mode == GL_LOGIC_OP && ctx->Color.BlendEnabled;
  note_blend_change(ctx);
}

void gl_BlendColor(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  const GLfloat color[4] = {red, green, blue, alpha};
  for (int c = 0; c < 4; ++c) ctx->Color.BlendColor[c] = clamp01(color[c]);
}

void gl_blend_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4],
                   const GLubyte mask[]) {
  blend(ctx, row_positions{n, x, y}, rgba, mask);
}

void gl_blend_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[], GLubyte rgba[][4],
                     const GLubyte mask[]) {
  blend(ctx, scattered_positions{n, x, y}, rgba, mask);
}
