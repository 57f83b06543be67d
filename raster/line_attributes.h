// What changes from step to step along the core's lines: colour, index, texture and stipple.
#pragma once

#include "raster/fragments.h"
#include "raster/step_line.h"

// The steps round toward zero, so that no value passes that of the line's second vertex. The
// dividends have 20 bits, few enough for a float quotient to truncate as an integer one does.
inline color_ramp line_colors(const vertex_buffer& vertices, GLuint va, GLuint vb, GLint steps) {
  const int4 start = widen_bytes(vertices.Color[va]) << FIXED_SHIFT;
  const int4 end = widen_bytes(vertices.Color[vb]) << FIXED_SHIFT;
  return {start, truncated(to_float(end - start) / GLfloat(steps))};
}

template <int FractionBits>
class line_indexes {
 public:
  line_indexes() = default;
  line_indexes(const vertex_buffer& vertices, GLuint va, GLuint vb, GLint steps)
      : value_(GLint(vertices.Index[va] << FractionBits)),
        step_(wrapping_sub(GLint(vertices.Index[vb] << FractionBits), value_) / steps) {}

  GLuint index() const { return GLuint(value_ >> FractionBits); }
  void advance() { value_ = wrapping_add(value_, step_); }

 private:
  GLint value_ = 0, step_ = 0;
};

inline projective_ramp line_coords(const vertex_buffer& vertices, GLuint va, GLuint vb,
                                   GLint steps) {
  const float4 start = projective_coords(vertices, 0, va);
  return {start, (projective_coords(vertices, 0, vb) - start) * (1 / GLfloat(steps))};
}

// Whether the stipple lets the next step be drawn. Counts the step.
inline bool passes_stipple(gl_context* ctx) {
  constexpr GLuint PATTERN_BITS = 16;
  if (!ctx->Line.StippleFlag) return true;
  const GLuint bit = ctx->StippleCounter++ / GLuint(ctx->Line.StippleFactor) % PATTERN_BITS;
  return ctx->Line.StipplePattern >> bit & 1;
}

// The fragment of each step of a line from va to vb, with the colours of two vertices of choice.
template <paint Paint, bool Textured, int IndexBits>
class line_fragments {
 public:
  line_fragments(const vertex_buffer& vertices, GLuint va, GLuint vb, GLuint color_a,
                 GLuint color_b, GLint steps) {
    if constexpr (Paint == paint::color) colors_ = line_colors(vertices, color_a, color_b, steps);
    if constexpr (Paint == paint::index) indexes_ = {vertices, color_a, color_b, steps};
    if constexpr (Textured) coords_ = line_coords(vertices, va, vb, steps);
  }

  fragment at_depth(GLushort z) const {
    fragment f{z, first_color(colors_), indexes_.index()};
    if constexpr (Textured) f.coords = coords_.start * (1 / coords_.start[3]);
    return f;
  }

  void advance() {
    colors_.advance();
    indexes_.advance();
    if constexpr (Textured) coords_.advance();
  }

 private:
  color_ramp colors_{};
  line_indexes<IndexBits> indexes_;
  projective_ramp coords_{};
};
