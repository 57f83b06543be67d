#include "fragment/fog.h"

#include <algorithm>
#include <numbers>

#include "velk/numbers.h"
#include "velk/wide_doubles.h"
#include "velk/wide_loops.h"

namespace {

// The formula may have dealt with the first `done` values in its vector form.
void map_to_factors(GLuint done, GLuint n, GLfloat values[], auto formula) {
  for (GLuint i = done; i < n; ++i) values[i] = clamp01(static_cast<GLfloat>(formula(values[i])));
}

void linear_factors(GLuint n, GLfloat values[], GLfloat end, GLfloat scale) {
  const GLuint done = with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    GLuint i = 0;
    for (; i + N <= n; i += N) {
      const f32<N> factors = (end - load_lanes<f32<N>>(values + i)) * scale;
      store_lanes(values + i, clamp_lanes(factors, 0.0f, 1.0f));
    }
    return i;
  });
  map_to_factors(done, n, values, [=](GLfloat e) { return (end - e) * scale; });
}

// e to the power x, for x <= 0, within EXP_TOLERANCE of its size. Where a float cannot hold so
// little, and for NaN, it is a number that rounds to the float 0.
constexpr GLdouble EXP_TOLERANCE = 1e-11;

template <int N>
VELK_LANES inline f64_half<N> estimate_exp(f64_half<N> x) {
  constexpr GLdouble VANISHING = -110;
  constexpr GLdouble ROUNDER = 0x1.8p52;  // adding it leaves the nearest integer in the low bits
  constexpr int FRACTION_BITS = 52;
  constexpr GLdouble SERIES[] = {1.0 / 362880, 1.0 / 40320, 1.0 / 5040, 1.0 / 720, 1.0 / 120,
                                 1.0 / 24,     1.0 / 6,     1.0 / 2,    1,         1};

  // x = k ln 2 + rest, so the result is e^rest with k added to its exponent.
  x = max_lanes(x, f64_half<N>{} + VANISHING);
  const f64_half<N> k = x * std::numbers::log2e + ROUNDER;
  const f64_half<N> rest = x - (k - ROUNDER) * std::numbers::ln2;
  f64_half<N> sum = f64_half<N>{} + 1.0 / 3628800;
  for (const GLdouble coefficient : SERIES) sum = sum * rest + coefficient;
  return f64_half<N>(u64_half<N>(sum) + (u64_half<N>(k) << FRACTION_BITS));
}

// Only the float nearest to the exponential is kept. Where both ends of the estimate's margin round
// to the same float, that is it; the rare others are left to the library.
template <bool Squared>
void exponential_factors(GLuint n, GLfloat values[], GLdouble rate) {
  const auto formula = [=](GLfloat e) { return std::exp(Squared ? rate * e * e : rate * e); };
  const GLuint done = with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    GLuint i = 0;
    for (; i + N <= n; i += N) {
      double_lanes<N> low = to_doubles(load_lanes<f32<N>>(values + i)), high;
      for (int half = 0; half < 2; ++half) {
        const f64_half<N> e = low[half];
        const f64_half<N> estimate = estimate_exp<N>(Squared ? rate * e * e : rate * e);
        low[half] = estimate * (1 - EXP_TOLERANCE);
        high[half] = estimate * (1 + EXP_TOLERANCE);
      }
      const f32<N> factors = to_floats(low);
      if (all_lanes(factors == to_floats(high))) [[likely]] {
        store_lanes(values + i, factors);
      } else {
        map_to_factors(i, i + N, values, formula);
      }
    }
    return i;
  });
  map_to_factors(done, n, values, formula);
}

// With a fog colour inside 0..255 no result needs clamping.
GLuint wide_fog_blend(std::array<GLfloat, 3> color, GLuint n, const GLfloat factor[],
                      GLubyte rgba[][4]) {
  if (!std::ranges::all_of(color, [](GLfloat c) { return c >= 0 && c <= 255; })) return 0;
  return with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    GLuint i = 0;
    for (; i + N <= n; i += N) {
      const double_lanes<N> f = to_doubles(load_lanes<f32<N>>(factor + i));
      const auto pixels = load_lanes<i32<N>>(rgba + i);
      i32<N> fogged = pixels & ~0xFFFFFF;
      for (int c = 0; c < 3; ++c) {
        double_lanes<N> channel = to_doubles(byte_of(pixels, c));
        for (int half = 0; half < 2; ++half) {
          channel[half] = f[half] * channel[half] + (1 - f[half]) * GLdouble{color[c]};
        }
        fogged |= to_ints(channel) << shift_of_byte(c);
      }
      store_lanes(rgba + i, fogged);
    }
    return i;
  });
}

