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

template <paint Paint, bool WithDepth>
void draw_thin_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const vertex_buffer& vertices = *ctx->VB;
  pixel_buffer& pb = *ctx->PB;
  begin_painting<Paint>(ctx, painted_like(vertices, pv));
  line_stepper at = line_between(vertices, va, vb);
  const GLint steps = at.steps();
  if (steps == 0) return;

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
void draw_wide_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const vertex_buffer& vertices = *ctx->VB;
  begin_painting<Paint>(ctx, painted_like(vertices, pv));
  line_stepper at = line_between(vertices, va, vb);
  const GLint steps = at.steps();
  if (steps == 0) return;

  const line_column column = column_of(ctx->Line, Textured);
  const GLint across_x = at.x_major() ? 0 : 1, across_y = 1 - across_x;
  line_fragments<Paint, Textured, INDEX_FRACTION_BITS> fragments(vertices, va, vb, va, vb, steps);

  for_each_depth(line_depths(vertices, va, vb, steps), steps, [&](GLint, GLushort z) {
    if (passes_stipple(ctx)) {
      const fragment f = fragments.at_depth(z);
      for (GLint k = column.first; k < column.first + column.count; ++k) {
        append_fragment<Paint, Textured>(ctx, at.x() + k * across_x, at.y() + k * across_y, f);
        flush_if_crowded(ctx);
      }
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
