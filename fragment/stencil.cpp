/*
 * Tests rows or scattered groups of fragments against the 8-bit stencil plane of the current
 * framebuffer, and updates that plane with the operations held in ctx->Stencil. Both shapes share
 * the same templates: a positions object says where the fragments lie, and for_each_plane_run
 * turns it into runs that index mask and plane together. Comparison and operation are picked
 * outside the inner loops and handed in as lambdas. The stencil test comes first and narrows the
 * mask, and the depth-stencil step then takes that same mask. The rest sets the state and
 * allocates, clears, reads and writes the plane.
 */
#include "fragment/stencil.h"

#include <span>

#include "fragment/comparison.h"
#include "fragment/plane.h"
#include "velk/numbers.h"

namespace {

constexpr GLubyte STENCIL_MAX = 0xFF;

// Calls action(new_value), where new_value(stored) has a type of its own for each operation. False
// when oper names none.
bool with_stencil_op(GLenum oper, GLubyte reference, auto action) {
  // Arithmetic here promotes to int, and update_stencils narrows the result to a byte: GL_INVERT
  // of 0x0F ends as 0xF0. GL_INCR and GL_DECR stop at the ends, so 255 stays 255 and 0 stays 0.
  // GL_KEEP succeeds without calling action, so the plane is not visited.
  switch (oper) {
    case GL_KEEP: break;
    case GL_ZERO: action([](GLubyte) { return 0; }); break;
    case GL_REPLACE: action([=](GLubyte) { return reference; }); break;
    case GL_INCR: action([](GLubyte s) { return s + (s < STENCIL_MAX); }); break;
    case GL_DECR: action([](GLubyte s) { return s - (s > 0); }); break;
    case GL_INVERT: action([](GLubyte s) { return ~s; }); break;
    default: return false;
  }
  return true;
}

// Runs the same switch with an action that does nothing, so the enums accepted here are exactly
// those that can be applied.
bool is_stencil_op(GLenum oper) {
  return with_stencil_op(oper, 0, [](auto) {});
}

// The fragment mask and the write mask merge into one byte, so a partial write mask costs nothing.
void update_stencils(GLuint n, const GLubyte mask[], GLubyte write_mask, GLubyte* __restrict stored,
                     auto new_value) {
  // A masked-off fragment gets bits of 0 and has its old value written back, which needs no branch
  // around the store. With a write mask of 0x0F, a stored 0xA5 and a new 0x3C give 0xAC.
  for (GLuint i = 0; i < n; ++i) {
    const GLubyte bits = mask[i] ? write_mask : 0;
    stored[i] = merge_bits<GLubyte>(bits, new_value(stored[i]), stored[i]);
  }
}

// The reference is the left operand, as glStencilFunc defines it: GL_LESS with reference 2 passes
// where 5 is stored. The AND can clear an entry but cannot bring back one that was already 0.
void test_stencils(GLuint n, GLubyte reference, GLubyte value_mask, const GLubyte stored[],
                   GLubyte* __restrict mask, auto passes) {
  const GLubyte compared = reference & value_mask;
  for (GLuint i = 0; i < n; ++i) mask[i] &= passes(compared, GLubyte(stored[i] & value_mask));
}

// Does nothing without a stencil plane. An unknown operation leaves the plane unchanged and is
// reported with the text in `problem`.
void apply_stencil_op(gl_context* ctx, auto at, GLenum oper, const GLubyte mask[],
                      const char* problem) {
  GLubyte* plane = ctx->Buffer->StencilBuffer.get();
  if (!plane) return;
  const bool known = with_stencil_op(oper, ctx->Stencil.Ref, [&](auto new_value) {
    // `first` counts from the start of the mask, `offset` from the start of the plane.
    for_each_plane_run(
        *ctx->Buffer, at, mask, [&](GLuint first, GLuint count, std::ptrdiff_t offset) {
          update_stencils(count, mask + first, ctx->Stencil.WriteMask, plane + offset, new_value);
        });
  });
  if (!known) gl_problem(ctx, problem);
}

// Fixes the position type, so that the function can be passed as the Apply template argument.
void apply_stencil_op_to_span(gl_context* ctx, row_positions at, GLenum oper,
                              const GLubyte mask[]) {
  apply_stencil_op(ctx, at, oper, mask, "Bad stencilop in apply_stencil_op_to_span");
}

void apply_stencil_op_to_pixels(gl_context* ctx, scattered_positions at, GLenum oper,
                                const GLubyte mask[]) {
  apply_stencil_op(ctx, at, oper, mask, "Bad stencilop in apply_stencil_op_to_pixels");
}

// Runs a test that narrows the mask, and gives `oper` to the fragments that it removes.
template <auto Apply, class Positions>
void test_and_apply(gl_context* ctx, Positions at, GLubyte mask[], GLenum oper, auto test) {
  // GL_KEEP changes no stencil value, so there is no need to find out which fragments failed.
  if (oper == GL_KEEP) return test();
  // at.n must not exceed CAPACITY.
  GLubyte failed[Positions::CAPACITY];
  std::copy_n(mask, at.n, failed);
  test();
  // Old mask XOR new mask marks what the test removed: 1 and 0 give 1, while 1 and 1 or 0 and 0
  // give 0. This relies on the test leaving the entries of passing fragments unchanged, so entries
  // should be 0 or 1.
  for (GLuint i = 0; i < at.n; ++i) failed[i] ^= mask[i];
  Apply(ctx, at, oper, failed);
}

// An unknown function is reported and gives false with the mask unchanged. GL_NEVER also gives
// false, but after the test has run, so its fragments still get the fail operation. True does not
// promise survivors, as the mask may have become all zero.
template <auto Apply>
bool stencil_test(gl_context* ctx, auto at, GLubyte mask[], const char* problem) {
  const gl_stencil_attrib& stencil = ctx->Stencil;
  const GLubyte* plane = ctx->Buffer->StencilBuffer.get();
  if (!plane) return true;
  if (!is_comparison(stencil.Function)) {
    gl_problem(ctx, problem);
    return false;
  }
  test_and_apply<Apply>(ctx, at, mask, stencil.FailFunc, [&] {
    with_comparison(stencil.Function, [&](auto passes) {
      for_each_plane_run(*ctx->Buffer, at, mask,
                         [&](GLuint first, GLuint count, std::ptrdiff_t offset) {
                           test_stencils(count, stencil.Ref, stencil.ValueMask, plane + offset,
                                         mask + first, passes);
                         });
    });
  });
  return stencil.Function != GL_NEVER;
}

// When the depth test is off or the driver has none, the remaining fragments count as depth
// passes. Otherwise the depth-fail operation runs first and the narrowed mask goes to the
// depth-pass operation, so no entry gets both.
template <auto Apply>
void depth_stencil_test(gl_context* ctx, auto at, const GLushort z[], GLubyte mask[],
                        auto depth_test) {
  if (ctx->Depth.Test && depth_test) {
    test_and_apply<Apply>(ctx, at, mask, ctx->Stencil.ZFailFunc,
                          [&] { depth_test(ctx, at.n, at.x, at.y, z, mask); });
  }
  Apply(ctx, at, ctx->Stencil.ZPassFunc, mask);
}

}  // namespace

