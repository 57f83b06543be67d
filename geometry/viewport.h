// The mapping from clip coordinates to the window.
#pragma once

#include "velk/context.h"
#include "velk/float4.h"

void gl_Viewport(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height);
void gl_DepthRange(gl_context* ctx, GLdouble z_near, GLdouble z_far);

// Whether no primitive drawn through the viewport can touch the framebuffer. The window
// coordinates of such a viewport may be too large for the rasterizers' fixed point.
bool viewport_is_out_of_reach(const gl_context* ctx);

// Its results lie within the viewport and the depth range whatever it is given: the rasterizers
// trust them, and neither a clipped vertex nor a tiny w is exact enough for that by itself.
class window_mapping {
 public:
  explicit window_mapping(const gl_viewport_attrib& viewport)
      : scale_{viewport.Sx, viewport.Sy, viewport.Sz, 0},
        centre_{viewport.Tx, viewport.Ty, viewport.Tz, 0},
        low_(centre_ - magnitude(scale_)),
        high_(centre_ + magnitude(scale_)) {}

  // For a vertex whose w is known to be 1.
  float4 without_division(float4 clip) const { return limited(centre_ + scale_ * clip); }

  float4 of_vertex(float4 clip) const {
    const float4 w = splat<3>(clip);
    return limited(keep_where(w != 0, centre_ + scale_ * (clip * (1 / w))));
  }

  // The same mapping in the order of rounding that clipped primitives have.
  float4 of_clipped_vertex(float4 clip) const {
    const float4 w = splat<3>(clip);
    return limited(keep_where(w != 0, scale_ * clip / w + centre_));
  }

 private:
  float4 limited(float4 window) const { return at_most(at_least(window, low_), high_); }

  float4 scale_, centre_, low_, high_;
};
