// A double-buffered RGBA drawable in memory, for what the off-screen driver cannot show. Its driver
// fills the required colour slots and nothing else.
#pragma once

#include "tests/support/scene.h"
#include "velk/context.h"

class TwoBufferScene {
 public:
  // Starts current and cleared, with depth, stencil and accumulation buffers.
  TwoBufferScene(int width, int height, bool software_alpha = false);
  ~TwoBufferScene();
  TwoBufferScene(const TwoBufferScene&) = delete;
  TwoBufferScene& operator=(const TwoBufferScene&) = delete;

  void make_current();

  // A test may put optional hooks into its driver table; validation leaves them alone.
  gl_context* context() const { return context_; }
  GLenum selected_side() const { return side_; }

  // With software alpha, the alpha is that of the side's plane.
  Rgba pixel(GLenum side, int x, int y) const;
  Picture picture(GLenum side, const Legend& legend = kColors) const;

 private:
  struct Driver;

  int width_, height_;
  std::vector<Rgba> front_, back_;
  GLenum side_ = GL_FRONT;
  Rgba mono_, clear_;
  gl_visual* visual_;
  gl_context* context_;
  gl_framebuffer* buffer_;
};
