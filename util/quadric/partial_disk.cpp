// A sector of an annulus in the plane z = 0, all in doubles. It has no texture coordinates.
#include "util/quadric/drawing.h"

namespace {

using namespace glu;

constexpr GLdouble FULL_TURN_IN_DEGREES = 360;

// Uses the shortened half turn, so 360 degrees give 6.2831852, just under a full circle.
GLdouble radians(GLdouble degrees) { return degrees * HALF_TURN / 180; }

// Angles run from +y towards +x.
void emit_vertex(GLdouble radius, GLdouble angle) {
  glVertex2d(radius * std::sin(angle), radius * std::cos(angle));
}

// Radii or angles at even steps.
struct progression {
  // `count` is the number of values, not of gaps: start 1, step 0.5 and count 3 give 1, 1.5 and 2.
  // A count of zero or less gives none.
  GLdouble start, step;
  step_index count;

  void for_each(auto visit) const {
    GLdouble value = start;
    for (step_index i = 0; i < count; ++i, value += step) visit(value);
  }
};

// Sends vertices alone, so the caller must have a primitive open.
void emit_arc(GLdouble radius, const progression& angles) {
  angles.for_each([&](GLdouble angle) { emit_vertex(radius, angle); });
}

struct partial_disk {
  const GLUquadricObj& quadric;
  GLdouble inner_radius, outer_radius;
  step_index slices, loops;
  GLdouble start_degrees, sweep_degrees;

  // Both include either end.
  progression radii(step_index intervals) const {
    // Radii 1 and 3 over four intervals give 1, 1.5, 2, 2.5 and 3. Zero intervals make the step
    // infinite or NaN, but the single value is visited before the step is added.
    return {inner_radius, (outer_radius - inner_radius) / intervals, intervals + 1};
  }
  progression angles(step_index intervals) const {
    // A sweep of 90 degrees over three intervals gives four angles, 30 degrees apart. The values
    // are in radians, as emit_vertex expects.
    return {radians(start_degrees), radians(sweep_degrees / intervals), intervals + 1};
  }

  void draw_arc(GLdouble radius) const {
    primitive(GL_LINE_STRIP, [&] { emit_arc(radius, angles(slices)); });
  }

  void draw_spoke(GLdouble angle) const {
    primitive(GL_LINE_STRIP,
              [&] { radii(loops).for_each([&](GLdouble radius) { emit_vertex(radius, angle); }); });
  }

  // Here slices and loops count the points, not the intervals between them.
  void draw_points() const {
    primitive(GL_POINTS, [&] {
      // Three loops and four slices give 12 points. One loop leaves just the inner radius, and
      // zero loops give a count of 0 and so no points.
      radii(loops - 1).for_each([&](GLdouble radius) { emit_arc(radius, angles(slices - 1)); });
    });
  }

  // Draws loops + 1 arcs and slices + 1 spokes, so both straight sides of the sector are included.
  void draw_lines() const {
    radii(loops).for_each([&](GLdouble radius) { draw_arc(radius); });
    angles(slices).for_each([&](GLdouble angle) { draw_spoke(angle); });
  }

  void draw_sides() const {
    primitive(GL_LINES, [&] {
      for (GLdouble degrees : {start_degrees, start_degrees + sweep_degrees}) {
        emit_vertex(inner_radius, radians(degrees));
        emit_vertex(outer_radius, radians(degrees));
      }
    });
  }

  void draw_silhouette() const {
    draw_arc(outer_radius);
    // At radius zero the arc would shrink to a point.
    if (inner_radius > 0) draw_arc(inner_radius);
    // A full turn has no open sides to draw.
    if (sweep_degrees < FULL_TURN_IN_DEGREES) draw_sides();
  }

  // The order of the radii sets the winding. For a positive sweep, the larger radius first gives
  // quads that are counter-clockwise as seen from +z; the smaller first faces them towards -z.
  void draw_band(GLdouble first_radius, GLdouble second_radius) const {
    primitive(GL_QUAD_STRIP, [&] {
      angles(slices).for_each([&](GLdouble angle) {
        emit_vertex(first_radius, angle);
        emit_vertex(second_radius, angle);
      });
    });
  }

  void draw_filled() const {
    const GLdouble dr = radii(loops).step;
    // Counts bands, not edges, hence `loops` and not loops + 1. With radii 1 and 3 and four loops
    // the bands start at 1, 1.5, 2 and 2.5, and the last one ends at 3.
    progression{inner_radius, dr, loops}.for_each([&](GLdouble radius) {
      if (quadric.inside()) {
        draw_band(radius, radius + dr);
      } else {
        draw_band(radius + dr, radius);
      }
    });
  }
};

}  // namespace

void gluPartialDisk(GLUquadricObj* quadric, GLdouble innerRadius, GLdouble outerRadius,
                    GLint slices, GLint loops, GLdouble startAngle, GLdouble sweepAngle) {
  if (!quadric) return;
  // The whole sector is flat, so one normal before the first primitive is enough.
  emit_plane_normal(*quadric);
  draw_in_style(*quadric, partial_disk{*quadric, innerRadius, outerRadius, slices, loops,
                                       startAngle, sweepAngle});
}
