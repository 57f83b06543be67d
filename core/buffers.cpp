/*
 * Chooses the colour buffer that drawing and reading use, and keeps a framebuffer's depth,
 * stencil, accumulation and alpha planes in step with the size of its drawable. A choice of buffer
 * is checked by selecting it, then recorded in the context. A change of size frees the planes and
 * allocates those that the calling context's visual asks for, so ctx->Buffer must be bound by
 * then.
 */
#include "core/buffers.h"

#include "fragment/accum.h"
#include "fragment/alpha_buffer.h"
#include "fragment/color_buffer.h"
#include "fragment/stencil.h"
#include "velk/numbers.h"
#include "velk/upcalls.h"

namespace {

// The error for a name that is not that of one single buffer.
GLenum buffer_name_error(GLenum name) {
  switch (name) {
    case GL_FRONT:
    case GL_FRONT_LEFT:
    case GL_BACK:
    case GL_BACK_LEFT: return GL_NO_ERROR;
    case GL_FRONT_RIGHT:
    case GL_BACK_RIGHT:
    case GL_LEFT:
    case GL_RIGHT:
    case GL_AUX0:
    case GL_AUX1:
    case GL_AUX2:
    case GL_AUX3: return GL_INVALID_OPERATION;
    default: return GL_INVALID_ENUM;
  }
}

// Selecting a buffer is the only way to ask the driver whether it has it.
bool select_or_refuse(gl_context* ctx, GLenum name, const char* where) {
  GLenum error = buffer_name_error(name);
  if (!error && !gl_select_color_buffer(ctx, name)) error = GL_INVALID_OPERATION;
  if (error) gl_error(ctx, error, where);
  return !error;
}

}  // namespace

void gl_DrawBuffer(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glDrawBuffer")) return;
  // Some buffer is selected at all times, under GL_NONE the front one.
  const GLenum first = mode == GL_NONE || mode == GL_FRONT_AND_BACK ? GL_FRONT : mode;
  if (!select_or_refuse(ctx, first, "glDrawBuffer")) return;
  // The caller's name is stored, not the buffer selected for it: after GL_FRONT_AND_BACK the front
  // is selected, but the state still says both.
  ctx->Color.DrawBuffer = mode;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_ReadBuffer(gl_context* ctx, GLenum mode) {
  if (refused_inside_begin_end(ctx, "glReadBuffer")) return;
  if (!select_or_refuse(ctx, mode, "glReadBuffer")) return;
  // The check above has left the read buffer selected, so the draw buffer is put back before
  // anything is drawn.
  gl_select_color_buffer(ctx, ctx->Color.DrawBuffer);
  ctx->Pixel.ReadBuffer = mode;
  ctx->NewState |= NEW_RASTEROPS;
}

void gl_alloc_missing_planes(gl_context* ctx) {
  const gl_visual& visual = *ctx->Visual;
  const gl_framebuffer& buffer = *ctx->Buffer;
  if (visual.DepthBits > 0 && !buffer.DepthBuffer) ctx->Driver.AllocDepthBuffer(ctx);
  if (visual.StencilBits > 0 && !buffer.StencilBuffer) gl_alloc_stencil_buffer(ctx);
  if (visual.AccumBits > 0 && !buffer.AccumBuffer) gl_alloc_accum_buffer(ctx);
  // One call serves both sides, so either missing plane is enough to make it.
  if ((visual.SWFrontAlpha && !buffer.FrontAlphaBuffer) ||
      (visual.SWBackAlpha && !buffer.BackAlphaBuffer)) {
    gl_alloc_alpha_buffers(ctx);
  }
}

void gl_follow_buffer_size(gl_context* ctx) {
  GLuint width = 0, height = 0;
  ctx->Driver.GetBufferSize(ctx, &width, &height);
  ctx->NewState = NEW_ALL;

  gl_framebuffer& buffer = *ctx->Buffer;
  if (width == GLuint(buffer.Width) && height == GLuint(buffer.Height)) return;
  buffer.Width = saturate_to_int(width);
  buffer.Height = saturate_to_int(height);

  // Planes that only another context uses would be left at the old size.
  buffer.DepthBuffer.reset();
  buffer.StencilBuffer.reset();
  buffer.AccumBuffer.reset();
  buffer.FrontAlphaBuffer.reset();
  buffer.BackAlphaBuffer.reset();
  // Cleared with the planes, so that no pointer to a freed one is left behind.
  buffer.AlphaBuffer = nullptr;
  // Needs the new Width and Height in place. Planes that this visual lacks stay null until a
  // context that wants them calls the same function.
  gl_alloc_missing_planes(ctx);
}

void gl_ResizeBuffersVELK(gl_context* ctx) {
  if (!refused_inside_begin_end(ctx, "glResizeBuffersVELK")) gl_follow_buffer_size(ctx);
}

bool gl_describe_depth_buffer(const gl_framebuffer* buffer, GLint* width, GLint* height,
                              GLint* bytes_per_value, void** values) {
  // A null framebuffer and one without depths both become null here, and the answers below follow
  // from that.
  GLushort* depths = buffer ? buffer->DepthBuffer.get() : nullptr;
  *width = depths ? buffer->Width : 0;
  *height = depths ? buffer->Height : 0;
  *bytes_per_value = depths ? sizeof *depths : 0;
  *values = depths;
  return depths != nullptr;
}
