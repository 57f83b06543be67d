/*
 * Draws the pieces that fill the gap between a patch's evaluator grid and its edges. A strip is
 * split by for_each_fan into fans that spread from points on the edge over points of the grid, and
 * a corner is one quadrilateral between two strips. Either is drawn as filled triangles or as
 * lines. Vertices go to the evaluators through issue, as grid indices or as u and v, so the caller
 * must have set up the maps and the grid beforehand.
 */
#include "util/nurbs/seams.h"

#include <array>
#include <cstdlib>
#include <initializer_list>

#include "util/nurbs/renderer.h"

namespace {

// A point of the evaluator's grid, or one between its lines.
struct seam_point {
  // Selects which pair counts: i and j when true, u and v when false. The other pair is left at
  // zero.
  bool on_grid;
  GLint i, j;
  GLfloat u, v;
};

seam_point grid_point(GLint i, GLint j) { return {true, i, j, 0, 0}; }
seam_point edge_point(GLfloat u, GLfloat v) { return {false, 0, 0, u, v}; }

// Must run between glBegin and glEnd, since each point becomes a vertex at once.
void issue(std::initializer_list<seam_point> points) {
  for (const seam_point& point : points) {
    if (point.on_grid) {
      glEvalPoint2(point.i, point.j);
    } else {
      glEvalCoord2f(point.u, point.v);
    }
  }
}

// ---- Strips ----

// Points start to end on line `index` of a lattice.
struct strip_side {
  GLint start, end, index;
};

struct strip {
  nurbs_direction along;
  strip_side top, bottom;
  GLfloat domain;

  // Read from the top alone, because both sides run the same way. It is the step for the top and
  // the bottom index alike.
  GLint direction() const { return top.end >= top.start ? 1 : -1; }

  seam_point top_point(GLint k) const {
    return along == ALONG_S ? grid_point(k, top.index) : grid_point(top.index, k);
  }

  seam_point bottom_point(GLint k) const {
    // Bottom points are fractions of the domain: with a domain of 4, index 3 lies at 0.75. Index 4
    // gives exactly 1, so the far edge is met without rounding.
    const GLfloat position = GLfloat(k) / domain, line = GLfloat(bottom.index) / domain;
    return along == ALONG_S ? edge_point(position, line) : edge_point(line, position);
  }
};

// Spreads from a bottom point over top points first to first + steps, and closes on the next bottom
// point if there is one.
struct fan {
  GLint centre, first, steps;
  bool closes;
};

// Shares the top steps out among the bottom steps.
void for_each_fan(const strip& seam, auto visit) {
  const GLint d = seam.direction();
  for (GLint top = seam.top.start, bottom = seam.bottom.start; top != seam.top.end; bottom += d) {
    const GLint top_left = std::abs(seam.top.end - top);
    const GLint bottom_left = std::abs(seam.bottom.end - bottom);
    // Dividing what is left, and not the original totals, spreads the remainder: 7 top steps over
    // 3 bottom steps give fans of 2, 2 and 3. The last bottom step takes all that is left, so both
    // sides end together. A bottom of a single point gets one fan over the whole top.
    const GLint steps = bottom_left ? top_left / bottom_left : top_left;
    visit(fan{bottom, top, steps, bottom_left != 0});
    top += d * steps;
  }
}

// Each fan makes one triangle for each top step and one more that closes on the next bottom point.
// That closing edge is where the next fan begins, so no gap is left between them.
void fill_strip(const strip& seam) {
  const GLint d = seam.direction();
  for_each_fan(seam, [&](const fan& f) {
    glBegin(GL_TRIANGLE_FAN);
    issue({seam.bottom_point(f.centre)});
    for (GLint k = 0; k <= f.steps; ++k) issue({seam.top_point(f.first + d * k)});
    if (f.closes) issue({seam.bottom_point(f.centre + d)});
    glEnd();
  });
}

void outline_strip(const strip& seam) {
  const GLint d = seam.direction();
  glBegin(GL_LINES);
  for_each_fan(seam, [&](const fan& f) {
    const seam_point centre = seam.bottom_point(f.centre);
    // Only the spokes are drawn here; the steps between neighbouring top points are not issued.
    for (GLint k = 0; k <= f.steps; ++k) issue({centre, seam.top_point(f.first + d * k)});
    if (!f.closes) return;
    const seam_point next = seam.bottom_point(f.centre + d);
    const seam_point last = seam.top_point(f.first + d * f.steps);
    // Both branches draw the same two segments, the bottom step and the closing edge. Only the
    // direction of the second differs.
    if (seam.along == ALONG_S) {
      issue({centre, next, last, next});
    } else {
      issue({centre, next, next, last});
    }
  });
  glEnd();
}

// ---- Corners ----

// The vertices of a corner piece, in the order of its fan.
enum corner_vertex { INNER, BEFORE, CORNER, AFTER };

// The outline is the three spokes from the corner: the strips draw the other two sides.
void draw_corner(GLenum mode, const std::array<seam_point, 4>& piece,
                 std::initializer_list<corner_vertex> spokes) {
  // Filled, the fan from INNER gives two triangles that meet along the diagonal to CORNER. As
  // lines, that diagonal is one of the spokes.
  glBegin(mode == GL_FILL ? GL_TRIANGLE_FAN : GL_LINES);
  if (mode == GL_FILL) {
    issue({piece[INNER], piece[BEFORE], piece[CORNER], piece[AFTER]});
  } else {
    for (const corner_vertex end : spokes) issue({piece[CORNER], piece[end]});
  }
  glEnd();
}

}  // namespace

