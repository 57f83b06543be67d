/*
 * Stores and fetches alpha in planes kept in memory, one for the front buffer and one for the
 * back. Writing and reading both go through one visitor, which turns a row or a set of scattered
 * positions into runs of plane offsets; the public functions for them only choose the kind of
 * positions and the source of alpha. They work on AlphaBuffer, which points at the plane of the
 * selected draw buffer, while clearing looks up the planes itself.
 */
#include "fragment/alpha_buffer.h"

#include "fragment/color_buffer.h"
#include "fragment/plane.h"
#include "velk/color.h"
#include "velk/numbers.h"

namespace {

// Calls visit(i, stored alpha) for every fragment that may be addressed.
void visit_alphas(const gl_context* ctx, auto at, const GLubyte mask[], auto visit) {
  GLubyte* plane = ctx->Buffer->AlphaBuffer;
  if (!plane) return;
  for_each_plane_run(*ctx->Buffer, at, mask,
                     [=](GLuint first, GLuint count, std::ptrdiff_t offset) {
                       // i counts within the run: first + i is the fragment's index in the
                       // caller's arrays, offset + i its place in the plane.
                       for (std::size_t i = 0; i < count; ++i) visit(first + i, plane[offset + i]);
                     });
}

void write_alphas(const gl_context* ctx, auto at, const GLubyte mask[], auto alpha_of) {
  if (mask) {
    visit_alphas(ctx, at, mask, [=](std::size_t i, GLubyte& stored) {
      // A masked-off fragment may be visited too, and gets its stored value written back, which
      // needs no branch around the store.
      stored = merge_bits<GLubyte>(mask[i] ? 0xFF : 0, alpha_of(i), stored);
    });
  } else {
    visit_alphas(ctx, at, mask, [=](std::size_t i, GLubyte& stored) { stored = alpha_of(i); });
  }
}

void read_alphas(const gl_context* ctx, auto at, const GLubyte mask[], GLubyte rgba[][4]) {
  // Whole words, because stores to every fourth byte do not vectorise.

  visit_alphas(ctx, at, mask, [=](std::size_t i, GLuint stored) {
    // stored comes widened to GLuint, so the shift has room for the alpha byte; the other three
    // bytes are kept.
    store(rgba[i], merge_bits(0xFFu << ALPHA_SHIFT, stored << ALPHA_SHIFT, load<GLuint>(rgba[i])));
  });
}

}  // namespace

void gl_alloc_alpha_buffers(gl_context* ctx) {
  gl_framebuffer& buffer = *ctx->Buffer;
  if (ctx->Visual->SWFrontAlpha && !reallocate_plane(buffer, buffer.FrontAlphaBuffer)) {
    gl_error(ctx, GL_OUT_OF_MEMORY, "Couldn't allocate front alpha buffer");
  }
  if (ctx->Visual->SWBackAlpha && !reallocate_plane(buffer, buffer.BackAlphaBuffer)) {
    gl_error(ctx, GL_OUT_OF_MEMORY, "Couldn't allocate back alpha buffer");
  }
  // Reallocation can replace the planes, so the pointer has to be looked up again.
  buffer.AlphaBuffer = alpha_plane(buffer, color_buffer_side(ctx->Color.DrawBuffer));
}

void gl_clear_alpha_buffers(gl_context* ctx) {
  const GLenum name = ctx->Color.DrawBuffer;
  if (name == GL_NONE) return;
  for (const GLenum side : {GL_FRONT, GL_BACK}) {
    GLubyte* plane = alpha_plane(*ctx->Buffer, side);
    // With GL_BACK selected only the back plane is filled; GL_FRONT_AND_BACK fills both, and a
    // missing plane is skipped.
    if (plane && (name == GL_FRONT_AND_BACK || color_buffer_side(name) == side)) {
      fill_plane(ctx, plane, truncate_color(ctx->Color.ClearColor[3]));
    }
  }
}

void gl_write_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgba[][4],
                         const GLubyte mask[]) {
  write_alphas(ctx, row_positions{n, x, y}, mask, [=](std::size_t i) { return rgba[i][3]; });
}

void gl_write_mono_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte alpha,
                              const GLubyte mask[]) {
  write_alphas(ctx, row_positions{n, x, y}, mask, [=](std::size_t) { return alpha; });
}

void gl_write_alpha_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                           const GLubyte rgba[][4], const GLubyte mask[]) {
  write_alphas(ctx, scattered_positions{n, x, y}, mask, [=](std::size_t i) { return rgba[i][3]; });
}

void gl_write_mono_alpha_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                                GLubyte alpha, const GLubyte mask[]) {
  write_alphas(ctx, scattered_positions{n, x, y}, mask, [=](std::size_t) { return alpha; });
}

void gl_read_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]) {
  read_alphas(ctx, row_positions{n, x, y}, nullptr, rgba);
}

void gl_read_alpha_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          GLubyte rgba[][4], const GLubyte mask[]) {
  read_alphas(ctx, scattered_positions{n, x, y}, mask, rgba);
}
