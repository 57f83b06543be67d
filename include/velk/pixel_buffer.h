// Scattered fragments of points, lines and bitmaps, waiting for gl_flush_pb.
#pragma once

#include <GL/gl.h>

#include "velk/limits.h"

struct pixel_buffer {
  GLint X[PB_SIZE], Y[PB_SIZE];
  GLushort Z[PB_SIZE];
  GLubyte Rgba[PB_SIZE][4];
  GLuint Index[PB_SIZE];
  GLfloat TexS[PB_SIZE], TexT[PB_SIZE], TexR[PB_SIZE];
  GLfloat Lambda[PB_SIZE];  // always 0: only triangles have a level of detail

  GLuint Count;
  bool MonoFlag;  // all fragments share MonoColor or MonoIndex; Rgba and Index are not filled
  GLubyte MonoColor[4];
  GLuint MonoIndex;
  GLenum Primitive = GL_BITMAP;  // GL_POINT, GL_LINE or GL_POLYGON between glBegin and glEnd
};