void tesselate_strip_s_fill(GLint top_start, GLint top_end, GLint top_index, GLint bottom_start,
                            GLint bottom_end, GLint bottom_index, GLfloat domain) {
  fill_strip(
      {ALONG_S, {top_start, top_end, top_index}, {bottom_start, bottom_end, bottom_index}, domain});
}

void tesselate_strip_s_line(GLint top_start, GLint top_end, GLint top_index, GLint bottom_start,
                            GLint bottom_end, GLint bottom_index, GLfloat domain) {
  outline_strip(
      {ALONG_S, {top_start, top_end, top_index}, {bottom_start, bottom_end, bottom_index}, domain});
}

void tesselate_strip_s(GLenum mode, GLint top_start, GLint top_end, GLint top_index,
                       GLint bottom_start, GLint bottom_end, GLint bottom_index, GLfloat domain) {
  // Any mode other than GL_FILL draws the outline.
  const auto draw = mode == GL_FILL ? tesselate_strip_s_fill : tesselate_strip_s_line;
  draw(top_start, top_end, top_index, bottom_start, bottom_end, bottom_index, domain);
}

// The domain is an integer here and a float for strips along s; it is converted so that both share
// one strip type.
void tesselate_strip_t_fill(GLint top_start, GLint top_end, GLint top_index, GLint bottom_start,
                            GLint bottom_end, GLint bottom_index, GLint domain) {
  fill_strip({ALONG_T,
              {top_start, top_end, top_index},
              {bottom_start, bottom_end, bottom_index},
              GLfloat(domain)});
}

void tesselate_strip_t_line(GLint top_start, GLint top_end, GLint top_index, GLint bottom_start,
                            GLint bottom_end, GLint bottom_index, GLint domain) {
  outline_strip({ALONG_T,
                 {top_start, top_end, top_index},
                 {bottom_start, bottom_end, bottom_index},
                 GLfloat(domain)});
}

void tesselate_strip_t(GLenum mode, GLint top_start, GLint top_end, GLint top_index,
                       GLint bottom_start, GLint bottom_end, GLint bottom_index, GLint domain) {
  const auto draw = mode == GL_FILL ? tesselate_strip_t_fill : tesselate_strip_t_line;
  draw(top_start, top_end, top_index, bottom_start, bottom_end, bottom_index, domain);
}

// In all four corner pieces the vertices run counterclockwise when u points up and v points right.
// Keep that order when changing one, or its triangles will face the other way from the rest.
void tesselate_bottom_left_corner(GLenum mode, GLfloat du, GLfloat dv) {
  draw_corner(mode, {grid_point(1, 1), edge_point(du, 0), edge_point(0, 0), edge_point(0, dv)},
              {AFTER, INNER, BEFORE});
}

// The far edges are at exactly 1, as in the strips and the grid: n times 1 / n may fall short.
void tesselate_bottom_right_corner(GLenum mode, GLint j, GLint last_v, GLfloat du, GLfloat dv) {
  // The start of the last step on the edge: with dv of 0.25 and last_v of 3 it lies at 0.75.
  const GLfloat v = dv * GLfloat(last_v);
  draw_corner(mode, {grid_point(1, j), edge_point(0, v), edge_point(0, 1), edge_point(du, 1)},
              {INNER, BEFORE, AFTER});
}

void tesselate_top_left_corner(GLenum mode, GLint i, GLint last_u, GLfloat du, GLfloat dv) {
  const GLfloat u = du * GLfloat(last_u);
  draw_corner(mode, {grid_point(i, 1), edge_point(1, dv), edge_point(1, 0), edge_point(u, 0)},
              {INNER, AFTER, BEFORE});
}

void tesselate_top_right_corner(GLenum mode, GLint i, GLint j, GLint u_steps, GLint v_steps,
                                GLfloat du, GLfloat dv) {
  // This corner gets the numbers of steps and not the index of the last one, hence the
  // subtraction: 4 steps of 0.25 put the last start at 0.75.
  const GLfloat u = du * GLfloat(u_steps - 1), v = dv * GLfloat(v_steps - 1);
  draw_corner(mode, {grid_point(i, j), edge_point(u, 1), edge_point(1, 1), edge_point(1, v)},
              {INNER, AFTER, BEFORE});
}
