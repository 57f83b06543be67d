/*
 * Stores the scissor box, and masks off scattered fragments that fall outside it or the window.
 */
#include "fragment/scissor.h"

void gl_Scissor(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height) {
  if (width < 0 || height < 0) return gl_error(ctx, GL_INVALID_VALUE, "glScissor");
  if (refused_inside_begin_end(ctx, "glBegin")) return;

  gl_scissor_attrib& box = ctx->Scissor;
  // A change makes all state be validated again, so repeating the current box stops here.
  if (x == box.X && y == box.Y && width == box.Width && height == box.Height) return;
  box = {box.Enabled, x, y, width, height};
  ctx->NewState = NEW_ALL;
}

GLuint gl_scissor_pixels(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                         GLubyte mask[]) {
  const pixel_box box = scissored_window(ctx);
  for (GLuint i = 0; i < n; ++i) {
    mask[i] &= (x[i] >= box.Xmin) & (x[i] <= box.Xmax) & (y[i] >= box.Ymin) & (y[i] <= box.Ymax);
  }
  return 1;
}
