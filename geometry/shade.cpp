/*
 * Lights runs of vertices and writes their colours as bytes, or as colour indexes. The general
 * RGBA path and the index path walk the list of enabled lights at each vertex and get the
 * strength, diffuse and specular terms from terms_of. The fast path first copies the lights into a
 * local array, and relies on products, half vectors and a base colour worked out beforehand, so
 * these must be current. All paths share a table of specular powers in the material and fill it as
 * they go, so shading writes to the context.
 */
#include "geometry/shade.h"

#include <algorithm>
#include <cmath>

#include "geometry/lighting.h"

namespace {

constexpr GLdouble NEGLIGIBLE_POWER = 1e-10;

// The power is taken in double and dropped to 0 when negligible: 0.5 to the power 40 is about
// 9e-13, which is below the limit.
[[gnu::noinline]] GLfloat shade_pow(GLfloat x, GLfloat y) {
  const GLdouble power = std::pow(GLdouble(x), GLdouble(y));
  return power < NEGLIGIBLE_POWER ? 0 : GLfloat(power);
}

// A cosine that is not negative, to the power of the shininess. Each bucket of the cache keeps the
// power of the first cosine that fell into it.
inline GLfloat specular_power(gl_material& material, GLfloat cosine) {
  if (cosine <= 1) [[likely]] {
    GLfloat& cached = material.ShininessTable[int(cosine * (SHININESS_TABLE_SIZE - 1))];
    // A negative entry marks an empty bucket. The table has to be emptied whenever the shininess
    // changes, or powers of the old exponent would still be returned.
    if (cached < 0) [[unlikely]] {
      cached = shade_pow(cosine, material.Shininess);
    }
    return cached;
  }
  return cosine > 1 ? shade_pow(cosine, material.Shininess) : 0;  // a long normal, or else NaN
}

GLfloat spot_factor(const gl_light& light, float4 toward_light) {
  // The spot direction points away from the light and toward_light points to it, hence the minus
  // sign.
  const GLfloat cosine = -dot3(toward_light, load_float4(light.UnitSpotDirection));
  // Written as a negated test so that a NaN also returns 0 and never becomes a table index.
  if (!(cosine > 0 && cosine >= light.CosCutoff)) return 0;
  const GLfloat position = cosine * (SPOT_TABLE_SIZE - 1);
  // Rounding can bring the cosine slightly above 1, and the limit keeps the row inside the table.
  const int row = std::min(to_int(position), SPOT_TABLE_SIZE - 1);
  // A row holds a value and a slope: position 10.25 gives the value of row 10 plus 0.25 times its
  // slope.
  return light.SpotTable[row][0] + (position - GLfloat(row)) * light.SpotTable[row][1];
}

// What one light does at one vertex, before any colour enters.
struct light_terms {
  GLfloat Strength = 1;  // attenuation times spot factor
  GLfloat Diffuse = 0;   // the light falls on this side only if it is above 0
  GLfloat Specular = 0;
};

inline light_terms terms_of(const gl_light& light, bool local_viewer, gl_material& material,
                            float4 eye, float4 normal) {
  constexpr GLfloat SHORTEST_DISTANCE = 0.001f;
  light_terms terms;
  float4 toward_light;
  // A w of 0 puts the light at infinity: its direction is the same for every vertex and Strength
  // keeps its 1, with no attenuation.
  if (light.EyePosition[3] == 0) {
    toward_light = load_float4(light.UnitDirection);
  } else {
    toward_light = load_float4(light.EyePosition) - eye;
    const GLfloat d = length3(toward_light);
    // A vertex almost on the light keeps its tiny vector, which avoids a division by 0.
    if (d > SHORTEST_DISTANCE) toward_light *= 1 / d;
    // Constant + linear * d + quadratic * d * d, in nested form. With d = 2 and factors of 1, 0.5
    // and 0.25 the sum is 3, and the strength 1/3.
    terms.Strength = 1 / ((d * light.QuadraticAttenuation + light.LinearAttenuation) * d +
                          light.ConstantAttenuation);
  }
  if (light.SpotCutoff != NO_SPOT) terms.Strength *= spot_factor(light, toward_light);

  terms.Diffuse = dot3(normal, toward_light);
  // A light behind the surface gives no highlight either, so Specular stays 0.
  if (terms.Diffuse > 0) {
    // The viewer sits at the origin of eye space, so the way to a local viewer is the reverse of
    // the direction to the vertex.
    const float4 half =
        local_viewer ? toward_light - direction_of(eye) : toward_light + TOWARD_DISTANT_VIEWER;
    const GLfloat n_dot_h = dot3(normal, half);
    // The half vector is not of unit length, so its length is divided out here, after the cheap
    // test of the sign.
    if (n_dot_h > 0) terms.Specular = specular_power(material, n_dot_h / length3(half));
  }
  return terms;
}

// Calls `visit` with each enabled light and its terms at the vertex.
inline void for_each_light(gl_light_attrib& lighting, GLuint side, const GLfloat eye[4],
                           const GLfloat normal[3], auto visit) {
  // The back is lit with the normal turned around.
  const float4 outward = side == BACK_SIDE ? -load_float3(normal) : load_float3(normal);
  for (const gl_light* light = lighting.FirstEnabled; light; light = light->NextEnabled) {
    visit(*light, terms_of(*light, lighting.Model.LocalViewer, lighting.Material[side],
                           load_float4(eye), outward));
  }
}

template <bool SeparateSpecular>
void shade_rgba(gl_light_attrib& lighting, GLuint side, GLuint n, const GLfloat eye[][4],
                const GLfloat normal[][3], GLubyte rgba[][4], GLubyte specular[][4]) {
  const gl_material& material = lighting.Material[side];
  const float4 base = load_float4(lighting.Model.Ambient) * load_float4(material.Ambient) +
                      load_float4(material.Emission);
  // Alpha comes from the material's diffuse colour alone, so one value serves the whole run.
  const GLubyte alpha = float_to_color_byte(material.Diffuse[3]);

  for (size_t i = 0; i < n; ++i) {
    float4 color = base, highlights = {};
    for_each_light(
        lighting, side, eye[i], normal[i], [&](const gl_light& light, light_terms terms) {
          // The ambient share counts even when the light is behind the surface. It is still
          // multiplied by Strength below, so outside a spot's cone it vanishes too.
          float4 share = load_float4(light.Ambient) * load_float4(material.Ambient);
          if (terms.Diffuse > 0) {
            share += terms.Diffuse * load_float4(light.Diffuse) * load_float4(material.Diffuse);
          }
          if (terms.Specular >= GLfloat(NEGLIGIBLE_POWER)) {
            const float4 highlight =
                terms.Specular * load_float4(light.Specular) * load_float4(material.Specular);
            // Highlights kept apart are scaled by Strength here, since they miss the scaling of
            // share below.
            if (SeparateSpecular) {
              highlights += highlight * terms.Strength;
            } else {
              share += highlight;
            }
          }
          color += share * terms.Strength;
        });
    store_color(rgba[i], vertex_color_bytes(color));
    rgba[i][3] = alpha;
    // Without separate highlights the caller passes a null array, which must not be touched.
    if (SeparateSpecular) {
      store_color(specular[i], vertex_color_bytes(highlights));
      specular[i][3] = 255;
    }
  }
}

// A light of the fast path, arranged so that one sum of products gives both of its cosines.
struct distant_light {
  float4 ByX, ByY, ByZ;  // lane 0 of the direction, lane 1 of the half vector
  float4 Diffuse, Specular;

