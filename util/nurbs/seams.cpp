#include "util/nurbs/seams.h"

#include <cstdlib>
#include <initializer_list>

#include "util/nurbs/renderer.h"

namespace {

// Strips and corners both come by their edge points this way, so that they meet exactly.
GLfloat fraction(GLint step, GLint steps) {
  return static_cast<GLfloat>(step) / static_cast<GLfloat>(steps);
}

// A point of the evaluator's grid, or one between its lines.
struct seam_point {
  bool on_grid;
  GLint i, j;
  GLfloat u, v;
};

seam_point grid_point(GLint i, GLint j) { return {true, i, j, 0, 0}; }
seam_point edge_point(GLfloat u, GLfloat v) { return {false, 0, 0, u, v}; }

void issue(std::initializer_list<seam_point> points) {
  for (const seam_point& point : points) {
    if (point.on_grid)
      glEvalPoint2(point.i, point.j);
    else
      glEvalCoord2f(point.u, point.v);
  }
}

// ---- Strips ----

struct strip {
  nurbs_direction along;
  seam_side top, bottom;
  GLint domain;

  GLint direction() const { return top.end >= top.start ? 1 : -1; }

  seam_point top_point(GLint k) const {
    return along == ALONG_S ? grid_point(k, top.index) : grid_point(top.index, k);
  }

  seam_point bottom_point(GLint k) const {
    const GLfloat position = fraction(k, domain), line = fraction(bottom.index, domain);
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
    const GLint steps = bottom_left ? top_left / bottom_left : top_left;
    visit(fan{bottom, top, steps, bottom_left != 0});
    top += d * steps;
  }
}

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
    for (GLint k = 0; k <= f.steps; ++k) issue({centre, seam.top_point(f.first + d * k)});
    if (!f.closes) return;
    const seam_point next = seam.bottom_point(f.centre + d);
    const seam_point last = seam.top_point(f.first + d * f.steps);
    if (seam.along == ALONG_S)
      issue({centre, next, last, next});
    else
      issue({centre, next, next, last});
  });
  glEnd();
}

// ---- Corners ----

// The vertices of a corner piece, in the order of its fan.
enum corner_vertex { INNER, BEFORE, CORNER, AFTER };

// The outline is the three spokes from the corner: the strips draw the other two sides.
void draw_corner(GLenum mode, const std::array<seam_point, 4>& piece,
                 std::initializer_list<corner_vertex> spokes) {
  glBegin(mode == GL_FILL ? GL_TRIANGLE_FAN : GL_LINES);
  if (mode == GL_FILL)
    issue({piece[INNER], piece[BEFORE], piece[CORNER], piece[AFTER]});
  else
    for (const corner_vertex end : spokes) issue({piece[CORNER], piece[end]});
  glEnd();
}

}  // namespace

void tesselate_strip_s_fill(seam_side top, seam_side bottom, GLint domain) {
  fill_strip({ALONG_S, top, bottom, domain});
}

void tesselate_strip_s_line(seam_side top, seam_side bottom, GLint domain) {
  outline_strip({ALONG_S, top, bottom, domain});
}

void tesselate_strip_s(GLenum mode, seam_side top, seam_side bottom, GLint domain) {
  (mode == GL_FILL ? tesselate_strip_s_fill : tesselate_strip_s_line)(top, bottom, domain);
}

void tesselate_strip_t_fill(seam_side top, seam_side bottom, GLint domain) {
  fill_strip({ALONG_T, top, bottom, domain});
}

void tesselate_strip_t_line(seam_side top, seam_side bottom, GLint domain) {
  outline_strip({ALONG_T, top, bottom, domain});
}

void tesselate_strip_t(GLenum mode, seam_side top, seam_side bottom, GLint domain) {
  (mode == GL_FILL ? tesselate_strip_t_fill : tesselate_strip_t_line)(top, bottom, domain);
}

void tesselate_bottom_left_corner(GLenum mode, GLint i, GLint j, GLint u_steps, GLint v_steps) {
  const GLfloat u = fraction(1, u_steps), v = fraction(1, v_steps);
  draw_corner(mode, {grid_point(i, j), edge_point(u, 0), edge_point(0, 0), edge_point(0, v)},
              {AFTER, INNER, BEFORE});
}

void tesselate_bottom_right_corner(GLenum mode, GLint i, GLint j, GLint u_steps, GLint v_steps) {
  const GLfloat u = fraction(1, u_steps), v = fraction(v_steps - 1, v_steps);
  draw_corner(mode, {grid_point(i, j), edge_point(0, v), edge_point(0, 1), edge_point(u, 1)},
              {INNER, BEFORE, AFTER});
}

void tesselate_top_left_corner(GLenum mode, GLint i, GLint j, GLint u_steps, GLint v_steps) {
  const GLfloat u = fraction(u_steps - 1, u_steps), v = fraction(1, v_steps);
  draw_corner(mode, {grid_point(i, j), edge_point(1, v), edge_point(1, 0), edge_point(u, 0)},
              {INNER, AFTER, BEFORE});
}

void tesselate_top_right_corner(GLenum mode, GLint i, GLint j, GLint u_steps, GLint v_steps) {
  const GLfloat u = fraction(u_steps - 1, u_steps), v = fraction(v_steps - 1, v_steps);
  draw_corner(mode, {grid_point(i, j), edge_point(u, 1), edge_point(1, 1), edge_point(1, v)},
              {INNER, AFTER, BEFORE});
}
