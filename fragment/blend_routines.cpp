/*
 * Blends an array of source colours with the colours already in the buffer, leaving the result in
 * the source array. choose_blend_routine maps the equation and factors to a routine: a channel
 * minimum or maximum, an entry of FAST_BLENDS, or do_blend for everything else. Alpha blending and
 * do_blend first run a vector form over whole groups of N pixels, then a scalar loop takes over at
 * the index it returns, so both forms must give the same bytes. Fragments whose mask byte is 0
 * keep their source colour. The factor table serves both the validity checks and do_blend.
 */
#include "fragment/blend_routines.h"

#include <algorithm>

#include "velk/color.h"
#include "velk/numbers.h"
#include "velk/wide_doubles.h"
#include "velk/wide_loops.h"

namespace {

// ---- The integer routines ----

// A weighted sum of two bytes fits in 16 bits, so one word carries two channels at a time.
constexpr GLuint EVEN_BYTES = 0x00FF00FF;

// Blends whole groups of N pixels, with two 16-bit lanes to a pixel, and returns the index at
// which the caller must go on.
GLuint wide_blend_alpha(GLuint n, const GLubyte mask[], GLubyte rgba[][4],
                        const GLubyte dest[][4]) {
  return with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    GLuint i = 0;
    for (; i + N <= n; i += N) {
      const auto s = load_lanes<u16x2<N>>(rgba + i), d = load_lanes<u16x2<N>>(dest + i);
      // A masked-off pixel becomes all ones here, so its alpha reads as 255. That leads to weights
      // of 256 and 0, which return the source unchanged without a branch.
      const u32<N> opacity = (u32<N>(s) | u32<N>(load_widened<N>(mask + i) == 0)) >> ALPHA_SHIFT;
      const auto alpha = u16x2<N>(opacity | opacity << 16);
      // A comparison that holds is -1, and a weight of 256 keeps its colour exactly.
      const auto s_weight = alpha - u16x2<N>(alpha == 255);
      // At alpha 0 the weight rises from 255 to 256. With 255 the destination would lose a level,
      // as 200 * 255 >> 8 is 199.
      const auto d_weight = 255 - alpha - u16x2<N>(alpha == 0);
      // The weights add up to 255, or to 256 at either end of the alpha range, so a sum is at most
      // 255 * 256 = 65280 and fits its lane. Source 200 over destination 100 at alpha 128 gives
      // 200 * 128 + 100 * 127 = 38300, and 38300 >> 8 is 149.
      const auto even = (s & 0xFF) * s_weight + (d & 0xFF) * d_weight;
      const auto odd = (s >> 8) * s_weight + (d >> 8) * d_weight;
      // The odd channels were shifted down before the multiplication, so their results already sit
      // in the high byte and only the low byte has to be cleared.
      store_lanes(rgba + i, even >> 8 | (odd & 0xFF00));
    }
    return i;
  });
}

// Finishes the pixels that the vector loop left, one 32-bit word at a time. Alpha 0 and 255 are
// picked out explicitly, with the same result as the weight of 256.
void blend_alpha_fast(gl_context*, GLuint n, const GLubyte mask[], GLubyte rgba[][4],
                      const GLubyte dest[][4]) {
  for (GLuint i = wide_blend_alpha(n, mask, rgba, dest); i < n; ++i) {
    const GLuint s = load<GLuint>(rgba[i]), d = load<GLuint>(dest[i]);
    const GLuint alpha = (s >> ALPHA_SHIFT) & 0xFF, rest = 255 - alpha;
    // Each half of the word holds a sum of at most 255 * 255 = 65025, so nothing carries into the
    // neighbouring channel.
    const GLuint even = (s & EVEN_BYTES) * alpha + (d & EVEN_BYTES) * rest;
    const GLuint odd = (s >> 8 & EVEN_BYTES) * alpha + (d >> 8 & EVEN_BYTES) * rest;
    const GLuint mixed = alpha == 0 ? d : merge_bits(EVEN_BYTES, even >> 8, odd);
    const bool unchanged = (mask[i] == 0) | (alpha == 255);
    store(rgba[i], unchanged ? s : mixed);
  }
}

// Applies Combine to all four channels, alpha included. It is a template argument, so it can be
// inlined into the loop.
template <GLubyte (*Combine)(GLubyte source, GLubyte dest)>
void blend_channels(gl_context*, GLuint n, const GLubyte mask[], GLubyte rgba[][4],
                    const GLubyte dest[][4]) {
  with_wide_registers(n, [=] {
    for (std::size_t i = 0; i < n; ++i) {
      // All ones or all zeros select the new or the old channel bit by bit, so drawn and
      // masked-off pixels take the same path.
      const GLubyte drawn = mask[i] ? 0xFF : 0;
      for (int c = 0; c < 4; ++c) {
        rgba[i][c] = merge_bits(drawn, Combine(rgba[i][c], dest[i][c]), rgba[i][c]);
      }
    }
  });
}

