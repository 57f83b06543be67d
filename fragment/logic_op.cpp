/*
 * Combines fragment colours or indexes, bit by bit, with what the colour buffer holds, using the
 * operation stored by glLogicOp. The four entry points only choose how positions are given and
 * whether an entry is RGBA or an index, then share one routine.
 */
#include "fragment/logic_op.h"

#include "fragment/color_read.h"
#include "velk/numbers.h"

namespace {

constexpr bool is_logic_op(GLenum opcode) { return opcode >= GL_CLEAR && opcode <= GL_SET; }

// The low four bits of an opcode are its truth table. Each is the opcode of the operation that is
// true for just one pair of source and destination bits.
void apply_logic_op(gl_context* ctx, auto at, auto* colors, const GLubyte mask[]) {
  // Widens one truth-table bit to a whole word. GL_XOR has the low bits 0110, so source_only and
  // dest_only become all ones, both and neither zero.
  const auto result_for = [ctx](GLenum pair) {
    return ctx->Color.LogicOp & (pair - GL_CLEAR) ? ~0u : 0u;
  };
  const GLuint both = result_for(GL_AND), source_only = result_for(GL_AND_REVERSE);
  const GLuint dest_only = result_for(GL_AND_INVERTED), neither = result_for(GL_NOR);
  combine_with_destination(ctx, at, colors, mask, [=](GLuint i, GLuint source, GLuint dest) {
    // The source bit picks half of the table and the dest bit picks within it: under GL_XOR,
    // source 1100 and dest 1010 give 0110.
    const GLuint result = merge_bits(source, merge_bits(dest, both, source_only),
                                     merge_bits(dest, dest_only, neither));
    // A run along a row includes masked-off entries, which keep their own value. The mask is read
    // without a null test, so callers must supply one.
    return mask[i] ? result : source;
  });
}

void rgba_logicop(gl_context* ctx, auto at, GLubyte rgba[][4], const GLubyte mask[]) {
  if (!is_logic_op(ctx->Color.LogicOp)) return gl_problem(ctx, "Bad function in rgba_logicop");
  apply_logic_op(ctx, at, rgba, mask);
}

void index_logicop(gl_context* ctx, auto at, GLuint index[], const GLubyte mask[]) {
  if (!is_logic_op(ctx->Color.LogicOp)) return gl_error(ctx, GL_INVALID_ENUM, "gl_logic error");
  apply_logic_op(ctx, at, index, mask);
}

}  // namespace

void gl_LogicOp(gl_context* ctx, GLenum opcode) {
  if (refused_inside_begin_end(ctx, "glLogicOp")) return;
  if (!is_logic_op(opcode)) return gl_error(ctx, GL_INVALID_ENUM, "glLogicOp");
  ctx->Color.LogicOp = opcode;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_logicop_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4],
                          const GLubyte mask[]) {
  rgba_logicop(ctx, row_positions{n, x, y}, rgba, mask);
}

void gl_logicop_ci_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[],
                        const GLubyte mask[]) {
  index_logicop(ctx, row_positions{n, x, y}, index, mask);
}

void gl_logicop_rgba_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                            GLubyte rgba[][4], const GLubyte mask[]) {
  rgba_logicop(ctx, scattered_positions{n, x, y}, rgba, mask);
}

void gl_logicop_ci_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          GLuint index[], const GLubyte mask[]) {
  index_logicop(ctx, scattered_positions{n, x, y}, index, mask);
}
