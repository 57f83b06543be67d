/*
 * Takes horizontal spans of fragments through the per-fragment operations to the colour buffer. A
 * span is first clipped, then textured if need be, then put through the alpha test, stipple,
 * stencil and depth tests, fog and the write. A span of one colour stays a single value unless fog
 * forces it into an array. Clipping yields a count of entries to skip, by which the caller's
 * arrays must be advanced.
 */
#include "fragment/span.h"

#include <bit>

#include "fragment/alpha_test.h"
#include "fragment/color_write.h"
#include "fragment/fog.h"
#include "fragment/scissor.h"
#include "fragment/stencil.h"
#include "velk/upcalls.h"

namespace {

using span_mask = fragment_mask<row_positions>;

// Every span is cut here, whatever the viewport promises: all later steps address memory unchecked.
clipped_span visible_part(const gl_context* ctx, GLuint n, GLint x, GLint y) {
  // The limit also bounds the local colour arrays below, which hold MAX_WIDTH entries. Whatever a
  // longer span has beyond that is dropped.
  return cut_to_scissored_window(ctx, std::min<GLuint>(n, MAX_WIDTH), x, y);
}

void polygon_stipple_span(const gl_context* ctx, row_positions at, GLubyte mask[]) {
  // Rotating by x brings the first pixel's bit to the top. At x = 35 the row turns by 3, so bit
  // 28, which belongs to column 3 of the pattern, becomes bit 31.
  const GLuint pattern = std::rotl(ctx->PolygonStipple[at.y % 32], at.x);
  with_wide_registers(at.n, [=] {
    // Relies on mask bytes being 0 or 1: the AND then keeps only the lowest bit of the shifted
    // pattern.
    for (GLuint i = 0; i < at.n; ++i) mask[i] &= pattern >> (31 - i % 32);
  });
}

void add_specular_span(GLuint n, GLubyte (*__restrict rgba)[4], const GLubyte spec[][4]) {
  for (GLuint i = 0; i < n; ++i) {
    // The sum is formed as an int, so 200 + 100 is cut to 255 instead of wrapping to 44. Alpha is
    // left out.
    for (int c = 0; c < 3; ++c) rgba[i][c] = std::min(rgba[i][c] + spec[i][c], 255);
  }
}

// The steps that follow the alpha test. False when no colour is to be written. The stipple only
// removes fragments, as the alpha test does, so their order is free.
bool test_fragments(gl_context* ctx, row_positions at, const GLushort z[], GLenum primitive,
                    span_mask& mask) {
  if (ctx->Polygon.StippleFlag && primitive == GL_POLYGON) {
    polygon_stipple_span(ctx, at, mask.bytes);
    mask.in_use = true;
  }
  if (ctx->Stencil.Enabled) {
    if (!gl_stencil_span(ctx, at.n, at.x, at.y, mask.bytes)) return false;
    gl_depth_stencil_span(ctx, at.n, at.x, at.y, z, mask.bytes);
    mask.in_use = true;
  } else if (ctx->Depth.Test) {
    const GLuint passed = ctx->Driver.DepthTestSpan(ctx, at.n, at.x, at.y, z, mask.bytes);
    if (passed == 0) return false;
    // A full count means that no fragment was removed, so the flag keeps its earlier value. With
    // 99 of 100 passed, the mask has a hole and must be heeded.
    mask.in_use |= passed < at.n;
  }
  return !(ctx->RasterMask & RASTER_NO_DRAW);
}

// All that happens to a clipped span from fog on. Works on `colors` in place.
template <class Color>
void finish_span(gl_context* ctx, row_positions at, const GLushort z[], Color colors[],
                 GLenum primitive) {
  span_mask mask(at);
  if constexpr (is_rgba<Color>) {
    // The alpha test sees textured colours, because write_span calls `texture` before it comes
    // here.
    if (ctx->Color.AlphaEnabled) {
      if (!gl_alpha_test(ctx, at.n, colors, mask.bytes)) return;
      mask.in_use = true;
    }
  }
  if (!test_fragments(ctx, at, z, primitive, mask)) return;
  // Fog leaves alpha alone, so it can wait for the tests and spare hidden spans its cost.
  if (span_needs_fog(ctx, primitive)) fog_fragments(ctx, at.n, z, colors);
  write_colors(ctx, at, colors, mask);
}

// `texture(skip, n, colors)` colours the n fragments that clipping left, from entry `skip` on.
template <class Color>
void write_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], Color colors[],
                GLenum primitive, bool keep_colors, auto texture) {
  // If the box starts at 0, a span of 10 at x = -3 gives skip 3 and at.n 7, starting at x = 0.
  const auto [skip, at] = visible_part(ctx, n, x, y);
  if (at.n == 0) return;
  Color backup[MAX_WIDTH];
  Color* working = colors + skip;
  // The later steps write into the colours, so a caller's array that must survive is copied first.
  // The copy holds only the visible part and starts at its entry 0, while z and the texture
  // coordinates still need `skip`.
  if (keep_colors || (ctx->RasterMask & RASTER_MULTI_DRAW)) {
    std::memcpy(backup, working, at.n * sizeof(Color));
    working = backup;
  }
  texture(skip, at.n, working);
  // Field by field, because a plain copy would go by way of the stack.
  finish_span(ctx, {at.n, at.x, at.y}, z + skip, working, primitive);
}

