/*
 * Draws textured triangles by turning each row of pixels into arrays of depth, colour and texture
 * coordinates, which a span writer then takes over. A draw function sets up the triangle, leaves
 * if it is empty, builds its planes and lets scan_triangle call a row function with one ramp for
 * each plane. The row function fills a textured_row on the stack, where the coordinates are
 * divided by q pixel by pixel. If a level of detail is wanted, detail_measure yields squared texel
 * scales in the same loop, and these become logarithms in place afterwards.
 */
#include "raster/sampled_triangles.h"

#include "fragment/span.h"
#include "raster/scan_triangle.h"
#include "raster/wide_ramps.h"
#include "velk/wide_groups.h"

namespace {

// What the level of detail needs of a triangle and of one unit's texture.
struct detail_measure {
  // Lanes 0, 1 and 3 serve as s, t and q; lane 2 takes no part in the scale.
  gradient<float4> slope;
  GLfloat width = 1, height = 1;  // of level 0 with its border, whatever the base level is

  detail_measure(const projective_plane& coords, const gl_texture_unit& unit)
      : slope(coords.slope()) {
    // Without a texture or a level 0 image both sizes stay 1, and the scale is then in plain
    // coordinate units.
    const gl_texture_image* image = unit.Current ? unit.Current->Image[0].get() : nullptr;
    if (!image) return;
    width = GLfloat(image->Width);
    if (unit.Current->Dimensions > 1) height = GLfloat(image->Height);
  }

  // The sum of the squares of all four derivatives of the texel position.
  template <class Floats>
  VELK_LANES Floats squared_scale(Floats s, Floats t, Floats inverse_q) const {
    // The quotient rule: s/q changes by (ds - s/q * dq) / q, so s and t must arrive already
    // divided by q. With width 64, q constant at 1 and s growing by 1/16 a column, s_x is 4
    // texels.
    const Floats s_x = (slope.dx[0] - s * slope.dx[3]) * inverse_q * width;
    const Floats s_y = (slope.dy[0] - s * slope.dy[3]) * inverse_q * width;
    const Floats t_x = (slope.dx[1] - t * slope.dx[3]) * inverse_q * height;
    const Floats t_y = (slope.dy[1] - t * slope.dy[3]) * inverse_q * height;
    return s_x * s_x + s_y * s_y + t_x * t_x + t_y * t_y;
  }
};

// log2 of the scale.
GLfloat fragment_lambda(GLdouble squared_scale) {
  // The half stands for the square root, as the argument is squared. Four texels a pixel in one
  // derivative alone give 16 and lambda 2; four in two of the derivatives give 32 and lambda 2.5.
  constexpr GLdouble HALF_LOG2_E = 0.7213475;
  return GLfloat(std::log(squared_scale) * HALF_LOG2_E);
}

// The logarithm costs more than all else, and without perspective a row has one scale throughout.
void scales_to_lambdas(GLint n, GLfloat values[]) {
  // A row of one fragment compares nothing and takes this branch. n must be at least 1, since
  // values[0] is read; scan_triangle never passes an empty row.
  if (std::all_of(values + 1, values + n, [=](GLfloat value) { return value == values[0]; })) {
    std::fill_n(values, n, fragment_lambda(values[0]));
  } else {
    std::transform(values, values + n, values, fragment_lambda);
  }
}

// The fragments of one row, with one row of coordinates for each of `Sets` coordinate sets.
template <int Sets>
struct textured_row {
  // The arrays are not cleared, so only the first n entries mean anything. They have room for any
  // row because scan_triangle cuts rows to MAX_WIDTH.
  GLushort z[MAX_WIDTH];
  GLubyte rgba[MAX_WIDTH][4];
  GLfloat s[Sets][MAX_WIDTH], t[Sets][MAX_WIDTH], u[Sets][MAX_WIDTH], lambda[Sets][MAX_WIDTH];