  distant_light() = default;
  distant_light(const gl_light& light, GLuint side)
      : Diffuse(load_float4(light.DiffuseProduct[side])),
        Specular(load_float4(light.SpecularProduct[side])) {
    // Turning the light around is the same as turning every normal around.
    const GLfloat sign = side == BACK_SIDE ? -1 : 1;
    const float4 direction = sign * load_float4(light.UnitDirection);
    const float4 half = sign * load_float4(light.HalfVector);
    // Indexes 0 to 3 pick from direction and 4 to 7 from half, so ByX holds d.x, h.x, d.y, h.y.
    // ByY then moves the upper pair down. Later code reads just lanes 0 and 1 of the sum.
    ByX = __builtin_shufflevector(direction, half, 0, 4, 1, 5);
    ByY = __builtin_shufflevector(ByX, ByX, 2, 3, 2, 3);
    ByZ = __builtin_shufflevector(direction, half, 2, 6, 3, 7);
  }

  void add_to(float4& color, const GLfloat normal[3], gl_material& material) const {
    const float4 cosines = ByX * normal[0] + ByY * normal[1] + ByZ * normal[2];
    // The test is negated so that a NaN cosine adds nothing.
    if (!(cosines[0] > 0)) return;
    color += splat<0>(cosines) * Diffuse;
    if (cosines[1] > 0) color += specular_power(material, cosines[1]) * Specular;
  }
};

}  // namespace

