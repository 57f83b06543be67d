#include "raster/aliased_lines.h"

#include "raster/line_attributes.h"

namespace {

constexpr int INDEX_FRACTION_BITS = 8;

void fill_positions(GLint n, line_stepper& line, GLint x[], GLint y[]) {
  line_stepper at = line;  // a copy that the stores cannot alias
  for (GLint i = 0; i < n; ++i, at.advance()) {
    x[i] = at.x();
    y[i] = at.y();
  }
  line = at;
}

// One pass over the steps, which is quickest while they are few.
template <paint Paint, bool WithDepth>
void append_short_line(gl_context* ctx, GLuint va, GLuint vb, line_stepper at) {
  const vertex_buffer& vertices = *ctx->VB;
  pixel_buffer& pb = *ctx->PB;
  const size_t first = pb.Count;
  const GLint steps = at.steps();
  line_fragments<Paint, false, INDEX_FRACTION_BITS> fragments(vertices, va, vb, va, vb, steps);
  const depth_ramp depths = WithDepth ? line_depths(vertices, va, vb, steps) : depth_ramp{};
  for_each_depth(depths, steps, [&](GLint i, GLushort z) {
    store_fragment<Paint, false>(pb, first + i, at.x(), at.y(), fragments.at_depth(z));
    at.advance();
    fragments.advance();
  });
  pb.Count += steps;
  flush_if_crowded(ctx);
}

// One pass for each attribute, so that the vector loops can serve.
template <paint Paint, bool WithDepth>
[[gnu::noinline]] void append_long_line(gl_context* ctx, GLuint va, GLuint vb) {
  const vertex_buffer& vertices = *ctx->VB;
  pixel_buffer& pb = *ctx->PB;
  line_stepper at = line_between(vertices, va, vb);
  const GLint steps = at.steps();
  line_indexes<INDEX_FRACTION_BITS> indexes;
  if constexpr (Paint == paint::index) indexes = {vertices, va, vb, steps};

  // One round, unless an end escaped clipping.
  for (GLint done = 0; done < steps; done += MAX_WIDTH) {
    const GLint n = std::min(steps - done, MAX_WIDTH);
    const GLuint first = pb.Count;
    fill_positions(n, at, pb.X + first, pb.Y + first);
    if constexpr (WithDepth) {
      fill_depths(n, line_depths(vertices, va, vb, steps).from(done), pb.Z + first);
    }
    if constexpr (Paint == paint::color) {
      fill_colors(n, line_colors(vertices, va, vb, steps).from(done), pb.Rgba + first);
    } else if constexpr (Paint == paint::index) {
      for (GLint i = 0; i < n; ++i, indexes.advance()) pb.Index[first + i] = indexes.index();
    }
    pb.Count += n;
    flush_if_crowded(ctx);
  }
}

template <paint Paint, bool WithDepth>
void draw_thin_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  begin_painting<Paint>(ctx, painted_like(*ctx->VB, pv));
  const line_stepper at = line_between(*ctx->VB, va, vb);
  if (at.steps() >= LONG_ROW) {
    append_long_line<Paint, WithDepth>(ctx, va, vb);
  } else if (at.steps() > 0) {
    append_short_line<Paint, WithDepth>(ctx, va, vb, at);
  }
}

// The pixels that one step covers across the line, counted from the stepper's position.
struct line_column {
  GLint first, count;
};

line_column column_of(const gl_line_attrib& line, bool textured) {
  // The plain line of width 2 lies one pixel higher or further right than every other of its width.
  if (line.Width == 2 && !line.StippleFlag && !textured) return {0, 2};
  const GLint width = to_int(clamp_to(line.Width, 1, MAX_LINE_WIDTH));
  return {-(width / 2), width};
}

template <paint Paint, bool Textured>
inline void append_column(gl_context* ctx, const line_stepper& at, line_column column,
                          const fragment& f) {
  pixel_buffer& pb = *ctx->PB;
  const GLint across_x = at.x_major() ? 0 : 1, across_y = 1 - across_x;
  GLuint count = pb.Count;
  for (GLint k = column.first; k < column.first + column.count; ++k) {
    store_fragment<Paint, Textured>(pb, count, at.x() + k * across_x, at.y() + k * across_y, f);
    pb.Count = ++count;
    if (count >= PB_FLUSH_THRESHOLD) [[unlikely]] {
      gl_flush_pb(ctx);
      count = 0;
    }
  }
}

template <paint Paint, bool Textured>
void draw_wide_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const vertex_buffer& vertices = *ctx->VB;
  begin_painting<Paint>(ctx, painted_like(vertices, pv));
  line_stepper at = line_between(vertices, va, vb);
  const GLint steps = at.steps();
  if (steps == 0) return;

  const line_column column = column_of(ctx->Line, Textured);
  line_fragments<Paint, Textured, INDEX_FRACTION_BITS> fragments(vertices, va, vb, va, vb, steps);

  for_each_depth(line_depths(vertices, va, vb, steps), steps, [&](GLint, GLushort z) {
    if (passes_stipple(ctx)) {
      append_column<Paint, Textured>(ctx, at, column, fragments.at_depth(z));
    }
    at.advance();
    fragments.advance();
  });
}

}  // namespace

constexpr gl_line_func mono_index_line = draw_thin_line<paint::mono_index, false>;
constexpr gl_line_func mono_index_z_line = draw_thin_line<paint::mono_index, true>;
constexpr gl_line_func mono_color_line = draw_thin_line<paint::mono_color, false>;
constexpr gl_line_func mono_color_z_line = draw_thin_line<paint::mono_color, true>;
constexpr gl_line_func shaded_index_line = draw_thin_line<paint::index, false>;
constexpr gl_line_func shaded_index_z_line = draw_thin_line<paint::index, true>;
constexpr gl_line_func shaded_color_line = draw_thin_line<paint::color, false>;
constexpr gl_line_func shaded_color_z_line = draw_thin_line<paint::color, true>;

constexpr gl_line_func wide_mono_index_line = draw_wide_line<paint::mono_index, false>;
constexpr gl_line_func wide_mono_color_line = draw_wide_line<paint::mono_color, false>;
constexpr gl_line_func wide_shaded_index_line = draw_wide_line<paint::index, false>;
constexpr gl_line_func wide_shaded_color_line = draw_wide_line<paint::color, false>;
constexpr gl_line_func mono_texture_line = draw_wide_line<paint::mono_color, true>;
constexpr gl_line_func shaded_texture_line = draw_wide_line<paint::color, true>;
