/*
 * Turns points in window coordinates into fragments in the pixel buffer. draw_points joins a
 * sizing function and a shape at compile time: it drops invisible points, asks for size and fade,
 * skips NaN sizes, draws, then flushes a crowded buffer. The square and disc shapes build one
 * fragment per point and call begin_painting before appending, since that flushes a batch they
 * cannot share. draw_pixels needs no size and opens its batch once for the whole run.
 */
#include "raster/point_shapes.h"

#include "raster/fragments.h"
#include "raster/ramps.h"

namespace {

// ---- Sizes ----

struct point_extent {
  GLfloat size;  // in pixels; NaN for a point that cannot be drawn
  GLfloat fade;  // scales the alpha
};

using sizing = point_extent (*)(const gl_context* ctx, GLuint v);

point_extent fixed_size(const gl_context* ctx, GLuint) {
  return {clamp_to(ctx->Point.Size, 1, MAX_POINT_SIZE), 1};
}

GLfloat point_attenuation(const gl_context* ctx, const GLfloat eye[4]) {
  const GLfloat* k = ctx->Point.Params;
  const GLfloat distance = length3(load_float3(eye));
  return 1 / (k[0] + k[1] * distance + k[2] * (distance * distance));
}

// Below the threshold the point is drawn no smaller than the threshold and loses alpha with the
// square of its share: size 2 against threshold 4 gives a fade of 0.25.
point_extent attenuated_size(const gl_context* ctx, GLuint v) {
  const gl_point_attrib& point = ctx->Point;
  const GLfloat size = fixed_size(ctx, v).size * point_attenuation(ctx, ctx->VB->EyeCoord[v]);
  if (size < point.Threshold) {
    const GLfloat share = size / point.Threshold;
    return {std::max(point.MinSize, point.Threshold), clamp01(share * share)};
  }
  // A NaN fails both comparisons and is returned as it is, which draw_points relies on to skip the
  // point.
  return {size > point.MaxSize ? point.MaxSize : size, 1};
}

GLubyte faded(GLint alpha, GLfloat fade) { return GLubyte(to_int(fade * GLfloat(alpha))); }

// Attenuation can ask for any size.
pixel_box bounded(const gl_context* ctx, pixel_box box, GLfloat size) {
  return size > MAX_POINT_SIZE ? intersection(box, clip_box(*ctx->Buffer)) : box;
}

// ---- Shapes ----

bool is_visible(const vertex_buffer& vertices, GLuint v) {
  // fit_fixed_point also rejects NaN and coordinates of 500000 or more in magnitude, so the
  // integer conversions of the position stay in range.
  return !vertices.ClipCode[v] && fit_fixed_point(window_position(vertices, v));
}

template <bool Textured>
fragment fragment_of(const gl_context* ctx, GLuint v) {
  const vertex_buffer& vertices = *ctx->VB;
  fragment f = painted_like(vertices, v);
  f.z = saturate_depth(to_int(vertices.WinCoord[v][2] + ctx->PointZoffset));
  // A point has the same coordinates all over, so one division by q serves all its fragments.
  if constexpr (Textured) f.coords = load_float4(vertices.TexCoord[v]) / vertices.TexCoord[v][3];
  return f;
}

template <paint Paint>
void draw_pixels(gl_context* ctx, GLuint first, GLuint last) {
  const vertex_buffer& vertices = *ctx->VB;
  begin_painting<Paint>(ctx, fragment{});
  for (GLuint v = first; v <= last; ++v) {
    if (!is_visible(vertices, v)) continue;
    const GLfloat* at = vertices.WinCoord[v];
    append_fragment<Paint, false>(ctx, to_int(at[0]), to_int(at[1]), fragment_of<false>(ctx, v));
  }
  flush_if_crowded(ctx);
}

// An even square reaches further left and down. Only a textured one never shrinks to nothing.
template <paint Paint, bool Textured>
void draw_square(gl_context* ctx, GLuint v, point_extent extent) {
  fragment f = fragment_of<Textured>(ctx, v);
  // Fading comes first because begin_painting copies a mono colour into the batch, and
  // store_fragment then writes none per pixel.
  f.color[3] = faded(f.color[3], extent.fade);
  begin_painting<Paint>(ctx, f);

  // A size near 0 gives side 0 without texture; the box's maxima then lie one below its minima and
  // the loops do nothing.
  const GLint side = std::max(to_int(extent.size + 0.5), Textured ? 1 : 0);
  // Side 4 around pixel 10 covers 8 to 11, side 3 covers 9 to 11.
  const GLint left = to_int(ctx->VB->WinCoord[v][0]) - side / 2;
  const GLint bottom = to_int(ctx->VB->WinCoord[v][1]) - side / 2;
  const pixel_box box =
      bounded(ctx, {left, left + (side - 1), bottom, bottom + (side - 1)}, extent.size);
  for (GLint y = box.Ymin; y <= box.Ymax; ++y) {
    for (GLint x = box.Xmin; x <= box.Xmax; ++x) append_fragment<Paint, Textured>(ctx, x, y, f);
  }
}

// Coverage falls linearly with the squared distance, from a pixel's corner, across a ring.
template <bool Textured>
void draw_disc(gl_context* ctx, GLuint v, point_extent extent) {
  constexpr GLfloat HALF_DIAGONAL = 0.7071f;
  constexpr GLint FULL_COVERAGE = 256;
  const GLfloat radius = extent.size / 2;
  const GLfloat inner = (radius - HALF_DIAGONAL) * (radius - HALF_DIAGONAL);
  const GLfloat outer = (radius + HALF_DIAGONAL) * (radius + HALF_DIAGONAL);
  // For size 4 the squared bounds are about 1.67 and 7.33, so falloff is about 45.3 and a squared
  // distance of 4 gets a coverage near 150 of 256.
  const GLfloat falloff = FULL_COVERAGE / (outer - inner);

  fragment f = fragment_of<Textured>(ctx, v);
  // Saved because the loop overwrites f.color[3], while coverage must scale the vertex's own
  // alpha.
  const GLint alpha = f.color[3];
  begin_painting<paint::color>(ctx, f);

  const GLfloat cx = ctx->VB->WinCoord[v][0], cy = ctx->VB->WinCoord[v][1];
  const pixel_box box = bounded(
      ctx, {to_int(cx - radius), to_int(cx + radius), to_int(cy - radius), to_int(cy + radius)},
      extent.size);
  for (GLint y = box.Ymin; y <= box.Ymax; ++y) {
    for (GLint x = box.Xmin; x <= box.Xmax; ++x) {
      const GLfloat dx = GLfloat(x) - cx, dy = GLfloat(y) - cy;
      const GLfloat distance = dx * dx + dy * dy;
      if (distance >= outer) continue;
      const GLint coverage =
          distance < inner ? FULL_COVERAGE : to_int(FULL_COVERAGE - (distance - inner) * falloff);
      f.color[3] = faded(coverage * alpha / FULL_COVERAGE, extent.fade);
      append_fragment<paint::color, Textured>(ctx, x, y, f);
    }
  }
}

void draw_any_disc(gl_context* ctx, GLuint v, point_extent extent) {
  (ctx->Texture.Enabled ? draw_disc<true> : draw_disc<false>)(ctx, v, extent);
}

template <sizing Size, auto DrawShape>
void draw_points(gl_context* ctx, GLuint first, GLuint last) {
  for (GLuint v = first; v <= last; ++v) {
    if (!is_visible(*ctx->VB, v)) continue;
    const point_extent extent = Size(ctx, v);
    if (std::isnan(extent.size)) continue;
    DrawShape(ctx, v, extent);
    flush_if_crowded(ctx);
  }
}

constexpr auto index_square = draw_square<paint::mono_index, false>;
constexpr auto color_square = draw_square<paint::mono_color, false>;
constexpr auto textured_square = draw_square<paint::color, true>;

}  // namespace

// The extern declarations in the header give these constants external linkage, which constexpr
// alone would deny them, so the header must stay included here.
constexpr gl_points_func size1_ci_points = draw_pixels<paint::index>;
constexpr gl_points_func size1_rgba_points = draw_pixels<paint::color>;

constexpr gl_points_func general_ci_points = draw_points<fixed_size, index_square>;
constexpr gl_points_func general_rgba_points = draw_points<fixed_size, color_square>;
constexpr gl_points_func textured_rgba_points = draw_points<fixed_size, textured_square>;
constexpr gl_points_func antialiased_rgba_points = draw_points<fixed_size, draw_any_disc>;

// A mono index batch stores no alpha, so the fade has no effect on these.
constexpr gl_points_func attenuated_ci_points = draw_points<attenuated_size, index_square>;
constexpr gl_points_func attenuated_rgba_points = draw_points<attenuated_size, color_square>;
constexpr gl_points_func attenuated_textured_points = draw_points<attenuated_size, textured_square>;
constexpr gl_points_func attenuated_antialiased_points =
    draw_points<attenuated_size, draw_any_disc>;