void gl_ClearStencil(gl_context* ctx, GLint s) {
  if (refused_inside_begin_end(ctx, "glClearStencil")) return;
  // The cast keeps the low eight bits, so 0x1FF becomes 0xFF.
  ctx->Stencil.Clear = static_cast<GLubyte>(s);
}

void gl_StencilFunc(gl_context* ctx, GLenum func, GLint ref, GLuint mask) {
  if (refused_inside_begin_end(ctx, "glStencilFunc")) return;
  if (!is_comparison(func)) return gl_error(ctx, GL_INVALID_ENUM, "glStencilFunc");
  ctx->Stencil.Function = func;
  // The reference is clamped and not cut to eight bits: 300 becomes 255 and -5 becomes 0. The mask
  // below just loses its high bits.
  ctx->Stencil.Ref = static_cast<GLubyte>(clamp_to(ref, 0, STENCIL_MAX));
  ctx->Stencil.ValueMask = static_cast<GLubyte>(mask);
}

void gl_StencilMask(gl_context* ctx, GLuint mask) {
  if (refused_inside_begin_end(ctx, "glStencilMask")) return;
  ctx->Stencil.WriteMask = static_cast<GLubyte>(mask);
}

void gl_StencilOp(gl_context* ctx, GLenum fail, GLenum zfail, GLenum zpass) {
  if (refused_inside_begin_end(ctx, "glStencilOp")) return;
  // The three are checked before any is stored, so a bad enum leaves the previous operations in
  // place.
  if (!is_stencil_op(fail) || !is_stencil_op(zfail) || !is_stencil_op(zpass)) {
    return gl_error(ctx, GL_INVALID_ENUM, "glStencilOp");
  }
  ctx->Stencil.FailFunc = fail;
  ctx->Stencil.ZFailFunc = zfail;
  ctx->Stencil.ZPassFunc = zpass;
}

