// Texturing of the commonest kind, in integers: unit 0, two dimensions, repeating, RGB or RGBA, no
// border and no mipmaps. A row takes two steps, texels and environment, and both write whole
// groups (wide_groups.h): their array has MAX_WIDTH entries, however short the row.
//
// The results differ in the last bit from those of the general samplers and environment, and
// applications see which they get; so the two must not be merged.
#pragma once

#include "raster/ramps.h"
#include "velk/context.h"

// The object that the fast triangles read.
inline const gl_texture_object& fast_texture_object(const gl_context* ctx) {
  return *ctx->Texture.Unit[0].Bound[1];
}

inline bool is_fast_format(GLenum format) { return format == GL_RGB || format == GL_RGBA; }

// Both give alpha 255 for an RGB image. The affine ramp holds s and t in texels, half a texel high
// as every fixed_plane gives them. The projective one is scaled so that the division by q gives
// whole texels for GL_NEAREST, and fixed point for GL_LINEAR.
void fetch_texels(const gl_texture_object& texture, GLint n, fixed_ramp coords, GLubyte rgba[][4]);
void fetch_texels(const gl_texture_object& texture, GLint n, projective_ramp coords,
                  GLubyte rgba[][4]);

// Combines texels with the fragments' own colours.
class fast_environment {
 public:
  fast_environment(const gl_texture_unit& unit, GLenum format);

  void apply(GLint n, color_ramp fragments, GLubyte texels[][4]) const;

 private:
  GLenum mode_;
  std::array<GLfixed, 3> color_{};  // for GL_BLEND: 0 to 255 in fixed point
};
