// A triangle made ready for scan_triangle: its vertices in order and its edges in fixed point.
#pragma once

#include "velk/context.h"
#include "velk/lanes.h"

// From the lowest vertex to the highest, from the lowest to the middle, and from there to the top.
using triangle_edge = int;
inline constexpr triangle_edge LONG_EDGE = 0, LOWER_EDGE = 1, UPPER_EDGE = 2;

// One lane for each triangle_edge. An edge is directed upward, so that two triangles compute the
// edge that they share alike. Fixed-point positions are shifted by half a pixel, which puts pixel
// centres on whole numbers.
struct triangle_edges {
  float4 DeltaX, DeltaY;
  int4 StartY;     // the first row, in fixed point
  int4 Rows;       // the rest has a meaning only when there are any
  int4 StartX;     // on the first row, in fixed point
  int4 XStep;      // per row, in fixed point
  float4 AdjustX;  // from the lower end to the centre of the first pixel, in fixed units
  float4 AdjustY;
};

class triangle {
 public:
  // Slots of the vertex buffer, in either winding.
  triangle(const gl_context* context, GLuint va, GLuint vb, GLuint vc);

  // True when it is too thin, crosses no row or does not fit fixed point. Nothing else is set then.
  bool empty() const { return edges.Rows[LONG_EDGE] <= 0; }

  GLuint lowest() const { return lowest_; }
  GLuint middle() const { return middle_; }
  GLuint highest() const { return highest_; }
  bool long_edge_is_left() const { return inverse_area < 0; }

  triangle_edges edges;
  const gl_context* ctx;
  GLfloat inverse_area;  // of twice the signed area

 private:
  GLuint lowest_, middle_, highest_;
};

// Where the left edge begins: what an attribute needs to find its first value and its row steps.
struct edge_start {
  bool at_middle;        // else at the lowest vertex
  GLfloat to_x, to_y;    // from that vertex to the centre of the first pixel, in fixed units
  GLfloat short_pixels;  // from row to row the edge moves by this many columns, or one more
};
