// A triangle made ready for scan_triangle: its vertices in order and its edges in fixed point.
#pragma once

#include "velk/context.h"
#include "velk/numbers.h"

// Directed upward, so that two triangles compute the edge that they share alike. The fixed-point
// positions are shifted by half a pixel, which puts pixel centres on whole numbers.
struct triangle_edge {
  GLuint Lower, Upper;  // slots of the vertex buffer
  GLfloat DeltaX, DeltaY;
  GLfixed StartY;  // the first row
  GLint Rows;      // the rest is set only when there are any
  GLfixed XStep;   // per row
  GLfixed StartX;  // on the first row
  GLfixed LowerX;
  GLfloat AdjustY;  // from the lower end to the first row, in fixed units
};

struct triangle {
  // Either winding. The context must outlive the triangle.
  triangle(const gl_context* context, GLuint va, GLuint vb, GLuint vc);

  // True when it is too thin, crosses no row or does not fit fixed point. Nothing else is set then.
  bool empty() const { return long_edge.Rows <= 0; }

  GLuint lowest() const { return long_edge.Lower; }
  GLuint middle() const { return lower_edge.Upper; }
  GLuint highest() const { return long_edge.Upper; }
  bool long_edge_is_left() const { return inverse_area < 0; }

  const gl_context* ctx;
  triangle_edge long_edge, lower_edge, upper_edge;
  GLfloat inverse_area;  // of twice the signed area
};

// Where the left edge begins: what an attribute needs to find its first value and its row steps.
struct edge_start {
  GLuint vertex;
  GLfloat to_x, to_y;    // from that vertex to the centre of the first pixel, in fixed units
  GLfloat short_pixels;  // from row to row the edge moves by this many columns, or one more
};
