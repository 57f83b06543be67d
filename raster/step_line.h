// The one Bresenham stepper behind every aliased line, in the core and in the drivers.
//
// The ends are truncated to pixels. The first is drawn and the last is not, so the segments of a
// strip meet without overlap. A driver that stores pixels itself needs only draw_direct_line:
//
//   draw_direct_line<line_depth::test_and_write>(ctx, va, vb,
//       [&](GLint x, GLint y) { *address_of(x, y) = pixel; });
#pragma once

#include <algorithm>
#include <cstdlib>

#include "raster/ramps.h"
#include "velk/context.h"

class line_stepper {
 public:
  // No steps.
  line_stepper() = default;

  line_stepper(GLint x0, GLint y0, GLint x1, GLint y1) : x_(x0), y_(y0) {
    const GLint dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const GLint toward_x = x1 < x0 ? -1 : 1, toward_y = y1 < y0 ? -1 : 1;
    if (dx > dy) {
      major_x_ = toward_x;
      minor_y_ = toward_y;
    } else {
      major_y_ = toward_y;
      minor_x_ = toward_x;
    }
    steps_ = std::max(dx, dy);
    error_straight_ = 2 * std::min(dx, dy);
    error_ = error_straight_ - steps_;
    error_diagonal_ = error_ - steps_;
  }

  GLint x() const { return x_; }
  GLint y() const { return y_; }
  GLint steps() const { return steps_; }
  bool x_major() const { return major_x_ != 0; }  // a diagonal goes along y

  void advance() {
    x_ += major_x_;
    y_ += major_y_;
    if (error_ < 0) {
      error_ += error_straight_;
    } else {
      error_ += error_diagonal_;
      x_ += minor_x_;
      y_ += minor_y_;
    }
  }

 private:
  GLint x_ = 0, y_ = 0, steps_ = 0;
  GLint major_x_ = 0, major_y_ = 0, minor_x_ = 0, minor_y_ = 0;
  GLint error_ = 0, error_straight_ = 0, error_diagonal_ = 0;
};

// Between two slots of the vertex buffer. No steps when an end does not fit fixed point.
inline line_stepper line_between(const vertex_buffer& vertices, GLuint va, GLuint vb) {
  const float4 a = window_position(vertices, va), b = window_position(vertices, vb);
  if (!fit_fixed_point(a, b)) return {};
  const int4 from = truncated(a), to = truncated(b);
  return {from[0], from[1], to[0], to[1]};
}

// For a line that has steps. Lines take no polygon offset.
inline depth_ramp line_depths(const vertex_buffer& vertices, GLuint va, GLuint vb, GLint steps) {
  const GLfixed start = float_to_fixed(vertices.WinCoord[va][2]);
  return {start, (float_to_fixed(vertices.WinCoord[vb][2]) - start) / steps};
}

// The part of a line that lies inside the framebuffer: `pixels` of its steps, after `skipped`.
struct direct_line {
  line_stepper at;
  GLint skipped, pixels;
};

// An end on the right or top edge of the framebuffer moves in by one pixel first.
direct_line direct_line_between(const gl_context* ctx, GLuint va, GLuint vb);

enum class line_depth { none, test, test_and_write };  // the test is GL_LESS

// Calls plot(x, y) for each pixel that is inside the framebuffer and passes the depth test.
template <line_depth Depth, class Plot>
[[gnu::always_inline]] inline void draw_direct_line(const gl_context* ctx, GLuint va, GLuint vb,
                                                    Plot plot) {
  const direct_line line = direct_line_between(ctx, va, vb);
  if (line.pixels == 0) return;
  line_stepper at = line.at;

  if constexpr (Depth == line_depth::none) {
    for (GLint i = 0; i < line.pixels; ++i, at.advance()) plot(at.x(), at.y());
  } else {
    GLushort* const depths = ctx->Buffer->DepthBuffer.get();
    const std::ptrdiff_t width = ctx->Buffer->Width;
    const depth_ramp z = line_depths(*ctx->VB, va, vb, at.steps()).from(line.skipped);
    for_each_depth(z, line.pixels, [&](GLint, GLushort depth) {
      GLushort& stored = depths[at.y() * width + at.x()];
      if (depth < stored) {
        if constexpr (Depth == line_depth::test_and_write) stored = depth;
        plot(at.x(), at.y());
      }
      at.advance();
    });
  }
}
