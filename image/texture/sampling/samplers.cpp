#include "image/texture/sampling/samplers.h"

#include <algorithm>

#include "image/texture/sampling/fetch.h"
#include "image/texture/sampling/filter.h"
#include "velk/numbers.h"

namespace {

const gl_texture_image& base_image(const gl_texture_object& texture) {
  return *texture.Image[texture.BaseLevel];
}

// ---- Equal filters: one level, and no level of detail ----

template <level_filter Filter>
void sample_base_level(const gl_texture_object& texture, GLuint n, texture_coords coords,
                       const GLfloat[], packed_color color[]) {
  Filter(texture, base_image(texture), n, coords, color);
}

// The commonest textures: 2D, nearest, repeating and without a border. Negative coordinates are
// truncated towards zero, so they land one texel further than under the general rule.
template <GLenum Format>
void sample_2d_texture_repeat(const gl_texture_object& texture, GLuint n, texture_coords coords,
                              const GLfloat[], packed_color color[]) {
  const gl_texture_image& image = base_image(texture);
  const GLint width = image.Width, height = image.Height, row_shift = image.WidthLog2;
  GLint number[TEXTURE_BATCH];
  for (GLuint i = 0; i < n; ++i) {
    const GLint column = bounded_int(coords.axis[0][i] * GLfloat(width)) & (width - 1);
    const GLint row = bounded_int(coords.axis[1][i] * GLfloat(height)) & (height - 1);
    number[i] = row << row_shift | column;
  }
  const GLubyte* texels = image.Data.get();
  for (GLuint i = 0; i < n; ++i) color[i] = read_texel<Format>(texels, number[i]);
}

// ---- Different filters: the level of detail decides, fragment by fragment ----

// What each fragment of a batch samples.
struct level_choice {
  static constexpr GLint MAGNIFIED = -1;