// The bytes are promoted to int before the addition, so 200 + 100 is 300 and is cut to 255 instead
// of wrapping to 44.
GLubyte saturated_sum(GLubyte s, GLubyte d) { return std::min(s + d, 255); }
GLubyte product(GLubyte s, GLubyte d) { return (s * d) >> 8; }
GLubyte smaller(GLubyte s, GLubyte d) { return s < d ? s : d; }
GLubyte larger(GLubyte s, GLubyte d) { return s > d ? s : d; }

constexpr gl_blend_func blend_sum_saturate = blend_channels<saturated_sum>;
constexpr gl_blend_func blend_product = blend_channels<product>;
constexpr gl_blend_func blend_channel_min = blend_channels<smaller>;
constexpr gl_blend_func blend_channel_max = blend_channels<larger>;

// ---- The general routine ----

enum class operand {
  // Also serves GL_ONE, as 1 minus zero.
  zero,
  source_color,
  source_alpha,
  dest_color,
  dest_alpha,
  constant_color,
  constant_alpha,
  saturated_alpha
};

// The sides of the equation on which a factor may stand.
constexpr GLuint SOURCE = 1, DEST = 2, EITHER = SOURCE | DEST;

struct blend_factor {
  GLenum name;
  GLuint sides;
  operand value;
  bool one_minus;
};

// GL_ZERO has to stay first, because factor_or_zero falls back on FACTORS[0]. The colour factors
// are one-sided: GL_SRC_COLOR may weight only the destination, and GL_DST_COLOR only the source.
constexpr blend_factor FACTORS[] = {
    {GL_ZERO, EITHER, operand::zero, false},
    {GL_ONE, EITHER, operand::zero, true},
    {GL_SRC_COLOR, DEST, operand::source_color, false},
    {GL_ONE_MINUS_SRC_COLOR, DEST, operand::source_color, true},
    {GL_SRC_ALPHA, EITHER, operand::source_alpha, false},
    {GL_ONE_MINUS_SRC_ALPHA, EITHER, operand::source_alpha, true},
    {GL_DST_ALPHA, EITHER, operand::dest_alpha, false},
    {GL_ONE_MINUS_DST_ALPHA, EITHER, operand::dest_alpha, true},
    {GL_DST_COLOR, SOURCE, operand::dest_color, false},
    {GL_ONE_MINUS_DST_COLOR, SOURCE, operand::dest_color, true},
    {GL_SRC_ALPHA_SATURATE, SOURCE, operand::saturated_alpha, false},
    {GL_CONSTANT_COLOR_EXT, EITHER, operand::constant_color, false},
    {GL_ONE_MINUS_CONSTANT_COLOR_EXT, EITHER, operand::constant_color, true},
    {GL_CONSTANT_ALPHA_EXT, EITHER, operand::constant_alpha, false},
    {GL_ONE_MINUS_CONSTANT_ALPHA_EXT, EITHER, operand::constant_alpha, true},
};

// Returns null for an unknown name and also for a known one on the wrong side, such as
// GL_SRC_COLOR for SOURCE.
const blend_factor* find_factor(GLenum name, GLuint side) {
  for (const blend_factor& factor : FACTORS) {
    if (factor.name == name) return factor.sides & side ? &factor : nullptr;
  }
  return nullptr;
}

const blend_factor& factor_or_zero(gl_context* ctx, GLenum name, GLuint side, const char* problem) {
  if (const blend_factor* factor = find_factor(name, side)) return *factor;
  gl_problem(ctx, problem);
  return FACTORS[0];
}

// The multiplier is single precision, so 255 gives slightly more than 1.
constexpr GLdouble PER_LEVEL = 1.0f / 255.0f;
constexpr GLdouble fraction(GLubyte c) { return c * PER_LEVEL; }

