/*
 * Keeps a front and a back colour buffer in plain vectors and gives a context a table of driver
 * callbacks that read and write them. A callback gets only the context, so it finds its scene
 * through DriverCtx and works on the side that SetBuffer chose last. Tests look at the result
 * through pixel and picture, which index the vectors directly and name the side themselves,
 * whatever side is selected.
 */
#include "tests/support/two_buffer_scene.h"

#include "core/context.h"
#include "fragment/color_buffer.h"

struct TwoBufferScene::Driver {
  static TwoBufferScene& of(gl_context* ctx) {
    return *static_cast<TwoBufferScene*>(ctx->DriverCtx);
  }

  static Rgba& at(gl_context* ctx, GLint x, GLint y) {
    TwoBufferScene& scene = of(ctx);
    // The vector's own range check catches a bad row but not a bad column: with a width of 4,
    // column 4 of row 0 would quietly be column 0 of row 1.
    EXPECT_TRUE(x >= 0 && x < scene.width_) << "column " << x << " is outside the window";
    return (scene.side_ == GL_BACK ? scene.back_ : scene.front_).at(y * scene.width_ + x);
  }

  // A null mask draws all n pixels. The action gets the index within the span, not a window
  // position.
  static void for_drawn(GLuint n, const GLubyte* mask, auto action) {
    for (int i = 0; i < int(n); ++i) {
      if (!mask || mask[i]) action(i);
    }
  }

  static void install(gl_driver_table& d) {
    d.UpdateState = [](gl_context*) {};
    d.ClearColor = [](gl_context* ctx, auto... rgba) { of(ctx).clear_ = {rgba...}; };
    d.SetMonoColor = [](gl_context* ctx, auto... rgba) { of(ctx).mono_ = {rgba...}; };
    d.SetBuffer = [](gl_context* ctx, GLenum side) -> GLboolean {
      EXPECT_TRUE(side == GL_FRONT || side == GL_BACK);
      of(ctx).side_ = side;
      return GL_TRUE;
    };
    d.GetBufferSize = [](gl_context* ctx, GLuint* width, GLuint* height) {
      *width = of(ctx).width_;
      *height = of(ctx).height_;
    };
    d.Clear = [](gl_context* ctx, GLbitfield mask, GLboolean, GLint x, GLint y, GLint w, GLint h) {
      // Here i counts row by row: with w = 4, i = 6 is column x + 2 of row y + 1. Without the
      // colour bit the loop ends at once.
      for (int i = 0; (mask & GL_COLOR_BUFFER_BIT) && i < w * h; ++i) {
        at(ctx, x + i % w, y + i / w) = of(ctx).clear_;
      }
      // The bits that remain name the buffers that were not cleared here.
      return mask & ~GL_COLOR_BUFFER_BIT;
    };
    d.WriteRGBASpan = [](gl_context* ctx, GLuint n, GLint x, GLint y, auto c, auto mask) {
      for_drawn(n, mask, [&](int i) { at(ctx, x + i, y) = load<Rgba>(c[i]); });
    };
    d.WriteRGBSpan = [](gl_context* ctx, GLuint n, GLint x, GLint y, auto c, auto mask) {
      for_drawn(n, mask, [&](int i) { at(ctx, x + i, y) = {c[i][0], c[i][1], c[i][2], 255}; });
    };
    d.WriteMonoColorSpan = [](gl_context* ctx, GLuint n, GLint x, GLint y, auto mask) {
      for_drawn(n, mask, [&](int i) { at(ctx, x + i, y) = of(ctx).mono_; });
    };
    d.WriteRGBAPixels = [](gl_context* ctx, GLuint n, auto x, auto y, auto c, auto mask) {
      for_drawn(n, mask, [&](int i) { at(ctx, x[i], y[i]) = load<Rgba>(c[i]); });
    };
    d.WriteMonoColorPixels = [](gl_context* ctx, GLuint n, auto x, auto y, auto mask) {
      for_drawn(n, mask, [&](int i) { at(ctx, x[i], y[i]) = of(ctx).mono_; });
    };
    d.ReadRGBASpan = [](gl_context* ctx, GLuint n, GLint x, GLint y, auto c) {
      for_drawn(n, nullptr, [&](int i) { store(c[i], at(ctx, x + i, y)); });
    };
    d.ReadRGBAPixels = [](gl_context* ctx, GLuint n, auto x, auto y, auto c, auto mask) {
      for_drawn(n, mask, [&](int i) { store(c[i], at(ctx, x[i], y[i])); });
    };
  }
};

// Members are initialised in the order of their declaration, and this depends on it: back_ takes
// its size from front_, and the context and framebuffer need visual_.
TwoBufferScene::TwoBufferScene(int width, int height, bool software_alpha)
    : width_(width),
      height_(height),
      front_(size_t(width) * height),
      back_(front_),
      visual_(gl_create_visual(true, software_alpha, true, false, 16, 8, 16, 0, 8, 8, 8, 0)),
      context_(gl_create_context(visual_, nullptr, this, true)),
      buffer_(gl_create_framebuffer(visual_)) {
  // The callbacks must be in place before the context becomes current and the calls below reach
  // the driver.
  Driver::install(context_->Driver);
  make_current();
  glViewport(0, 0, width, height);
  glScissor(0, 0, width, height);
  glClear(GL_DEPTH_BUFFER_BIT);
}

TwoBufferScene::~TwoBufferScene() {
  gl_destroy_context(context_);
  gl_destroy_framebuffer(buffer_);
  // The visual goes last, since the context and the framebuffer were both made from it.
  gl_destroy_visual(visual_);
}

void TwoBufferScene::make_current() { gl_make_current(context_, buffer_); }

Rgba TwoBufferScene::pixel(GLenum side, int x, int y) const {
  Rgba color = (side == GL_BACK ? back_ : front_).at(y * width_ + x);
  // Where the side has no plane, the pointer is null and the alpha in the colour buffer stands.
  if (const GLubyte* alpha = alpha_plane(*buffer_, side)) color.a = alpha[y * width_ + x];
  return color;
}

Picture TwoBufferScene::picture(GLenum side, const Legend& legend) const {
  return picture_of(
      width_, height_, [&](int x, int y) { return pixel(side, x, y); }, legend);
}