  GLint step[TEXTURE_BATCH];        // levels beyond the base level, or MAGNIFIED
  GLfloat fraction[TEXTURE_BATCH];  // of the way to the next level, where two are blended
};

bool picks_nearest_level(GLenum filter) {
  return filter == GL_NEAREST_MIPMAP_NEAREST || filter == GL_LINEAR_MIPMAP_NEAREST;
}

bool blends_levels(GLenum filter) {
  return filter == GL_NEAREST_MIPMAP_LINEAR || filter == GL_LINEAR_MIPMAP_LINEAR;
}

// A lambda that is not a number is minified, on the base level.
void choose_levels(const gl_texture_object& texture, GLuint n, const GLfloat lambda[],
                   level_choice& choice) {
  const GLfloat most = texture.MaxLambda, threshold = texture.MinMagThreshold;
  if (picks_nearest_level(texture.MinFilter)) {
    for (GLuint i = 0; i < n; ++i) {
      const GLint rounded = bounded_int(clamp_to(lambda[i], 0, most) + 0.5f);
      choice.step[i] = lambda[i] > 0.5f ? rounded : 0;
    }
  } else if (blends_levels(texture.MinFilter)) {
    for (GLuint i = 0; i < n; ++i) {
      const GLfloat clamped = clamp_to(lambda[i], 0, most);
      choice.step[i] = bounded_int(clamped);
      choice.fraction[i] = clamped - GLfloat(choice.step[i]);
    }
  } else {
    std::fill_n(choice.step, n, 0);
  }
  for (GLuint i = 0; i < n; ++i)
    choice.step[i] = lambda[i] <= threshold ? level_choice::MAGNIFIED : choice.step[i];
}

template <int Dimensions>
level_filter* filter_within_level(GLenum filter) {
  const bool linear = filter == GL_LINEAR || filter == GL_LINEAR_MIPMAP_NEAREST ||
                      filter == GL_LINEAR_MIPMAP_LINEAR;
  return linear ? filter_linear<Dimensions> : filter_nearest<Dimensions>;
}

// Fragments that made the same choice. The last level has none after it to blend with.
template <int Dimensions>
void sample_run(const gl_texture_object& texture, GLint step, GLuint n, texture_coords coords,
                const GLfloat fraction[], packed_color color[]) {
  if (step == level_choice::MAGNIFIED) {
    level_filter* magnify = filter_within_level<Dimensions>(texture.MagFilter);
    return magnify(texture, base_image(texture), n, coords, color);
  }
  level_filter* minify = filter_within_level<Dimensions>(texture.MinFilter);
  const GLint level = texture.BaseLevel + step;
  minify(texture, *texture.Image[level], n, coords, color);
  if (blends_levels(texture.MinFilter) && GLfloat(step) < texture.MaxLambda) {
    packed_color coarser[TEXTURE_BATCH];
    minify(texture, *texture.Image[level + 1], n, coords, coarser);
    blend_levels(n, fraction, coarser, color);
  }
}

// The level of detail changes slowly along a span, so the runs are few and long.
template <int Dimensions>
void sample_by_lambda(const gl_texture_object& texture, GLuint n, texture_coords coords,
                      const GLfloat lambda[], packed_color color[]) {
  level_choice choice;
  choose_levels(texture, n, lambda, choice);
  for (GLuint first = 0, end = 0; first < n; first = end) {
    const GLint step = choice.step[first];
    while (end < n && choice.step[end] == step) ++end;
    sample_run<Dimensions>(texture, step, end - first, coords.from(first), choice.fraction + first,
                           color + first);
  }
}

// ---- The choice ----

constexpr auto sample_1d_texture = sample_by_lambda<1>;
constexpr auto sample_1d_texture_nearest = sample_base_level<filter_nearest<1>>;
constexpr auto sample_1d_texture_linear = sample_base_level<filter_linear<1>>;
constexpr auto sample_2d_texture = sample_by_lambda<2>;
constexpr auto sample_2d_texture_nearest = sample_base_level<filter_nearest<2>>;
constexpr auto sample_2d_texture_linear = sample_base_level<filter_linear<2>>;
constexpr auto sample_3d_texture = sample_by_lambda<3>;
constexpr auto sample_3d_texture_nearest = sample_base_level<filter_nearest<3>>;
constexpr auto sample_3d_texture_linear = sample_base_level<filter_linear<3>>;
constexpr auto sample_2d_texture_rgb_repeat = sample_2d_texture_repeat<GL_RGB>;
constexpr auto sample_2d_texture_rgba_repeat = sample_2d_texture_repeat<GL_RGBA>;

constexpr struct {
  gl_texture_sample_func by_lambda, nearest, linear;
} SAMPLERS_BY_DIMENSIONS[] = {
    {sample_1d_texture, sample_1d_texture_nearest, sample_1d_texture_linear},
    {sample_2d_texture, sample_2d_texture_nearest, sample_2d_texture_linear},
    {sample_3d_texture, sample_3d_texture_nearest, sample_3d_texture_linear},
};

gl_texture_sample_func sampler_for(const gl_texture_object& texture) {
  const auto& samplers = SAMPLERS_BY_DIMENSIONS[texture.Dimensions - 1];
  if (texture.MinFilter != texture.MagFilter) return samplers.by_lambda;
  if (texture.MinFilter == GL_LINEAR) return samplers.linear;

  const gl_texture_image& image = base_image(texture);
  if (texture.Dimensions == 2 && texture.WrapS == GL_REPEAT && texture.WrapT == GL_REPEAT &&
      image.Border == 0) {
    if (image.Format == GL_RGB) return sample_2d_texture_rgb_repeat;
    if (image.Format == GL_RGBA) return sample_2d_texture_rgba_repeat;
  }
  return samplers.nearest;
}

}  // namespace

void gl_set_texture_sampler(gl_texture_object* texture) {
  texture->SampleFunc = nullptr;
  if (!texture->Complete) return;

  // Up to a lambda of 0.5 the nearest level is the base level, and keeping to the linear filter
  // there stops a minified texture from looking sharper than a magnified one.
  const bool late = texture->MagFilter == GL_LINEAR && picks_nearest_level(texture->MinFilter);
  texture->MinMagThreshold = late ? 0.5f : 0.0f;
  texture->SampleFunc = sampler_for(*texture);
}