// On failure the stencil test is also switched off, besides recording the error.
void gl_alloc_stencil_buffer(gl_context* ctx) {
  if (reallocate_plane(*ctx->Buffer, ctx->Buffer->StencilBuffer)) return;
  ctx->Stencil.Enabled = false;
  gl_error(ctx, GL_OUT_OF_MEMORY, "gl_alloc_stencil_buffer");
}

void gl_clear_stencil_buffer(gl_context* ctx) {
  GLubyte* plane = ctx->Buffer->StencilBuffer.get();
  if (!ctx->Visual->StencilBits || !plane) return;
  const GLubyte value = ctx->Stencil.Clear, bits = ctx->Stencil.WriteMask;
  // With a full write mask no stored bit has to survive, so a plain fill will do.
  if (bits == STENCIL_MAX) return fill_plane(ctx, plane, value);
  for_each_scissored_run(ctx, [=](std::ptrdiff_t offset, std::size_t count) {
    for (GLubyte& stored : std::span(plane + offset, count)) {
      stored = merge_bits(bits, value, stored);
    }
  });
}

void gl_read_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte stencil[]) {
  const gl_framebuffer& buffer = *ctx->Buffer;
  // Without a stencil buffer the output array is left as it was.
  if (!buffer.StencilBuffer) return;
  read_plane_row(buffer, buffer.StencilBuffer.get(), n, x, y, stencil, std::identity{});
}

void gl_write_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte stencil[]) {
  const gl_framebuffer& buffer = *ctx->Buffer;
  if (!buffer.StencilBuffer) return;
  // skip counts the entries cut off at the start, which keeps source and plane aligned: x = -3 and
  // n = 10 in a wide window give skip 3 and seven entries from column 0.
  const auto [skip, at] = window_clip_span(buffer, n, x, y);
  std::copy_n(stencil + skip, at.n, buffer.StencilBuffer.get() + plane_offset(buffer, at.x, at.y));
}

bool gl_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte mask[]) {
  return stencil_test<apply_stencil_op_to_span>(ctx, row_positions{n, x, y}, mask,
                                                "Bad stencil func in gl_stencil_span");
}

bool gl_stencil_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                       GLubyte mask[]) {
  return stencil_test<apply_stencil_op_to_pixels>(ctx, scattered_positions{n, x, y}, mask,
                                                  "Bad stencil func in gl_stencil_pixels");
}

void gl_depth_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                           GLubyte mask[]) {
  depth_stencil_test<apply_stencil_op_to_span>(ctx, row_positions{n, x, y}, z, mask,
                                               ctx->Driver.DepthTestSpan);
}

void gl_depth_stencil_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                             const GLushort z[], GLubyte mask[]) {
  depth_stencil_test<apply_stencil_op_to_pixels>(ctx, scattered_positions{n, x, y}, z, mask,
                                                 ctx->Driver.DepthTestPixels);
}
