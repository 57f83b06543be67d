/*
 * Turns a line between two window vertices into fragments appended to the context's pixel buffer.
 * A thin line goes from draw_thin_line into a single loop when it is short, or into one loop per
 * attribute when it is long; wide, stippled and textured lines append a column of pixels across
 * the line at each step. Both ways call begin_painting with the provoking vertex before the first
 * fragment is stored. They share pb.Count, which is raised only once the fragments below it are
 * stored and is tested for a flush after that.
 */
#include "raster/aliased_lines.h"

#include "raster/line_attributes.h"

namespace {

// Precision of the interpolated index, shared by short, long and wide lines so that they step it
// alike.
constexpr int INDEX_FRACTION_BITS = 8;

// Writes n positions and leaves `line` on the one after them, so that a further call carries on
// where this one stopped.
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
  // Count stays put until the loop ends, so the buffer needs room for the whole line beyond it.
  // The caller sends only lines of fewer than LONG_ROW steps here.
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
    // A line of MAX_WIDTH + 10 steps takes two rounds, of MAX_WIDTH and of 10. The stepper and the
    // indexes run on between rounds, while the depth and colour ramps are built anew and moved on
    // by `done`.
    const GLint n = std::min(steps - done, MAX_WIDTH);
    // Read again in each round, since the flush that ended the last one may have emptied the
    // buffer.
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
  // A line of no steps matches neither branch and stores nothing.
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

// The plain line of width 2 lies one pixel higher or further right than every other of its width.
bool is_plain_pair(const gl_line_attrib& line, bool textured) {
  // The comparison is exact: a width of 2.3 goes through column_of and gets the offsets -1 and 0,
  // where the plain pair has 0 and 1.
  return line.Width == 2 && !line.StippleFlag && !textured;
}

// Centred on the stepper's position, reaching one pixel further down or left when even.
line_column column_of(const gl_line_attrib& line) {
  // Width 3 gives the offsets -1, 0 and 1, and width 4 gives -2 to 1. The lower clamp keeps one
  // pixel for widths below 1.
  const GLint width = to_int(clamp_to(line.Width, 1, MAX_LINE_WIDTH));
  return {-(width / 2), width};
}

// A flush may fall inside the column.
template <paint Paint, bool Textured>
inline void append_column_testing_each_fragment(gl_context* ctx, const line_stepper& at,
                                                line_column column, const fragment& f) {
  pixel_buffer& pb = *ctx->PB;
  // An x-major line is widened in y and any other in x, so one factor is 1 and the other 0.
  const GLint across_x = at.x_major() ? 0 : 1, across_y = 1 - across_x;
  GLuint count = pb.Count;
  for (GLint k = column.first; k < column.first + column.count; ++k) {
    store_fragment<Paint, Textured>(pb, count, at.x() + k * across_x, at.y() + k * across_y, f);
    // The count goes back into the buffer before the test, because gl_flush_pb sees the buffer and
    // not the local copy. After a flush the column continues at slot 0.
    pb.Count = ++count;
    if (count >= PB_FLUSH_THRESHOLD) [[unlikely]] {
      gl_flush_pb(ctx);
      count = 0;
    }
  }
}

// Both pixels of the plain width-2 step go into one batch: a flush comes only after the pair.
template <paint Paint>
inline void append_pair_testing_once(gl_context* ctx, const line_stepper& at, const fragment& f) {
  pixel_buffer& pb = *ctx->PB;
  const GLint across_x = at.x_major() ? 0 : 1, across_y = 1 - across_x;
  store_fragment<Paint, false>(pb, pb.Count, at.x(), at.y(), f);
  // This slot is written before any test, so there must be room for a pair that starts just below
  // the threshold: from PB_FLUSH_THRESHOLD - 1 it raises Count to PB_FLUSH_THRESHOLD + 1.
  store_fragment<Paint, false>(pb, pb.Count + 1, at.x() + across_x, at.y() + across_y, f);
  pb.Count += 2;
  flush_if_crowded(ctx);
}

template <paint Paint, bool Textured>
void draw_wide_line(gl_context* ctx, GLuint va, GLuint vb, GLuint pv) {
  const vertex_buffer& vertices = *ctx->VB;
  begin_painting<Paint>(ctx, painted_like(vertices, pv));
  line_stepper at = line_between(vertices, va, vb);
  const GLint steps = at.steps();
  if (steps == 0) return;

  line_fragments<Paint, Textured, INDEX_FRACTION_BITS> fragments(vertices, va, vb, va, vb, steps);
  // The lambdas passed in hold `at` by reference, so the stepper may advance only after `append`
  // has used it.
  const auto each_step = [&](auto append) {
    for_each_depth(line_depths(vertices, va, vb, steps), steps, [&](GLint, GLushort z) {
      // A step that the stipple hides still advances position and attributes, or the later steps
      // would be drawn in the wrong place. The pattern is asked once per step, not once per pixel
      // of the column.
      if (passes_stipple(ctx)) append(fragments.at_depth(z));
      at.advance();
      fragments.advance();
    });
  };

  if (is_plain_pair(ctx->Line, Textured)) {
    each_step([&](const fragment& f) { append_pair_testing_once<Paint>(ctx, at, f); });
  } else {
    const line_column column = column_of(ctx->Line);
    each_step([&](const fragment& f) {
      append_column_testing_each_fragment<Paint, Textured>(ctx, at, column, f);
    });
  }
}

}  // namespace

// The extern declarations in the header give these constants external linkage; without them a
// constexpr at namespace scope would be local to its own source file.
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
// Textured lines come this way at any width; at width 1 the column is the single offset 0.
constexpr gl_line_func mono_texture_line = draw_wide_line<paint::mono_color, true>;
constexpr gl_line_func shaded_texture_line = draw_wide_line<paint::color, true>;