// Turns one factor into a weight for each channel of n pixels. A weight is base + sign * value,
// that is value or 1 - value, so the switch only chooses where the value comes from and each case
// gets its own loop. This must run before sum_weighted, which overwrites the source colours read
// here.
void compute_weights(const blend_factor& factor, const GLfloat constant[4], GLuint n,
                     const GLubyte source[][4], const GLubyte dest[][4],
                     GLdouble (*__restrict weights)[4]) {
  const GLdouble base = factor.one_minus ? 1 : 0, sign = factor.one_minus ? -1 : 1;
  const auto fill = [=](auto value) {
    for (GLuint i = 0; i < n; ++i) {
      // As 255 * PER_LEVEL is slightly above 1, 1 - value can fall just below 0 and is held at 0.
      for (int c = 0; c < 4; ++c) weights[i][c] = std::max(base + sign * value(i, c), 0.0);
    }
  };
  switch (factor.value) {
    case operand::zero: return fill([](GLuint, int) { return 0.0; });
    case operand::source_color:
      return fill([=](GLuint i, int c) { return fraction(source[i][c]); });
    case operand::source_alpha: return fill([=](GLuint i, int) { return fraction(source[i][3]); });
    case operand::dest_color: return fill([=](GLuint i, int c) { return fraction(dest[i][c]); });
    case operand::dest_alpha: return fill([=](GLuint i, int) { return fraction(dest[i][3]); });
    case operand::constant_color: return fill([=](GLuint, int c) { return constant[c]; });
    case operand::constant_alpha: return fill([=](GLuint, int) { return constant[3]; });
    case operand::saturated_alpha:
      return fill([=](GLuint i, int c) {
        // Alpha itself has weight 1. A colour takes the source alpha or the room left in the
        // destination alpha, whichever is less: alphas of 200 and 155 give about 100/255.
        return c == 3 ? 1 : std::min(fraction(source[i][3]), 1 - fraction(dest[i][3]));
      });
  }
}

// An equation that is neither of the two subtractions gets two positive signs and so adds.
int source_sign_of(GLenum equation) { return equation == GL_FUNC_REVERSE_SUBTRACT_EXT ? -1 : 1; }
int dest_sign_of(GLenum equation) { return equation == GL_FUNC_SUBTRACT_EXT ? -1 : 1; }

// The sum is truncated, not rounded to nearest. Source 200 over destination 100 at alpha 128 comes
// to about 150.2 and is stored as 150, where blend_alpha_fast gives 149.
void sum_weighted(GLenum equation, GLuint n, const GLubyte mask[], GLubyte (*__restrict rgba)[4],
                  const GLdouble source_weights[][4], const GLubyte dest[][4],
                  const GLdouble dest_weights[][4]) {
  const int source_sign = source_sign_of(equation), dest_sign = dest_sign_of(equation);
  for (GLuint i = 0; i < n; ++i) {
    const GLubyte drawn = mask[i] ? 0xFF : 0;
    for (int c = 0; c < 4; ++c) {
      // Rounding to single precision first lifts a sum that falls just short of a whole number.
      const auto sum = static_cast<GLfloat>(source_sign * rgba[i][c] * source_weights[i][c] +
                                            dest_sign * dest[i][c] * dest_weights[i][c]);
      const GLint whole = static_cast<GLint>(sum);  // no weight is much above 1
      rgba[i][c] = merge_bits<GLubyte>(drawn, std::clamp(whole, 0, 255), rgba[i][c]);
    }
  }
}

// ---- The general routine, vector form ----

// The channels of half of the pixels in hand.
template <int N>
struct blend_inputs {
  f64_half<N> source[4], dest[4];
};

// Vector counterpart of the switch in compute_weights. The cases must stay in step, because the
// pixels of one call can be divided between the two forms.
template <int N>
VELK_LANES inline f64_half<N> operand_lanes(operand value, const GLfloat constant[4],
                                            const blend_inputs<N>& in, int c) {
  const f64_half<N> zero{};
  switch (value) {
    case operand::zero: break;
    case operand::source_color: return in.source[c] * PER_LEVEL;
    case operand::source_alpha: return in.source[3] * PER_LEVEL;
    case operand::dest_color: return in.dest[c] * PER_LEVEL;
    case operand::dest_alpha: return in.dest[3] * PER_LEVEL;
    case operand::constant_color: return zero + GLdouble{constant[c]};
    case operand::constant_alpha: return zero + GLdouble{constant[3]};
    case operand::saturated_alpha:
      return c == 3 ? zero + 1 : min_lanes(in.source[3] * PER_LEVEL, 1 - in.dest[3] * PER_LEVEL);
  }
  return zero;
}

template <int N>
VELK_LANES inline f64_half<N> weight_lanes(blend_factor factor, const GLfloat constant[4],
                                           const blend_inputs<N>& in, int c) {
  const f64_half<N> value = operand_lanes(factor.value, constant, in, c);
  return max_lanes(factor.one_minus ? 1 - value : value, f64_half<N>{});
}

