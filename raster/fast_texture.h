// Texturing of the commonest kind, in integers: unit 0, two dimensions, repeating, RGB or RGBA, no
// border and no mipmaps. A row takes three steps: positions, texels, environment.
//
// The results differ in the last bit from those of the general samplers and environment, and
// applications see which they get; so the two must not be merged.
#pragma once

#include "raster/ramps.h"
#include "velk/context.h"

// Where the pixels of a row fall in the image: in whole texels for GL_NEAREST, in fixed point for
// GL_LINEAR. Any value is valid, since it is wrapped.
struct texel_positions {
  GLint s[MAX_WIDTH], t[MAX_WIDTH];
};

// The object and the image that the fast triangles read.
inline const gl_texture_object& fast_texture_object(const gl_context* ctx) {
  return *ctx->Texture.Unit[0].Bound[1];
}

inline const gl_texture_image& base_image(const gl_texture_object& texture) {
  return *texture.Image[texture.BaseLevel];
}

inline bool is_fast_format(GLenum format) { return format == GL_RGB || format == GL_RGBA; }

// `texels` holds s and t in texels, half a texel high as every fixed_plane gives them.
void affine_positions(GLenum filter, GLint n, fixed_ramp texels, texel_positions& at);

// `scaled` holds s and t in the units of texel_positions.
void perspective_positions(GLint n, projective_ramp scaled, texel_positions& at);

// An RGB image gives alpha 255.
void fetch_texels(const gl_texture_image& image, GLenum filter, GLint n, const texel_positions& at,
                  GLubyte rgba[][4]);

// Combines texels with the fragments' own colours.
class fast_environment {
 public:
  fast_environment(const gl_texture_unit& unit, GLenum format);

  void apply(GLint n, color_ramp fragments, GLubyte texels[][4]) const;

 private:
  GLenum mode_;
  int4 color_;  // for GL_BLEND: 0 to 255 in fixed point, and 0 in the alpha lane
};
