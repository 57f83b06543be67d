// Texture objects and units: the group of GL_TEXTURE_BIT.
#pragma once

#include <GL/gl.h>

#include "velk/limits.h"
#include "velk/memory.h"

// The bits of Texture.Enabled for unit 0. Those of the next unit lie four places higher.
inline constexpr GLuint TEXTURE0_1D = 0x01, TEXTURE0_2D = 0x02, TEXTURE0_3D = 0x04;

constexpr GLuint texture_target_bit(GLuint unit, GLuint dimensions) {
  return TEXTURE0_1D << (4 * unit + dimensions - 1);
}

constexpr GLuint texture_unit_bits(GLuint unit) {
  return (TEXTURE0_1D | TEXTURE0_2D | TEXTURE0_3D) << (4 * unit);
}

// The bits of TexGenEnabled.
inline constexpr GLuint TEXGEN_S = 1, TEXGEN_T = 2, TEXGEN_R = 4, TEXGEN_Q = 8;

// One mipmap level.
struct gl_texture_image {
  GLenum Format;  // the base format, which gives the bytes of a texel
  GLint InternalFormat;
  GLint Border;
  GLint Width, Height, Depth;  // with the border
  GLint InnerWidth, InnerHeight, InnerDepth;
  GLint WidthLog2, HeightLog2, DepthLog2;  // of the inner sizes
  GLint MaxLog2;                           // of width and height only
  owned<GLubyte[]> Data;  // rows, then slices, border included; null only in a proxy
};

// The colour table of a colour-index texture.
struct gl_palette {
  GLubyte Entries[MAX_COLOR_TABLE_SIZE * 4] = {255, 255, 255, 255};  // packed as Format says
  GLint Size = 1;
  GLenum IntFormat = GL_RGBA;
  GLenum Format = GL_RGBA;
};

struct gl_texture_object;
struct texture_coords;

// Samples one batch of fragments: see image/texture/sampling/batch.h. Only the sampler of an object
// whose two filters differ reads lambda, the level of detail.
using gl_texture_sample_func = void (*)(const gl_texture_object& texture, GLuint n,
                                        const texture_coords& coords, const GLfloat lambda[],
                                        uint32_t rgba[]);

// At first the level of detail may go this far either way, which is as good as no limit.
inline constexpr GLfloat DEFAULT_LOD_LIMIT = 1000;

struct gl_texture_object {
  GLint RefCount;     // the bindings of a named object, in all contexts that share it
  GLuint Name;        // 0 for the default and proxy objects
  GLuint Dimensions;  // 0 until first bound
  GLfloat Priority = 0;
  GLint BorderColor[4] = {0, 0, 0, 0};  // 0 to 255
  GLenum WrapS = GL_REPEAT, WrapT = GL_REPEAT, WrapR = GL_REPEAT;
  GLenum MinFilter = GL_NEAREST_MIPMAP_LINEAR;
  GLenum MagFilter = GL_LINEAR;
  GLfloat MinLod = -DEFAULT_LOD_LIMIT, MaxLod = DEFAULT_LOD_LIMIT;
  GLint BaseLevel = 0, MaxLevel = 1000;
  owned<gl_texture_image> Image[MAX_TEXTURE_LEVELS];
  gl_palette Palette;

  // Derived by gl_update_texture_state, and stale while Dirty is set.
  bool Dirty;
  bool Complete;
  GLint MaxLog2;                      // the number of the 1 x 1 level
  GLfloat MaxLambda;                  // how many levels beyond the base level may be sampled
  GLfloat MinMagThreshold;            // the largest lambda that is magnified
  gl_texture_sample_func SampleFunc;  // null while incomplete

  gl_texture_object *Previous, *Next;  // in the share group's TexObjectList
};

// Only a complete texture is sure to have one.
inline const gl_texture_image& base_image(const gl_texture_object& texture) {
  return *texture.Image[texture.BaseLevel];
}

// How one texture coordinate is generated.
struct gl_texgen_coord {
  GLenum Mode;
  GLfloat ObjectPlane[4];
  GLfloat EyePlane[4];  // already in eye space
};

struct gl_texture_unit {
  GLenum EnvMode = GL_MODULATE;
  GLfloat EnvColor[4] = {0, 0, 0, 0};
  GLuint EnvCoordSet;  // starts as the unit's own number
  GLuint TexGenEnabled = 0;
  gl_texgen_coord Gen[4] = {{GL_EYE_LINEAR, {1, 0, 0, 0}, {1, 0, 0, 0}},
                            {GL_EYE_LINEAR, {0, 1, 0, 0}, {0, 1, 0, 0}},
                            {GL_EYE_LINEAR, {}, {}},
                            {GL_EYE_LINEAR, {}, {}}};  // s, t, r, q
  gl_texture_object* Bound[3];                         // to the 1D, 2D and 3D target; never null
  gl_texture_object* Current;  // derived: that of the highest enabled target, or null
};

struct gl_texture_attrib {
  GLuint CurrentUnit = 0;
  GLuint CurrentTransformUnit = 0;  // for the texture matrix and glTexGen
  GLuint Enabled = 0;
  gl_texture_unit Unit[MAX_TEX_SETS];
  bool SharedPalette = false;
  gl_palette Palette;
};
