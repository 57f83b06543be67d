// Which colour buffer the driver writes and reads. Outside a read it is the draw buffer.
#pragma once

#include "velk/context.h"

// GL_FRONT or GL_BACK for a name that glDrawBuffer or glReadBuffer accepted.
constexpr GLenum color_buffer_side(GLenum name) {
  return name == GL_BACK || name == GL_BACK_LEFT ? GL_BACK : GL_FRONT;
}

inline GLubyte* alpha_plane(const gl_framebuffer& buffer, GLenum side) {
  return (side == GL_BACK ? buffer.BackAlphaBuffer : buffer.FrontAlphaBuffer).get();
}

// Points the driver and the software alpha plane at a buffer; false when there is no such buffer.
// A driver may validate the state from here, so derived state must be read again afterwards.
inline bool gl_select_color_buffer(gl_context* ctx, GLenum name) {
  const GLenum side = color_buffer_side(name);
  if (!ctx->Driver.SetBuffer(ctx, side)) return false;
  ctx->Buffer->AlphaBuffer = alpha_plane(*ctx->Buffer, side);
  return true;
}

// Selects another buffer for its lifetime: the read buffer, or the back buffer for the second pass
// of front-and-back drawing. Costs nothing when that is the draw buffer already.
class color_buffer_scope {
 public:
  color_buffer_scope(gl_context* ctx, GLenum name)
      : ctx_(ctx), differs_(color_buffer_side(name) != color_buffer_side(ctx->Color.DrawBuffer)) {
    if (differs_) exists_ = gl_select_color_buffer(ctx_, name);
  }
  ~color_buffer_scope() {
    if (differs_) gl_select_color_buffer(ctx_, ctx_->Color.DrawBuffer);
  }
  color_buffer_scope(const color_buffer_scope&) = delete;
  color_buffer_scope& operator=(const color_buffer_scope&) = delete;

  // False when the driver has no such buffer; the draw buffer is then still selected.
  bool exists() const { return exists_; }

 private:
  gl_context* ctx_;
  bool differs_;
  bool exists_ = true;
};