// A fragment has only its depth. This undoes the viewport and a perspective projection of the
// usual form, whatever the projection really is.
auto eye_z_from_depth(const gl_context* ctx, const GLushort z[]) {
  const GLfloat offset = ctx->Viewport.Tz, scale = 1.0f / ctx->Viewport.Sz;
  const GLfloat p10 = ctx->ProjectionMatrix[10], p14 = ctx->ProjectionMatrix[14];
  return [=](GLuint i) { return -p14 / ((z[i] - offset) * scale + p10); };
}

}  // namespace

void gl_Fogfv(gl_context* ctx, GLenum pname, const GLfloat* params) {
  gl_fog_attrib& fog = ctx->Fog;
  switch (pname) {
    case GL_FOG_MODE: {
      const GLenum mode = to_enum(params[0]);
      if (mode != GL_LINEAR && mode != GL_EXP && mode != GL_EXP2) {
        return gl_error(ctx, GL_INVALID_ENUM, "glFog");
      }
      fog.Mode = mode;
      break;
    }
    case GL_FOG_DENSITY:
      if (!(params[0] >= 0)) return gl_error(ctx, GL_INVALID_VALUE, "glFog");
      fog.Density = params[0];
      break;
    case GL_FOG_START: fog.Start = params[0]; break;
    case GL_FOG_END: fog.End = params[0]; break;
    case GL_FOG_INDEX: fog.Index = params[0]; break;
    case GL_FOG_COLOR: copy_array(fog.Color, params); break;
    default: gl_error(ctx, GL_INVALID_ENUM, "glFog");
  }
}

bool gl_fog_factors(const gl_fog_attrib& fog, GLuint n, GLfloat values[]) {
  switch (fog.Mode) {
    case GL_LINEAR: linear_factors(n, values, fog.End, 1.0f / (fog.End - fog.Start)); return true;
    case GL_EXP: exponential_factors<false>(n, values, -fog.Density); return true;
    case GL_EXP2: exponential_factors<true>(n, values, -(fog.Density * fog.Density)); return true;
    default: return false;
  }
}

// In double precision, so that a surface of the fog's own colour keeps it at every distance.
void gl_fog_blend(const gl_fog_attrib& fog, GLuint n, const GLfloat factor[], GLubyte rgba[][4]) {
  const std::array color = {fog.Color[0] * 255.0f, fog.Color[1] * 255.0f, fog.Color[2] * 255.0f};
  for (GLuint i = wide_fog_blend(color, n, factor, rgba); i < n; ++i) {
    const GLdouble f = factor[i];
    for (int c = 0; c < 3; ++c) {
      rgba[i][c] = clamp_to_byte(f * rgba[i][c] + (1 - f) * color[c]);
    }
  }
}

void gl_fog_blend(const gl_fog_attrib& fog, GLuint n, const GLfloat factor[], GLuint index[]) {
  const GLdouble fog_index = fog.Index;
  for (GLuint i = 0; i < n; ++i) index[i] = to_index(index[i] + (1.0 - factor[i]) * fog_index);
}

void gl_fog_rgba_pixels(gl_context* ctx, GLuint n, const GLushort z[], GLubyte rgba[][4]) {
  gl_apply_fog(ctx, n, eye_z_from_depth(ctx, z), rgba, "Bad fog mode in gl_fog_rgba_pixels");
}

void gl_fog_ci_pixels(gl_context* ctx, GLuint n, const GLushort z[], GLuint index[]) {
  gl_apply_fog(ctx, n, eye_z_from_depth(ctx, z), index, "Bad fog mode in gl_fog_ci_pixels");
}
