// A sphere around the origin. Rho is the angle from the +z pole, theta the angle around the z axis.
#include "util/quadric/drawing.h"

namespace {

using namespace glu;

struct sphere {
  const GLUquadricObj& quadric;
  GLdouble radius;
  step_index slices, stacks;
  GLfloat drho = GLfloat(HALF_TURN / stacks);
  GLfloat dtheta = GLfloat(FULL_TURN / slices);

  void emit_normal(GLfloat x, GLfloat y, GLfloat z) const {
    const GLfloat sign = quadric.normal_sign();
    if (quadric.has_normals()) glNormal3f(x * sign, y * sign, z * sign);
  }

  // Takes a point of the unit sphere.
  void emit_point(GLfloat x, GLfloat y, GLfloat z) const {
    emit_normal(x, y, z);
    glVertex3f(GLfloat(x * radius), GLfloat(y * radius), GLfloat(z * radius));
  }

  // Theta runs from +x towards +y.
  void emit_wire_point(step_index stack, step_index slice) const {
    const bearing rho(stack * drho), theta(slice * dtheta);
    emit_point(theta.cos * rho.sin, theta.sin * rho.sin, rho.cos);
  }

  // Theta runs from +y towards -x. Mirroring in z turns the faces inwards.
  void emit_fill_point(bearing rho, bearing theta) const {
    emit_point(-theta.sin * rho.sin, theta.cos * rho.sin, quadric.normal_sign() * rho.cos);
  }

  void emit_ring(step_index stack) const {
    for (step_index slice = 0; slice < slices; ++slice) emit_wire_point(stack, slice);
  }

  void draw_points() const {
    primitive(GL_POINTS, [&] {
      for (GLfloat pole : {1.0f, -1.0f}) {
        emit_normal(0, 0, pole);
        glVertex3d(0, 0, pole * radius);
      }
      for (step_index stack = 1; stack < stacks; ++stack) emit_ring(stack);
    });
  }

  void draw_lines() const {
    if (stacks == 0) return;
    for (step_index stack = 1; stack < stacks; ++stack) {
      primitive(GL_LINE_LOOP, [&] { emit_ring(stack); });
    }
    for (step_index slice = 0; slice < slices; ++slice) {
      primitive_through(GL_LINE_STRIP, stacks,
                        [&](step_index stack) { emit_wire_point(stack, slice); });
    }
  }

  void draw_silhouette() const { draw_lines(); }

  // `pole` is 1 or -1. The centre has its normal in every normal mode.
  void draw_cap(GLfloat pole, bearing rho) const {
    primitive(GL_TRIANGLE_FAN, [&] {
      glNormal3f(0, 0, pole);
      glVertex3f(0, 0, GLfloat(pole * quadric.normal_sign() * radius));
      for (step_index i = 0; i <= slices; ++i) {
        emit_fill_point(rho, closing_bearing(pole > 0 ? i : slices - i, slices, dtheta));
      }
    });
  }

  void draw_bands(step_index first, step_index end) const {
    const GLfloat ds = 1.0f / slices, dt = 1.0f / stacks;
    GLfloat t = 1;
    for (step_index stack = first; stack < end; ++stack, t -= dt) {
      const bearing upper(stack * drho), lower(stack * drho + drho);
      GLfloat s = 0;
      primitive_through(GL_QUAD_STRIP, slices, [&](step_index slice) {
        const bearing theta = closing_bearing(slice, slices, dtheta);
        emit_tex_coord(quadric, s, t);
        emit_fill_point(upper, theta);
        emit_tex_coord(quadric, s, t - dt);
        emit_fill_point(lower, theta);
        s += ds;
      });
    }
  }

  void draw_filled() const {
    if (stacks == 0) return;
    // A fan could give its pole only one texture coordinate, and each slice needs its own.
    if (quadric.generate_texcoords) return draw_bands(0, stacks);
    draw_cap(1, bearing(drho));
    draw_bands(1, stacks - 1);
    draw_cap(-1, bearing(GLfloat(HALF_TURN - drho)));
  }
};

}  // namespace

void gluSphere(GLUquadricObj* quadric, GLdouble radius, GLint slices, GLint stacks) {
  if (quadric) draw_in_style(*quadric, sphere{*quadric, radius, slices, stacks});
}
