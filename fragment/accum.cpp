#include "fragment/accum.h"

#include <cmath>
#include <span>

#include "fragment/color_buffer.h"
#include "fragment/color_read.h"
#include "fragment/masking.h"
#include "fragment/plane.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

constexpr int CHANNELS = 4;
constexpr GLdouble ACCUM_ONE = 32767;

// Stored values wrap in 16 bits; they do not saturate.
constexpr GLshort wrapped(GLdouble value) { return static_cast<GLshort>(to_int(value)); }

// Up to this factor, the product with a stored value fits an integer. It can then be converted
// without a test, which lets the loop vectorise.
constexpr GLdouble SAFE_FACTOR = 65535;

// Calls action(at, values) for the spans of the scissored window.
void for_each_span(const gl_context* ctx, auto action) {
  const gl_framebuffer& buffer = *ctx->Buffer;
  for_each_span_in(scissored_window(ctx), [&](GLuint n, GLint x, GLint y) {
    action(row_positions{n, x, y}, &buffer.AccumBuffer[plane_offset(buffer, x, y) * CHANNELS]);
  });
}

void change_values(const gl_context* ctx, auto new_value) {
  GLshort* plane = ctx->Buffer->AccumBuffer.get();
  for_each_scissored_run(ctx, [=](std::ptrdiff_t offset, std::size_t count) {
    with_wide_registers(count, [=] {
      for (GLshort& stored : std::span(plane + offset * CHANNELS, count * CHANNELS)) {
        stored = new_value(stored);
      }
    });
  });
}

void add_bias(const gl_context* ctx, GLfloat value) {
  const GLshort bias = wrapped(value * ACCUM_ONE);
  change_values(ctx, [bias](GLshort stored) { return GLshort(stored + bias); });
}

void multiply(const gl_context* ctx, GLdouble factor) {
  if (std::fabs(factor) <= SAFE_FACTOR) {
    change_values(ctx, [factor](GLshort stored) { return GLshort(GLint(factor * stored)); });
  } else {
    change_values(ctx, [factor](GLshort stored) { return wrapped(factor * stored); });
  }
}

template <bool KeepsStored>
void accumulate(gl_context* ctx, GLfloat value) {
  // The scale is rounded to single precision, which makes white at 1.0 come to 32766.
  const GLdouble scale = static_cast<GLfloat>(value * ACCUM_ONE * (1.0 / 255));
  GLshort scaled[256];
  for (int byte = 0; byte < 256; ++byte) scaled[byte] = wrapped(scale * byte);

  const color_buffer_scope reading(ctx, ctx->Pixel.ReadBuffer);
  for_each_span(ctx, [&](row_positions at, GLshort values[]) {
    GLubyte rgba[MAX_WIDTH][CHANNELS];
    gl_read_rgba_span(ctx, at.n, at.x, at.y, rgba);
    for (GLuint i = 0; i < at.n; ++i, values += CHANNELS) {
      for (int c = 0; c < CHANNELS; ++c) {
        values[c] = GLshort(scaled[rgba[i][c]] + (KeepsStored ? values[c] : 0));
      }
    }
  });
}

// Of the per-fragment operations only the write mask applies. With GL_FRONT_AND_BACK only the front
// buffer is written, and the software alpha planes never are.
void return_colors(gl_context* ctx, GLfloat value) {
  if (ctx->Color.DrawBuffer == GL_NONE) return;
  // A driver that has taken over the logic op would apply it to every row that it is given.
  if (ctx->Color.ColorLogicOpEnabled && ctx->Driver.LogicOp) {
    ctx->Driver.LogicOp(ctx, GL_COPY);
    ctx->NewState |= NEW_RASTEROPS;
  }
  const GLdouble asked = static_cast<GLfloat>(255 * (value / ACCUM_ONE));
  // A larger scale gives the same colours: none but 0 and 255.
  const GLdouble scale = std::isnan(asked) ? 0 : std::clamp(asked, -SAFE_FACTOR, SAFE_FACTOR);
  for_each_span(ctx, [=](row_positions at, const GLshort values[]) {
    GLubyte rgba[MAX_WIDTH][CHANNELS];
    with_wide_registers(at.n, [=, bytes = reinterpret_cast<GLubyte*>(rgba)] {
      for (std::size_t k = 0; k < std::size_t{at.n} * CHANNELS; ++k) {
        bytes[k] = std::clamp(GLint(scale * values[k] + 0.5), 0, 255);
      }
    });
    if (ctx->Color.SWMaskingEnabled) gl_mask_rgba_span(ctx, at.n, at.x, at.y, rgba);
    ctx->Driver.WriteRGBASpan(ctx, at.n, at.x, at.y, rgba, nullptr);
  });
}

}  // namespace

void gl_Accum(gl_context* ctx, GLenum op, GLfloat value) {
  if (refused_inside_begin_end(ctx, "glAccum")) return;
  if (!ctx->Visual->AccumBits || !ctx->Buffer->AccumBuffer) {
    return gl_warning(ctx, "Calling glAccum() without an accumulation buffer");
  }
  if (!ctx->Visual->RGBAMode) return gl_error(ctx, GL_INVALID_OPERATION, "glAccum");
  gl_validate_state(ctx);

  switch (op) {
    case GL_ACCUM: return accumulate<true>(ctx, value);
    case GL_LOAD: return accumulate<false>(ctx, value);
    case GL_ADD: return add_bias(ctx, value);
    case GL_MULT: return multiply(ctx, value);
    case GL_RETURN: return return_colors(ctx, value);
    default: return gl_error(ctx, GL_INVALID_ENUM, "glAccum");
  }
}

void gl_ClearAccum(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  if (refused_inside_begin_end(ctx, "glAccum")) return;
  const GLfloat color[CHANNELS] = {red, green, blue, alpha};
  for (int c = 0; c < CHANNELS; ++c) ctx->Accum.ClearColor[c] = clamp_to(color[c], -1, 1);
}

void gl_alloc_accum_buffer(gl_context* ctx) {
  if (!reallocate_plane(*ctx->Buffer, ctx->Buffer->AccumBuffer, CHANNELS)) {
    gl_error(ctx, GL_OUT_OF_MEMORY, "glAccum");
  }
}

void gl_clear_accum_buffer(gl_context* ctx) {
  gl_framebuffer& buffer = *ctx->Buffer;
  if (!ctx->Visual->AccumBits) return;
  if (!buffer.AccumBuffer && !reallocate_plane(buffer, buffer.AccumBuffer, CHANNELS)) return;
  std::array<GLshort, CHANNELS> pixel;
  for (int c = 0; c < CHANNELS; ++c) pixel[c] = wrapped(ctx->Accum.ClearColor[c] * ACCUM_ONE);
  fill_plane(ctx, buffer.AccumBuffer.get(), pixel);
}
