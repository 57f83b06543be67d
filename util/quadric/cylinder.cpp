// The side of a cylinder or cone around the z axis. It has normals in every normal mode.
#include "util/quadric/drawing.h"

namespace {

using namespace glu;

// A vector of this length or less is sent undivided, so that a zero vector does not lead to a
// division by zero.
constexpr GLfloat SHORTEST_NORMAL = 0.00001f;

void glu_unit_normal(GLfloat x, GLfloat y, GLfloat z) {
  const GLfloat length = std::sqrt(x * x + y * y + z * z);
  if (length > SHORTEST_NORMAL) {
    glNormal3f(x / length, y / length, z / length);
  } else {
    glNormal3f(x, y, z);
  }
}

// Points away from the axis.
struct direction {
  GLfloat x, y;
};

// Where a ring lies.
struct level {
  GLdouble radius;
  GLfloat z;
};

// The products are taken in double and rounded to float once, just before the call.
void emit_vertex(direction d, level at) {
  glVertex3f(GLfloat(d.x * at.radius), GLfloat(d.y * at.radius), at.z);
}

struct cylinder {
  const GLUquadricObj& quadric;
  GLdouble base_radius, top_radius, height;
  step_index slices, stacks;

  level base() const { return {base_radius, 0}; }
  level top() const { return {top_radius, GLfloat(height)}; }

  // Goes from base to top and visits stacks + 1 levels. Radii 2 and 1, height 4 and two stacks
  // give (2, 0), (1.5, 2) and (1, 4). The radius is summed in double but z is rounded at each
  // step. With zero stacks the steps are not finite, but the base is visited before they are
  // added.
  void for_each_level(auto visit) const {
    const GLdouble dr = (top_radius - base_radius) / stacks, dz = height / stacks;
    level at = base();
    for (step_index stack = 0; stack <= stacks; ++stack) {
      visit(at);
      at = {at.radius + dr, GLfloat(at.z + dz)};
    }
  }

  // From +x towards +y.
  direction wire_direction(step_index slice) const {
    // Zero slices do not reach this division, since the loops that ask for a direction then make
    // no calls.
    const bearing angle(slice * (FULL_TURN / slices));
    return {angle.cos, angle.sin};
  }

  // From +y towards -x.
  direction fill_direction(step_index slice) const {
    const direction d = wire_direction(slice);
    return {-d.y, d.x};
  }

  // The normal leans towards the narrower end. Radii 2 and 1 with height 1 give slope 1, so in
  // direction (1, 0) the vector (1, 0, 1) becomes about (0.71, 0, 0.71). For GLU_INSIDE all three
  // components change sign.
  void emit_normal(direction d) const {
    const GLfloat sign = quadric.normal_sign();
    const GLdouble taper = base_radius - top_radius;
    // A cone without height is a flat ring, whose slope is infinite.
    if (height == 0 && taper != 0) return glu_unit_normal(0, 0, taper > 0 ? sign : -sign);
    const GLfloat slope = height == 0 ? 0.0f : GLfloat(taper / height);
    glu_unit_normal(d.x * sign, d.y * sign, slope * sign);
  }

  // One primitive, with each slice's normal before its vertices.
  void around(GLenum mode, auto emit_vertices) const {
    // The last step is inclusive, hence slices - 1. A line loop closes itself and needs no
    // repeated first vertex.
    primitive_through(mode, slices - 1, [&](step_index slice) {
      const direction d = wire_direction(slice);
      emit_normal(d);
      emit_vertices(d);
    });
  }

  void draw_ring(level at) const {
    around(GL_LINE_LOOP, [&](direction d) { emit_vertex(d, at); });
  }

  // The side is straight from base to top, so two vertices a line are enough, whatever the number
  // of stacks.
  void draw_length_lines() const {
    around(GL_LINES, [&](direction d) {
      emit_vertex(d, base());
      emit_vertex(d, top());
    });
  }

  void draw_points() const {
    // One normal serves all levels of a direction, because the slope is the same along the whole
    // side.
    around(GL_POINTS, [&](direction d) { for_each_level([&](level at) { emit_vertex(d, at); }); });
  }

  void draw_lines() const {
    for_each_level([&](level at) { draw_ring(at); });
    draw_length_lines();
  }

  void draw_silhouette() const {
    if (base_radius != 0) {
      draw_ring(base());
      draw_ring(top());
    }
    draw_length_lines();
  }

  // One side of a slice's strip.
  struct seam {
    direction d;
    GLfloat s;
  };

  // Climbs from base to top with two vertices a level, while t goes from 0 to about 1. Normal and
  // texture coordinate must come before their vertex, since glVertex takes the current values.
  void draw_strip(seam first, seam second) const {
    const GLfloat dt = 1.0f / stacks;
    GLfloat t = 0;
    primitive(GL_QUAD_STRIP, [&] {
      for_each_level([&](level at) {
        for (const seam& side : {first, second}) {
          emit_normal(side.d);
          emit_tex_coord(quadric, side.s, t);
          emit_vertex(side.d, at);
        }
        t += dt;
      });
    });
  }

  void draw_filled() const {
    const GLfloat ds = 1.0f / slices;
    GLfloat s = 0;
    for (step_index slice = 0; slice < slices; ++slice, s += ds) {
      // The next strip starts from the same slice number and the same float sum s + ds, so
      // neighbours share their seam without a gap.
      const seam start = {fill_direction(slice), s}, end = {fill_direction(slice + 1), s + ds};
      // Start before end winds the quads counter-clockwise as seen from outside. Swapping the two
      // turns the front faces towards the axis.
      if (quadric.inside()) {
        draw_strip(end, start);
      } else {
        draw_strip(start, end);
      }
    }
  }
};

}  // namespace

void gluCylinder(GLUquadricObj* quadric, GLdouble baseRadius, GLdouble topRadius, GLdouble height,
                 GLint slices, GLint stacks) {
  if (!quadric) return;
  draw_in_style(*quadric, cylinder{*quadric, baseRadius, topRadius, height, slices, stacks});
}