void gl_shade_rgba(gl_context* ctx, GLuint side, GLuint n, const GLfloat eye[][4],
                   const GLfloat normal[][3], GLubyte rgba[][4]) {
  shade_rgba<false>(ctx->Light, side, n, eye, normal, rgba, nullptr);
}

void gl_shade_rgba_spec(gl_context* ctx, GLuint side, GLuint n, const GLfloat eye[][4],
                        const GLfloat normal[][3], GLubyte rgba[][4], GLubyte specular[][4]) {
  shade_rgba<true>(ctx->Light, side, n, eye, normal, rgba, specular);
}

// Fits distant lights without a spot cone, and a distant viewer: neither eye positions,
// attenuation nor spot tables enter the sum.
void gl_shade_rgba_fast(gl_context* ctx, GLuint side, GLuint n, const GLfloat normal[][3],
                        GLubyte rgba[][4]) {
  gl_light_attrib& lighting = ctx->Light;
  // The list of enabled lights must hold no more than MAX_LIGHTS, as the copy below does not
  // check.
  distant_light lights[MAX_LIGHTS];
  distant_light* end = lights;
  for (const gl_light* light = lighting.FirstEnabled; light; light = light->NextEnabled) {
    *end++ = distant_light(*light, side);
  }

  gl_material& material = lighting.Material[side];
  const float4 base = load_float4(lighting.BaseColor[side]);
  const GLubyte alpha = truncate_color(base[3]);
  for (size_t i = 0; i < n; ++i) {
    float4 color = base;
    for (const distant_light* light = lights; light != end; ++light) {
      light->add_to(color, normal[i], material);
    }
    store_color(rgba[i], vertex_color_bytes(color));
    rgba[i][3] = alpha;
  }
}

void gl_shade_ci(gl_context* ctx, GLuint side, GLuint n, const GLfloat eye[][4],
                 const GLfloat normal[][3], GLuint index[]) {
  const auto [ambient_index, diffuse_index, specular_index] = ctx->Light.Material[side].Indexes;
  for (size_t i = 0; i < n; ++i) {
    GLfloat diffuse = 0, specular = 0;
    for_each_light(ctx->Light, side, eye[i], normal[i],
                   [&](const gl_light& light, light_terms terms) {
                     // Unlike in the RGBA paths, a light behind the surface adds nothing at all,
                     // because the ambient index stands apart from the lights.
                     if (!(terms.Diffuse > 0)) return;
                     diffuse += terms.Diffuse * light.DiffuseIntensity * terms.Strength;
                     specular += terms.Specular * light.SpecularIntensity * terms.Strength;
                   });
    // Diffuse light moves the index from ambient towards diffuse, and a highlight pulls it on to
    // specular. With indexes 10, 20 and 30, diffuse 0.5 and specular 0.25 it is 10 + 3.75 + 5 =
    // 18.75.
    const GLfloat lit = ambient_index + diffuse * (1 - specular) * (diffuse_index - ambient_index) +
                        specular * (specular_index - ambient_index);
    // Several lights can push the sums above 1, so the result is held to the specular index.
    index[i] = to_index(specular > 1 ? specular_index : std::min(lit, specular_index));
  }
}
