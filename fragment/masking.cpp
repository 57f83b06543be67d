/*
 * Stores the write masks, and applies them by putting the colour buffer's own bits into the
 * fragments wherever a mask bit is 0, so that writing the result leaves those bits unchanged.
 */
#include "fragment/masking.h"

#include "fragment/color_read.h"
#include "velk/numbers.h"

namespace {

void apply_write_mask(gl_context* ctx, auto at, auto* colors, const GLubyte mask[], GLuint bits) {
  // With bits 0x0F, source 0xAB and dest 0xCD give 0xCB.
  combine_with_destination(ctx, at, colors, mask, [bits](GLuint, GLuint source, GLuint dest) {
    return merge_bits(bits, source, dest);
  });
}

GLuint color_mask_word(const gl_context* ctx) { return load<GLuint>(ctx->Color.ColorMask); }

}  // namespace

void gl_ColorMask(gl_context* ctx, GLboolean red, GLboolean green, GLboolean blue,
                  GLboolean alpha) {
  if (refused_inside_begin_end(ctx, "glColorMask")) return;
  const GLboolean flags[4] = {red, green, blue, alpha};
  // Any nonzero flag must become a full byte, because the mask works bit by bit: a flag left at 1
  // would let through only the lowest bit of its channel.
  for (int c = 0; c < 4; ++c) ctx->Color.ColorMask[c] = flags[c] ? 0xFF : 0;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_IndexMask(gl_context* ctx, GLuint mask) {
  if (refused_inside_begin_end(ctx, "glIndexMask")) return;
  ctx->Color.IndexMask = mask;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_mask_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]) {
  apply_write_mask(ctx, row_positions{n, x, y}, rgba, nullptr, color_mask_word(ctx));
}

void gl_mask_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]) {
  apply_write_mask(ctx, row_positions{n, x, y}, index, nullptr, ctx->Color.IndexMask);
}

void gl_mask_rgba_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                         GLubyte rgba[][4], const GLubyte mask[]) {
  // Masked-off positions may lie outside the window, where there is no destination to read, so the
  // mask goes along.
  apply_write_mask(ctx, scattered_positions{n, x, y}, rgba, mask, color_mask_word(ctx));
}

void gl_mask_index_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          GLuint index[], const GLubyte mask[]) {
  apply_write_mask(ctx, scattered_positions{n, x, y}, index, mask, ctx->Color.IndexMask);
}