template <class Color>
void write_untextured_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                           Color colors[], GLenum primitive) {
  // Nothing is textured here, so a pixel rectangle's colours need a copy only when MutablePixels
  // is set. A textured one is always copied.
  write_span(ctx, n, x, y, z, colors, primitive, primitive == GL_BITMAP && ctx->MutablePixels,
             [](GLuint, GLuint, Color*) {});
}

void write_textured_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                         GLubyte rgba[][4], const GLubyte spec[][4], GLenum primitive,
                         auto texture) {
  write_span(ctx, n, x, y, z, rgba, primitive, primitive == GL_BITMAP,
             [&](GLuint skip, GLuint count, GLubyte working[][4]) {
               texture(skip, count, working);
               // Added after all texturing, so that the texture does not tint or darken the
               // highlight. `spec` still has the caller's indexing and needs `skip`; `working`
               // does not.
               if (spec && ctx->Light.Model.ColorControl == GL_SEPARATE_SPECULAR_COLOR) {
                 add_specular_span(count, working, spec + skip);
               }
             });
}

template <class Color>
void write_mono_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                     const Color& color, GLenum primitive) {
  const auto [skip, at] = visible_part(ctx, n, x, y);
  if (at.n == 0) return;
  // Fog depends on each fragment's depth, so one colour no longer serves. finish_span does the
  // alpha test itself, hence the return before the one below.
  if (span_needs_fog(ctx, primitive)) {
    Color colors[MAX_WIDTH];
    repeat_color(colors, at.n, color);
    return finish_span(ctx, at, z + skip, colors, primitive);
  }
  if constexpr (is_rgba<Color>) {
    // One test decides for the whole span, before any stencil or depth step runs.
    if (!passes_alpha_test(ctx, color)) return;
  }
  span_mask mask(at);
  if (test_fragments(ctx, at, z + skip, primitive, mask)) write_mono_color(ctx, at, color, mask);
}

// A coordinate that the texture does not need may come as null.
const GLfloat* skipping(const GLfloat values[], GLuint skip) {
  // Null must stay null: with an offset added it would pass for an array.
  return values ? values + skip : nullptr;
}

}  // namespace

void gl_write_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                        GLubyte rgba[][4], GLenum primitive) {
  write_untextured_span(ctx, n, x, y, z, rgba, primitive);
}

void gl_write_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                         GLuint index[], GLenum primitive) {
  write_untextured_span(ctx, n, x, y, z, index, primitive);
}

void gl_write_monocolor_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                             const GLubyte color[4], GLenum primitive) {
  const rgba_color rgba = {color[0], color[1], color[2], color[3]};
  write_mono_span(ctx, n, x, y, z, rgba, primitive);
}

void gl_write_monoindex_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                             GLuint index, GLenum primitive) {
  write_mono_span(ctx, n, x, y, z, index, primitive);
}

void gl_write_texture_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[],
                           const GLfloat s[], const GLfloat t[], const GLfloat u[],
                           const GLfloat lambda[], GLubyte rgba[][4], const GLubyte spec[][4],
                           GLenum primitive) {
  const auto texture = [&](GLuint skip, GLuint count, GLubyte working[][4]) {
    // Unlike the other coordinates, s is advanced without a null test, so it must be given.
    gl_texture_pixels(ctx, 0, count, s + skip, skipping(t, skip), skipping(u, skip),
                      skipping(lambda, skip), working);
  };
  write_textured_span(ctx, n, x, y, z, rgba, spec, primitive, texture);
}

void gl_write_multitexture_span(gl_context* ctx, GLuint units, GLuint n, GLint x, GLint y,
                                const GLushort z[], const GLfloat s[][MAX_WIDTH],
                                const GLfloat t[][MAX_WIDTH], const GLfloat u[][MAX_WIDTH],
                                const GLfloat lambda[][MAX_WIDTH], GLubyte rgba[][4],
                                const GLubyte spec[][4], GLenum primitive) {
  const auto texture = [&](GLuint skip, GLuint count, GLubyte working[][4]) {
    // The units work in turn on the same colours, each starting from what the one before left, so
    // their order matters.
    for (GLuint unit = 0; unit < units; ++unit) {
      // A unit names the coordinate set it reads, so two units may share one. The arrays are
      // indexed by set, not by unit.
      const GLuint set = ctx->Texture.Unit[unit].EnvCoordSet;
      gl_texture_pixels(ctx, unit, count, s[set] + skip, t[set] + skip, u[set] + skip,
                        lambda ? lambda[set] + skip : nullptr, working);
    }
  };
  write_textured_span(ctx, n, x, y, z, rgba, spec, primitive, texture);
}
