// A disk or annulus in the plane z = 0. Angles run from +y towards +x.
#include "util/quadric/drawing.h"

namespace {

using namespace glu;

// Sine gives x and cosine gives y, so angle 0 is at +y and angles grow clockwise as seen from +z.
void emit_vertex(GLdouble radius, bearing angle) {
  glVertex2f(GLfloat(radius * angle.sin), GLfloat(radius * angle.cos));
}

struct disk {
  const GLUquadricObj& quadric;
  GLdouble inner_radius, outer_radius;
  step_index slices, loops;
  // These two steps are worked out from the fields above them, so they must stay declared after
  // those.
  GLfloat da = GLfloat(FULL_TURN / slices);
  GLfloat dr = GLfloat((outer_radius - inner_radius) / loops);

  // Multiplies instead of summing: radii 1 and 3 with four loops have dr 0.5, so loop 2 lies at
  // radius 2.
  void emit_grid_point(step_index loop, step_index slice) const {
    emit_vertex(GLfloat(inner_radius + loop * dr), bearing(slice * da));
  }

  void emit_spoke(step_index slice) const {
    for (step_index loop = 0; loop <= loops; ++loop) emit_grid_point(loop, slice);
  }

  void draw_points() const {
    // With no loops dr is not finite, and even loop 0 would multiply by it.
    if (loops == 0) return;
    primitive_through(GL_POINTS, slices - 1, [&](step_index slice) { emit_spoke(slice); });
  }

  void draw_lines() const {
    if (loops == 0) return;
    for (step_index loop = 0; loop <= loops; ++loop) {
      primitive_through(GL_LINE_LOOP, slices - 1,
                        [&](step_index slice) { emit_grid_point(loop, slice); });
    }
    for (step_index slice = 0; slice < slices; ++slice) {
      primitive(GL_LINE_STRIP, [&] { emit_spoke(slice); });
    }
  }

  // The angle is summed in double: a float would stop growing when the step is tiny.
  void draw_rim(GLdouble radius) const {
    primitive(GL_LINE_LOOP, [&] {
      for (GLdouble angle = 0; angle < FULL_TURN; angle += da) emit_vertex(radius, bearing(angle));
    });
  }

  void draw_silhouette() const {
    // A negative da would keep the angle in draw_rim from ever reaching the full turn. Zero slices
    // make da infinite, which ends that loop after one vertex.
    if (slices < 0) return;
    if (inner_radius != 0) draw_rim(inner_radius);
    draw_rim(outer_radius);
  }

  // The texture spans the outer diameter, and reads the right way round from the front.
  void emit_textured_vertex(GLfloat radius, bearing angle) const {
    // With outer radius 2, a point at radius 1 and angle 0 gets s = 0.5 and t = 0.5 + 1/4 = 0.75.
    // A disk of no size takes the texture's centre instead of dividing by zero.
    const auto diameter = GLfloat(2 * outer_radius);
    const auto coordinate = [&](GLfloat component) {
      return diameter == 0 ? 0.5f : 0.5f + component * radius / diameter;
    };
    emit_tex_coord(quadric, coordinate(quadric.normal_sign() * angle.sin), coordinate(angle.cos));
    emit_vertex(radius, angle);
  }

  void draw_filled() const {
    auto radius = GLfloat(inner_radius);
    // The outer edge of one band is the same float sum as the inner edge of the next, so the bands
    // meet exactly.
    for (step_index loop = 0; loop < loops; ++loop, radius += dr) {
      primitive_through(GL_QUAD_STRIP, slices, [&](step_index i) {
        // Running the angles backwards for GLU_INSIDE reverses the winding, and the front then
        // faces -z. Either way one end of the strip is slice 0 and the other is closed onto it.
        const bearing angle = closing_bearing(quadric.inside() ? slices - i : i, slices, da);
        emit_textured_vertex(radius + dr, angle);
        emit_textured_vertex(radius, angle);
      });
    }
  }
};

}  // namespace

void gluDisk(GLUquadricObj* quadric, GLdouble innerRadius, GLdouble outerRadius, GLint slices,
             GLint loops) {
  if (!quadric) return;
  // Sent once before any primitive, as the current normal holds for all the vertices that follow.
  emit_plane_normal(*quadric);
  draw_in_style(*quadric, disk{*quadric, innerRadius, outerRadius, slices, loops});
}