GLuint wide_do_blend(const gl_color_attrib& color, blend_factor source_factor,
                     blend_factor dest_factor, GLuint n, const GLubyte mask[], GLubyte rgba[][4],
                     const GLubyte dest[][4]) {
  const GLdouble source_sign = source_sign_of(color.BlendEquation),
                 dest_sign = dest_sign_of(color.BlendEquation);
  const GLfloat* constant = color.BlendColor;
  return with_lanes([=]<int N>(lanes<N>) VELK_LANES {
    GLuint i = 0;
    for (; i + N <= n; i += N) {
      const auto s = load_lanes<i32<N>>(rgba + i), d = load_lanes<i32<N>>(dest + i);
      blend_inputs<N> in[2];
      for (int c = 0; c < 4; ++c) {
        const auto sources = to_doubles(byte_of(s, c)), dests = to_doubles(byte_of(d, c));
        for (int half = 0; half < 2; ++half) {
          in[half].source[c] = sources[half];
          in[half].dest[c] = dests[half];
        }
      }
      u32<N> blended{};
      for (int c = 0; c < 4; ++c) {
        double_lanes<N> sum;
        for (int half = 0; half < 2; ++half) {
          sum[half] =
              source_sign * in[half].source[c] *
                  weight_lanes(source_factor, constant, in[half], c) +
              dest_sign * in[half].dest[c] * weight_lanes(dest_factor, constant, in[half], c);
        }
        // Clamping comes before truncation here and after it in sum_weighted, yet the byte is the
        // same: -0.5 ends as 0 and 255.7 as 255 either way. A value within 0 to 255 cannot spill
        // into another channel when shifted.
        blended |= u32<N>(truncate_lanes(clamp_lanes(to_floats(sum), 0.0f, 255.0f)))
                   << shift_of_byte(c);
      }
      store_lanes(rgba + i, select_lanes(load_widened<N>(mask + i) == 0, u32<N>(s), blended));
    }
    return i;
  });
}

// Looks up the factors once per call and lets the vector form take what it can. The rest goes
// through in chunks, with both sets of weights computed before the colours are replaced; 100
// remaining pixels would make chunks of 64 and 36.
void do_blend(gl_context* ctx, GLuint n, const GLubyte mask[], GLubyte rgba[][4],
              const GLubyte dest[][4]) {
  const gl_color_attrib& color = ctx->Color;
  const blend_factor& source_factor =
      factor_or_zero(ctx, color.BlendSrc, SOURCE, "Bad blend source factor in do_blend");
  const blend_factor& dest_factor =
      factor_or_zero(ctx, color.BlendDst, DEST, "Bad blend dest factor in do_blend");

  constexpr GLuint CHUNK = 64;  // keeps the weights in the nearest cache
  GLdouble source_weights[CHUNK][4], dest_weights[CHUNK][4];
  for (GLuint i = wide_do_blend(color, source_factor, dest_factor, n, mask, rgba, dest); i < n;
       i += CHUNK) {
    const GLuint count = std::min(n - i, CHUNK);
    compute_weights(source_factor, color.BlendColor, count, rgba + i, dest + i, source_weights);
    compute_weights(dest_factor, color.BlendColor, count, rgba + i, dest + i, dest_weights);
    sum_weighted(color.BlendEquation, count, mask + i, rgba + i, source_weights, dest + i,
                 dest_weights);
  }
}

// ---- Choosing ----

struct fast_blend {
  GLenum equation, source, dest;
  gl_blend_func routine;
};

// A zero weight drops out, so several settings amount to the same product: 0 * s + s * d and d * s
// - 0 * d are both s * d. GL_FUNC_SUBTRACT_EXT with GL_ZERO and GL_SRC_COLOR cannot join them,
// since 0 - s * d is clamped to 0.
constexpr fast_blend FAST_BLENDS[] = {
    {GL_FUNC_ADD_EXT, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, blend_alpha_fast},
    {GL_FUNC_ADD_EXT, GL_ONE, GL_ONE, blend_sum_saturate},
    {GL_FUNC_ADD_EXT, GL_ZERO, GL_SRC_COLOR, blend_product},
    {GL_FUNC_REVERSE_SUBTRACT_EXT, GL_ZERO, GL_SRC_COLOR, blend_product},
    {GL_FUNC_ADD_EXT, GL_DST_COLOR, GL_ZERO, blend_product},
    {GL_FUNC_SUBTRACT_EXT, GL_DST_COLOR, GL_ZERO, blend_product},
};

}  // namespace

bool is_blend_source_factor(GLenum factor) { return find_factor(factor, SOURCE) != nullptr; }
bool is_blend_dest_factor(GLenum factor) { return find_factor(factor, DEST) != nullptr; }

// Minimum and maximum come first because they ignore the factors. The choice rests on the equation
// and the two factors, so it has to be made again when one of them changes; do_blend reads the
// constant colour at each call.
gl_blend_func choose_blend_routine(const gl_color_attrib& color) {
  if (color.BlendEquation == GL_MIN_EXT) return blend_channel_min;
  if (color.BlendEquation == GL_MAX_EXT) return blend_channel_max;
  for (const auto& [equation, source, dest, routine] : FAST_BLENDS) {
    if (equation == color.BlendEquation && source == color.BlendSrc && dest == color.BlendDst) {
      return routine;
    }
  }
  return do_blend;
}
