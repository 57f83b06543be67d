// A batch of vertices on its way from the application to the rasterizers, as parallel arrays.
#pragma once

#include <GL/gl.h>

#include "velk/lighting.h"
#include "velk/limits.h"

// The bits of a clip code: the planes that a vertex lies outside of.
inline constexpr GLubyte CLIP_RIGHT = 0x01, CLIP_LEFT = 0x02, CLIP_TOP = 0x04, CLIP_BOTTOM = 0x08;
inline constexpr GLubyte CLIP_NEAR = 0x10, CLIP_FAR = 0x20, CLIP_USER = 0x40;
inline constexpr GLubyte CLIP_VIEW_ALL = 0x3F;
// A NaN or infinite clip coordinate. Such a vertex cannot be clipped, so its primitives are
// dropped.
inline constexpr GLubyte CLIP_NOT_FINITE = 0x80;

inline constexpr GLuint VERTEX_SIZE_XYZ = 2, VERTEX_SIZE_XYZW = 4;

struct vertex_buffer {
  alignas(16) GLfloat ObjCoord[VB_SIZE][4];
  GLfloat EyeCoord[VB_SIZE][4];
  GLfloat ClipCoord[VB_SIZE][4];
  GLfloat WinCoord[VB_SIZE][3];  // x and y in pixels, z in depth units
  GLfloat Normal[VB_SIZE][3];
  GLfloat TexCoordSets[MAX_TEX_COORD_SETS][VB_SIZE][4];  // always all of s, t, r and q

  GLubyte FrontColor[VB_SIZE][4], BackColor[VB_SIZE][4];
  GLubyte FrontSpecular[VB_SIZE][4], BackSpecular[VB_SIZE][4];
  GLuint FrontIndex[VB_SIZE], BackIndex[VB_SIZE];

  // What the rasterizers read: the side that the primitive shows, and coordinate set 0.
  GLubyte (*Color)[4] = FrontColor;
  GLubyte (*Specular)[4] = FrontSpecular;
  GLuint* Index = FrontIndex;
  GLfloat (*TexCoord)[4] = TexCoordSets[0];

  bool EdgeFlag[VB_SIZE];
  GLubyte ClipCode[VB_SIZE];
  GLubyte ClipCodeOr = 0;
  GLubyte ClipCodeAnd = CLIP_VIEW_ALL;  // not 0 after the clip test: none of the batch can be seen

  GLuint FirstNew;  // the slots below were carried over from the previous batch
  GLuint Count;     // means nothing outside glBegin and glEnd
  GLuint NextClipSlot;
  GLuint VertexSize = VERTEX_SIZE_XYZ;  // until a vertex brings its own w

  bool SameColor = true;  // all vertices have the colour or index that was current at glBegin
  bool SameNormal = true;
  bool SameMaterial = true;

  // The MATERIAL_ bits of what was given just before each vertex, and the values, by face.
  GLuint MaterialChanges[VB_SIZE];
  gl_material_values Materials[VB_SIZE][2];
};

// Points the rasterizers at the colours of one side.
inline void show_side(vertex_buffer& vb, GLuint side) {
  const bool back = side == BACK_SIDE;
  vb.Color = back ? vb.BackColor : vb.FrontColor;
  vb.Specular = back ? vb.BackSpecular : vb.FrontSpecular;
  vb.Index = back ? vb.BackIndex : vb.FrontIndex;
}
