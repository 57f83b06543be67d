// Evaluator maps, and the group of GL_EVAL_BIT.
#pragma once

#include <GL/gl.h>

#include "velk/limits.h"

// What a map yields. In the order of the enumerants from GL_MAP1_COLOR_4 and GL_MAP2_COLOR_4 on.
enum gl_map_kind {
  MAP_COLOR4,
  MAP_INDEX,
  MAP_NORMAL,
  MAP_TEXTURE_COORD1,
  MAP_TEXTURE_COORD2,
  MAP_TEXTURE_COORD3,
  MAP_TEXTURE_COORD4,
  MAP_VERTEX3,
  MAP_VERTEX4,
  MAP_KINDS
};

// The floats of the largest curve and the largest surface.
inline constexpr int MAX_MAP1_FLOATS = MAX_EVAL_ORDER * 4;
inline constexpr int MAX_MAP2_FLOATS = MAX_EVAL_ORDER * MAX_EVAL_ORDER * 4;

// A map holds its control points itself, tightly packed, so defining one cannot fail and no
// display list shares them.
struct gl_1d_map {
  GLint Order = 1;
  GLfloat U1 = 0, U2 = 1;
  GLfloat Points[MAX_MAP1_FLOATS];
};

struct gl_2d_map {
  GLint Uorder = 1, Vorder = 1;
  GLfloat U1 = 0, U2 = 1, V1 = 0, V2 = 1;
  GLfloat Points[MAX_MAP2_FLOATS];  // v runs fastest
};

struct gl_evaluators {
  gl_1d_map Map1[MAP_KINDS];
  gl_2d_map Map2[MAP_KINDS];
};

struct gl_eval_attrib {
  bool Map1[MAP_KINDS] = {};  // the enables
  bool Map2[MAP_KINDS] = {};
  bool AutoNormal = false;
  GLint MapGrid1un = 1;
  GLfloat MapGrid1u1 = 0, MapGrid1u2 = 1;
  GLint MapGrid2un = 1, MapGrid2vn = 1;
  GLfloat MapGrid2u1 = 0, MapGrid2u2 = 1, MapGrid2v1 = 0, MapGrid2v2 = 1;
};
