// Lights and materials: the group of GL_LIGHTING_BIT.
#pragma once

#include <GL/gl.h>

#include "velk/limits.h"

inline constexpr int SPOT_TABLE_SIZE = 512;
inline constexpr int SHININESS_TABLE_SIZE = 200;

inline constexpr GLfloat NO_SPOT = 180;  // the cutoff of a light that shines all around

// The sides of a polygon, which index the materials.
inline constexpr GLuint FRONT_SIDE = 0, BACK_SIDE = 1;

// A back bit is its front bit shifted left by BACK_SIDE.
inline constexpr GLuint MATERIAL_FRONT_AMBIENT = 0x001;
inline constexpr GLuint MATERIAL_BACK_AMBIENT = 0x002;
inline constexpr GLuint MATERIAL_FRONT_DIFFUSE = 0x004;
inline constexpr GLuint MATERIAL_BACK_DIFFUSE = 0x008;
inline constexpr GLuint MATERIAL_FRONT_SPECULAR = 0x010;
inline constexpr GLuint MATERIAL_BACK_SPECULAR = 0x020;
inline constexpr GLuint MATERIAL_FRONT_EMISSION = 0x040;
inline constexpr GLuint MATERIAL_BACK_EMISSION = 0x080;
inline constexpr GLuint MATERIAL_FRONT_SHININESS = 0x100;
inline constexpr GLuint MATERIAL_BACK_SHININESS = 0x200;
inline constexpr GLuint MATERIAL_FRONT_INDEXES = 0x400;
inline constexpr GLuint MATERIAL_BACK_INDEXES = 0x800;

struct gl_light {
  GLfloat Ambient[4] = {0, 0, 0, 1};
  GLfloat Diffuse[4] = {0, 0, 0, 1};   // light 0 starts white
  GLfloat Specular[4] = {0, 0, 0, 1};  // likewise
  GLfloat EyePosition[4] = {0, 0, 1, 0};
  GLfloat EyeDirection[4] = {0, 0, -1, 0};
  GLfloat SpotExponent = 0;
  GLfloat SpotCutoff = NO_SPOT;  // degrees
  GLfloat CosCutoff = -1;
  GLfloat ConstantAttenuation = 1;
  GLfloat LinearAttenuation = 0;
  GLfloat QuadraticAttenuation = 0;
  bool Enabled = false;

  GLfloat SpotTable[SPOT_TABLE_SIZE][2];  // cosine ^ SpotExponent, and the step to the next row

  // Derived by gl_update_lighting. The products are indexed by side. Every fourth float only pads.
  gl_light* NextEnabled;
  GLfloat UnitDirection[4];
  GLfloat HalfVector[4];
  GLfloat UnitSpotDirection[4];
  GLfloat DiffuseProduct[2][4];
  GLfloat SpecularProduct[2][4];
  GLfloat DiffuseIntensity, SpecularIntensity;  // for colour-index lighting
};

struct gl_light_model {
  GLfloat Ambient[4] = {0.2f, 0.2f, 0.2f, 1};
  bool LocalViewer = false;
  bool TwoSide = false;
  GLenum ColorControl = GL_SINGLE_COLOR;
};

// What glMaterial sets. The vertex buffer holds a pair of these per slot, so the table stays out.
struct gl_material_values {
  GLfloat Ambient[4] = {0.2f, 0.2f, 0.2f, 1};
  GLfloat Diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
  GLfloat Specular[4] = {0, 0, 0, 1};
  GLfloat Emission[4] = {0, 0, 0, 1};
  GLfloat Shininess = 0;
  GLfloat Indexes[3] = {0, 1, 1};  // ambient, diffuse, specular
};

struct gl_material : gl_material_values {
  GLfloat ShininessTable[SHININESS_TABLE_SIZE];  // a cache of powers; -1 is not yet computed
};

struct gl_light_attrib {
  gl_light Source[MAX_LIGHTS];
  gl_light_model Model;
  gl_material Material[2];  // front, back
  bool Enabled = false;
  GLenum ShadeModel = GL_SMOOTH;
  GLenum ColorMaterialFace = GL_FRONT_AND_BACK;
  GLenum ColorMaterialMode = GL_AMBIENT_AND_DIFFUSE;
  GLuint ColorMaterialBitmask = MATERIAL_FRONT_AMBIENT | MATERIAL_BACK_AMBIENT |
                                MATERIAL_FRONT_DIFFUSE | MATERIAL_BACK_DIFFUSE;
  bool ColorMaterialEnabled = false;

  // Derived by gl_update_lighting.
  gl_light* FirstEnabled;
  bool FastPath;
  GLfloat BaseColor[2][4];
};
