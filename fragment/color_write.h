// The end of the fragment pipeline, for spans and scattered fragments alike: logic op or blending,
// the write mask, the driver and the alpha plane, once for each buffer being drawn into.
#pragma once

#include <type_traits>

#include "fragment/alpha_buffer.h"
#include "fragment/blend.h"
#include "fragment/color_buffer.h"
#include "fragment/fog.h"
#include "fragment/logic_op.h"
#include "fragment/masking.h"
#include "fragment/positions.h"
#include "velk/context.h"

// A Color is one of these two.
using rgba_color = GLubyte[4];
using index_color = GLuint;

template <class Color>
inline constexpr bool is_rgba = std::is_same_v<Color, rgba_color>;

// One byte per fragment: 1 while it is still to be drawn, else 0.
template <class Positions>
struct fragment_mask {
  explicit fragment_mask(Positions at) {
    constexpr GLuint FEW = 32;  // a fixed size needs no call
    std::memset(bytes, 1, FEW);
    if (at.n > FEW) std::memset(bytes, 1, at.n);
  }

  // The drivers write faster when they are told that no fragment was removed.
  const GLubyte* or_null() const { return in_use ? bytes : nullptr; }

  bool in_use = false;
  GLubyte bytes[Positions::CAPACITY];
};

// The function for each step, by the kind of position and of colour.
template <class Positions, class Color>
struct color_steps;

template <>
struct color_steps<row_positions, rgba_color> {
  static constexpr auto logic_op = gl_logicop_rgba_span;
  static constexpr auto blend = gl_blend_span;
  static constexpr auto write_mask = gl_mask_rgba_span;
  static constexpr auto write = &gl_driver_table::WriteRGBASpan;
  static constexpr auto write_mono = &gl_driver_table::WriteMonoColorSpan;
  static constexpr auto write_alpha = gl_write_alpha_span;
  static constexpr auto write_mono_alpha = gl_write_mono_alpha_span;
};

template <>
struct color_steps<scattered_positions, rgba_color> {
  static constexpr auto logic_op = gl_logicop_rgba_pixels;
  static constexpr auto blend = gl_blend_pixels;
  static constexpr auto write_mask = gl_mask_rgba_pixels;
  static constexpr auto write = &gl_driver_table::WriteRGBAPixels;
  static constexpr auto write_mono = &gl_driver_table::WriteMonoColorPixels;
  static constexpr auto write_alpha = gl_write_alpha_pixels;
  static constexpr auto write_mono_alpha = gl_write_mono_alpha_pixels;
};

template <>
struct color_steps<row_positions, index_color> {
  static constexpr auto logic_op = gl_logicop_ci_span;
  static constexpr auto write_mask = gl_mask_index_span;
  static constexpr auto write = &gl_driver_table::WriteIndexSpan;
  static constexpr auto write_mono = &gl_driver_table::WriteMonoIndexSpan;
};

template <>
struct color_steps<scattered_positions, index_color> {
  static constexpr auto logic_op = gl_logicop_ci_pixels;
  static constexpr auto write_mask = gl_mask_index_pixels;
  static constexpr auto write = &gl_driver_table::WriteIndexPixels;
  static constexpr auto write_mono = &gl_driver_table::WriteMonoIndexPixels;
};

template <class Color>
void repeat_color(Color colors[], GLuint n, const Color& color) {
  const auto word = load<GLuint>(&color);
  for (GLuint i = 0; i < n; ++i) store(&colors[i], word);
}

template <class Color>
void fog_fragments(gl_context* ctx, GLuint n, const GLushort z[], Color colors[]) {
  if constexpr (is_rgba<Color>) {
    gl_fog_rgba_pixels(ctx, n, z, colors);
  } else {
    gl_fog_ci_pixels(ctx, n, z, colors);
  }
}

// Whether what is written depends on what the selected buffer holds.
template <class Color>
bool reads_destination(const gl_context* ctx) {
  return ctx->Color.SWLogicOpEnabled || ctx->Color.SWMaskingEnabled ||
         (is_rgba<Color> && ctx->Color.BlendEnabled);
}

template <class Positions, class Color>
void write_selected_buffer(gl_context* ctx, Positions at, Color colors[],
                           const fragment_mask<Positions>& mask) {
  using steps = color_steps<Positions, Color>;
  const auto [n, x, y] = at;
  if (ctx->Color.SWLogicOpEnabled) {
    steps::logic_op(ctx, n, x, y, colors, mask.bytes);
  } else if constexpr (is_rgba<Color>) {
    if (ctx->Color.BlendEnabled) steps::blend(ctx, n, x, y, colors, mask.bytes);
  }
  if (ctx->Color.SWMaskingEnabled) {
    if constexpr (std::is_same_v<Positions, row_positions>) {
      steps::write_mask(ctx, n, x, y, colors);
    } else {
      steps::write_mask(ctx, n, x, y, colors, mask.bytes);
    }
  }
  (ctx->Driver.*steps::write)(ctx, n, x, y, colors, is_rgba<Color> ? mask.or_null() : mask.bytes);
  if constexpr (is_rgba<Color>) {
    if (ctx->RasterMask & RASTER_ALPHA_BUFFER) {
      steps::write_alpha(ctx, n, x, y, colors, mask.or_null());
    }
  }
}

// The driver already has the colour. It may take the logic op or the write mask for one buffer and
// decline it for the other, so the choice is made here, with the buffer selected.
template <class Positions, class Color>
void write_selected_buffer_mono(gl_context* ctx, Positions at, const Color& color,
                                const fragment_mask<Positions>& mask) {
  using steps = color_steps<Positions, Color>;
  if (reads_destination<Color>(ctx)) {
    Color colors[Positions::CAPACITY];
    repeat_color(colors, at.n, color);
    return write_selected_buffer(ctx, at, colors, mask);
  }
  (ctx->Driver.*steps::write_mono)(ctx, at.n, at.x, at.y, mask.bytes);
  if constexpr (is_rgba<Color>) {
    if (ctx->RasterMask & RASTER_ALPHA_BUFFER) {
      steps::write_mono_alpha(ctx, at.n, at.x, at.y, color[3], mask.or_null());
    }
  }
}

// Writes the fragments that passed the tests. `colors` may be changed.
template <class Positions, class Color>
void write_colors(gl_context* ctx, Positions at, Color colors[],
                  const fragment_mask<Positions>& mask) {
  if (!(ctx->RasterMask & RASTER_MULTI_DRAW)) [[likely]] {
    return write_selected_buffer(ctx, at, colors, mask);
  }
  Color back_colors[Positions::CAPACITY];
  std::memcpy(back_colors, colors, at.n * sizeof(Color));
  write_selected_buffer(ctx, at, colors, mask);
  const color_buffer_scope back(ctx, GL_BACK);
  if (back.exists()) write_selected_buffer(ctx, at, back_colors, mask);
}

template <class Positions, class Color>
void write_mono_color(gl_context* ctx, Positions at, const Color& color,
                      const fragment_mask<Positions>& mask) {
  write_selected_buffer_mono(ctx, at, color, mask);
  if (ctx->RasterMask & RASTER_MULTI_DRAW) [[unlikely]] {
    const color_buffer_scope back(ctx, GL_BACK);
    if (back.exists()) write_selected_buffer_mono(ctx, at, color, mask);
  }
}
