#include "image/texture/sampling/samplers.h"

#include "image/texture/sampling/filter.h"

namespace {

// ---- Equal filters: one level, and no level of detail ----

template <level_filter Filter>
void sample_base_level(const gl_texture_object& texture, GLuint n, const texture_coords& coords,
                       const GLfloat[], packed_color color[]) {
  Filter(texture, base_image(texture), n, coords, color);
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
                   level_choice* choice) {
  const bool rounds = picks_nearest_level(texture.MinFilter);
  const GLfloat most = rounds || blends_levels(texture.MinFilter) ? texture.MaxLambda : 0;
  const GLfloat threshold = texture.MinMagThreshold;
  for_each_group(n, [=]<int N>(lanes<N>, GLuint i) VELK_LANES {
    const auto detail = load_group<f32<N>>(lambda + i, n - i);
    const f32<N> clamped = clamp_lanes(detail, 0.0f, most);
    const i32<N> step =
        rounds ? truncate_lanes(clamped + 0.5f) & (detail > 0.5f) : truncate_lanes(clamped);
    store_lanes(choice->step + i, detail <= threshold ? level_choice::MAGNIFIED : step);
    store_lanes(choice->fraction + i, clamped - lanes_to_float(step));
  });
}

template <int Dimensions>
level_filter* filter_within_level(GLenum filter) {
  const bool linear = filter == GL_LINEAR || filter == GL_LINEAR_MIPMAP_NEAREST ||
                      filter == GL_LINEAR_MIPMAP_LINEAR;
  return linear ? filter_linear<Dimensions> : filter_nearest<Dimensions>;
}

// Fragments that made the same choice. The last level has none after it to blend with.
template <int Dimensions>
void sample_run(const gl_texture_object& texture, GLint step, GLuint n,
                const texture_coords& coords, const GLfloat fraction[], packed_color color[]) {
  if (step == level_choice::MAGNIFIED) {
    level_filter* magnify = filter_within_level<Dimensions>(texture.MagFilter);
    return magnify(texture, base_image(texture), n, coords, color);
  }
  level_filter* minify = filter_within_level<Dimensions>(texture.MinFilter);
  const GLint level = texture.BaseLevel + step;
  minify(texture, *texture.Image[level], n, coords, color);
  if (blends_levels(texture.MinFilter) && GLfloat(step) < texture.MaxLambda) {
    packed_color coarser[BATCH_ROOM];
    minify(texture, *texture.Image[level + 1], n, coords, coarser);
    blend_levels(n, fraction, coarser, color);
  }
}

// The level of detail changes slowly along a span, so the runs are few and long.
template <int Dimensions>
void sample_by_lambda(const gl_texture_object& texture, GLuint n, const texture_coords& coords,
                      const GLfloat lambda[], packed_color color[]) {
  level_choice choice;
  choose_levels(texture, n, lambda, &choice);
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
constexpr auto sample_2d_texture_rgb_repeat = sample_base_level<filter_nearest_repeat>;
constexpr auto sample_2d_texture_rgba_repeat = sample_base_level<filter_nearest_repeat>;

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
