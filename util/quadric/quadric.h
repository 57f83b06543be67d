// The quadric object: the settings with which cylinders, spheres and disks are drawn.
#pragma once

#include <GL/glu.h>

struct GLUquadricObj {
  GLenum draw_style = GLU_FILL;
  GLenum orientation = GLU_OUTSIDE;
  GLboolean generate_texcoords = GL_FALSE;
  GLenum normal_mode = GLU_SMOOTH;  // GLU_FLAT draws the same
  void (*error_callback)(GLenum code) = nullptr;

  bool inside() const { return orientation == GLU_INSIDE; }
  GLfloat normal_sign() const { return inside() ? -1.0f : 1.0f; }
  bool has_normals() const { return normal_mode != GLU_NONE; }
};
