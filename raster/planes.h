// The attributes that scan_triangle interpolates. Each is a plane over the window, with
//   start_edge(edge)      finds its value at the first pixel of a left edge;
//   next_row(long_step)   follows that edge up by one row;
//   row(length, skipped)  gives the row function its ramp, for a row of `length` pixels whose first
//                         `skipped` lie left of the window.
#pragma once

#include "raster/ramps.h"
#include "raster/triangle_setup.h"

// The change of an attribute per column and per row. T is GLfloat or float4.
template <class T>
struct gradient {
  T dx, dy;

  // From its changes along the long and the lower edge.
  gradient(const triangle& t, T d_long, T d_lower)
      : dx(t.inverse_area *
           (d_long * t.edges.DeltaY[LOWER_EDGE] - t.edges.DeltaY[LONG_EDGE] * d_lower)),
        dy(t.inverse_area *
           (d_lower * t.edges.DeltaX[LONG_EDGE] - d_long * t.edges.DeltaX[LOWER_EDGE])) {}

  // Scaled for fixed point, but not yet truncated.
  T fixed_start(T at_vertex, const edge_start& edge) const {
    return at_vertex * GLfloat(FIXED_ONE) + dx * edge.to_x + dy * edge.to_y;
  }
  T short_step(const edge_start& edge) const { return dy + edge.short_pixels * dx; }
};

// Window depth plus the polygon offset. Rows get a depth_ramp.
class depth_plane {
 public:
  explicit depth_plane(const triangle& t)
      : at_lowest_(z(t, t.lowest()) + t.ctx->PolygonZoffset),
        at_middle_(z(t, t.middle()) + t.ctx->PolygonZoffset),
        slope_(t, z(t, t.highest()) - z(t, t.lowest()), z(t, t.middle()) - z(t, t.lowest())) {
    // Seen edge-on, a triangle has no usable gradient.
    if (!(std::fabs(slope_.dx) <= DEPTH_SCALE)) slope_.dx = slope_.dy = 0;
    ramp_.step = float_to_fixed(slope_.dx);
  }

  void start_edge(const edge_start& edge) {
    ramp_.start =
        to_int(slope_.fixed_start(edge.at_middle ? at_middle_ : at_lowest_, edge) + FIXED_HALF);
    short_step_ = float_to_fixed(slope_.short_step(edge));
  }
  void next_row(bool long_step) {
    ramp_.start += short_step_;
    if (long_step) ramp_.start += ramp_.step;
  }
  depth_ramp row(GLint, GLint skipped) const { return ramp_.from(skipped); }

 private:
  static GLfloat z(const triangle& t, GLuint vertex) { return t.ctx->VB->WinCoord[vertex][2]; }

  GLfloat at_lowest_, at_middle_;
  gradient<GLfloat> slope_;
  depth_ramp ramp_{};
  int64_t short_step_ = 0;
};

// Four attributes in fixed point, half a unit high so that dropping the fraction rounds. The base
// of the planes that differ only in what they do to a row.
class fixed_plane {
 public:
  void start_edge(const edge_start& edge) {
    const float4 at_vertex = edge.at_middle ? at_middle_ : at_lowest_;
    ramp_.start = wrapping_add(to_int(slope_.fixed_start(at_vertex, edge)), FIXED_HALF);
    short_step_ = float_to_fixed(slope_.short_step(edge));
  }
  void next_row(bool long_step) {
    ramp_.start = wrapping_add(ramp_.start, short_step_);
    if (long_step) ramp_.advance();
  }

 protected:
  fixed_plane(float4 at_lowest, float4 at_middle, gradient<float4> slope)
      : ramp_{{}, float_to_fixed(slope.dx)},
        at_lowest_(at_lowest),
        at_middle_(at_middle),
        slope_(slope) {}
  fixed_plane(const triangle& t, float4 at_lowest, float4 at_middle, float4 at_highest)
      : fixed_plane(at_lowest, at_middle,
                    gradient<float4>(t, at_highest - at_lowest, at_middle - at_lowest)) {}

  fixed_ramp ramp_;

 private:
  int4 short_step_{};
  float4 at_lowest_, at_middle_;
  gradient<float4> slope_;
};

// Four colour bytes. Rows get a color_ramp that stays at or above 0.
class color_plane : public fixed_plane {
 public:
  // The vertex colours: red, green, blue, alpha.
  explicit color_plane(const triangle& t)
      : color_plane(t, [&](GLuint v) { return widen_bytes(t.ctx->VB->Color[v]); }) {}

  // Any other four bytes: color_of(vertex) gives them as an int4.
  template <class ColorOf>
  color_plane(const triangle& t, ColorOf color_of)
      : fixed_plane(t, to_float(color_of(t.lowest())), to_float(color_of(t.middle())),
                    to_float(color_of(t.highest()))) {}

  // A channel that rounding would take below 0 by the row's end is lifted along the whole row.
  color_ramp row(GLint length, GLint skipped) const {
    const int4 last = ramp_.from(length - 1).start;
    color_ramp ramp = ramp_;
    if (any_negative(ramp.start | last)) [[unlikely]] {
      ramp.start = wrapping_sub(ramp.start, last & (last < 0));
      ramp.start &= ramp.start > 0;
    }
    return ramp.from(skipped);
  }
};

// The vertex colours; under flat shading, that of the provoking vertex throughout.
inline color_plane shading_plane(const triangle& t, const GLubyte colors[][4], GLuint pv) {
  const bool flat = t.ctx->Light.ShadeModel == GL_FLAT;
  return {t, [&](GLuint v) { return widen_bytes(colors[flat ? pv : v]); }};
}

// One set of texture coordinates, correct in perspective. Rows get a projective_ramp.
class projective_plane {
 public:
  projective_plane(const triangle& t, GLuint set)
      : at_lowest_(projective_coords(*t.ctx->VB, set, t.lowest())),
        at_middle_(projective_coords(*t.ctx->VB, set, t.middle())),
        slope_(t, projective_coords(*t.ctx->VB, set, t.highest()) - at_lowest_,
               at_middle_ - at_lowest_) {}

  const gradient<float4>& slope() const { return slope_; }

  void start_edge(const edge_start& edge) {
    value_ = (edge.at_middle ? at_middle_ : at_lowest_) +
             (slope_.dx * edge.to_x + slope_.dy * edge.to_y) * (1.0f / FIXED_ONE);
    short_step_ = slope_.short_step(edge);
  }
  void next_row(bool long_step) { value_ += long_step ? short_step_ + slope_.dx : short_step_; }
  projective_ramp row(GLint, GLint skipped) const { return whole_row().from(skipped); }

 protected:
  projective_ramp whole_row() const { return {value_, slope_.dx}; }

 private:
  float4 at_lowest_, at_middle_;
  gradient<float4> slope_;
  float4 value_{}, short_step_{};
};