  // Without a measure, lambda is not filled.
  void fill_set(int set, GLint n, projective_ramp coords, const detail_measure* measure) {
    with_any_lanes(n, [=, this]<int N>(lanes<N>) VELK_LANES {
      // The captured coords are const inside this lambda, and the ramp has to advance from group
      // to group, hence a copy.
      projective_ramp ramp = coords;
      for (GLint i = 0; i < n; i += N) {
        const projective_lanes<N> at = next_coords<N>(ramp);
        // One division serves s, t, u and the measure.
        const f32<N> inverse_q = 1 / at.q, s_q = at.s * inverse_q, t_q = at.t * inverse_q;
        store_lanes(s[set] + i, s_q);
        store_lanes(t[set] + i, t_q);
        store_lanes(u[set] + i, at.r * inverse_q);
        if (measure) store_lanes(lambda[set] + i, measure->squared_scale(s_q, t_q, inverse_q));
      }
    });
    // Until here lambda holds squared scales. They are converted only once the row is complete, so
    // that equal values can share one logarithm.
    if (measure) scales_to_lambdas(n, lambda[set]);
  }
};

// A template argument, unlike level_of_detail, because it changes how many planes are scanned; the
// level of detail only decides whether a pointer is null.
enum class specular { none, separate };
enum class level_of_detail { none, per_fragment };

template <specular Specular>
void draw_sampled_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv,
                           level_of_detail detail) {
  const triangle t(ctx, va, vb, vc);
  // Must precede the planes and the scan: an empty triangle may have no inverse area, and
  // scan_triangle does not accept one.
  if (t.empty()) return;
  const projective_plane coord_plane(t, 0);
  const detail_measure measure(coord_plane, ctx->Texture.Unit[0]);
  const bool with_lambda = detail == level_of_detail::per_fragment;

  // `highlight` is one more colour ramp, or nothing.
  const auto draw_row = [&](triangle_row row, depth_ramp z, projective_ramp coords,
                            color_ramp color, auto... highlight) {
    textured_row<1> span;
    // Stays unwritten when no highlight ramp comes in, and the span writer then gets a null
    // pointer instead.
    GLubyte spec[MAX_WIDTH][4];
    fill_depths(row.n, z, span.z);
    fill_colors(row.n, color, span.rgba);
    (fill_colors(row.n, highlight, spec), ...);
    span.fill_set(0, row.n, coords, with_lambda ? &measure : nullptr);
    gl_write_texture_span(ctx, row.n, row.x, row.y, span.z, span.s[0], span.t[0], span.u[0],
                          with_lambda ? span.lambda[0] : nullptr, span.rgba,
                          Specular == specular::separate ? spec : nullptr, GL_POLYGON);
  };
  const color_plane colors = shading_plane(t, ctx->VB->Color, pv);
  if constexpr (Specular == specular::separate) {
    // The planes must stand in the order of draw_row's ramps: depth, coordinates, colour,
    // highlight.
    scan_triangle(t, draw_row, depth_plane(t), coord_plane, colors,
                  shading_plane(t, ctx->VB->Specular, pv));
  } else {
    scan_triangle(t, draw_row, depth_plane(t), coord_plane, colors);
  }
}

}  // namespace

void sampled_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::none>(ctx, va, vb, vc, pv, level_of_detail::none);
}

void spec_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::separate>(ctx, va, vb, vc, pv, level_of_detail::none);
}

void mipmap_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::none>(ctx, va, vb, vc, pv, level_of_detail::per_fragment);
}

void mipmap_spec_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_sampled_triangle<specular::separate>(ctx, va, vb, vc, pv, level_of_detail::per_fragment);
}

void multi_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  // A set is measured against the texture of the unit of its own number, whichever unit reads it.
  const projective_plane set0(t, 0), set1(t, 1);
  const detail_measure measure0(set0, ctx->Texture.Unit[0]), measure1(set1, ctx->Texture.Unit[1]);
  // The span writer takes one lambda argument for both sets, so if either unit needs it, both sets
  // are measured.
  const bool with_lambda = needs_lambda(ctx->Texture.Unit[0]) || needs_lambda(ctx->Texture.Unit[1]);

  const auto draw_row = [&](triangle_row row, depth_ramp z, color_ramp color,
                            projective_ramp coords0, projective_ramp coords1) {
    textured_row<MAX_TEX_COORD_SETS> span;
    fill_depths(row.n, z, span.z);
    fill_colors(row.n, color, span.rgba);
    span.fill_set(0, row.n, coords0, with_lambda ? &measure0 : nullptr);
    span.fill_set(1, row.n, coords1, with_lambda ? &measure1 : nullptr);
    gl_write_multitexture_span(ctx, MAX_TEX_SETS, row.n, row.x, row.y, span.z, span.s, span.t,
                               span.u, with_lambda ? span.lambda : nullptr, span.rgba, nullptr,
                               GL_POLYGON);
  };
  // Here the colour comes before the coordinates, again as draw_row expects its ramps.
  scan_triangle(t, draw_row, depth_plane(t), shading_plane(t, ctx->VB->Color, pv), set0, set1);
}
