/*
 * Draws textured triangles row by row, fetching the texels itself. scan_triangle hands draw_row
 * the row and one ramp for each plane, in the order in which the planes are passed. The bare
 * triangles write texels directly through the driver; the other two combine them with the texture
 * environment and send colours and depths to gl_write_rgba_span. The plane class settles the kind
 * of mapping, since the type of its ramp selects the fetch_texels overload.
 */
#include "raster/fast_texture_triangles.h"

#include "fragment/span.h"
#include "raster/fast_texture.h"
#include "raster/scan_triangle.h"

namespace {

// A coordinate of 0.5 in an image 64 texels wide becomes 32. The zeros clear r and q, so a caller
// that needs q must add a factor for it.
float4 texels_per_unit(const gl_texture_image& image) {
  return float4{GLfloat(image.Width), GLfloat(image.Height), 0, 0};
}

// s and t in texels, linear in the window.
class affine_plane : public fixed_plane {
 public:
  affine_plane(const triangle& t, const gl_texture_object& texture)
      : affine_plane(t, t.ctx->VB->TexCoord, texels_per_unit(base_image(texture))) {}

  fixed_ramp row(GLint, GLint skipped) const { return ramp_.from(skipped); }

 private:
  // The coordinates go to fixed_plane in the order lowest, middle, highest, not in the order of
  // va, vb and vc.
  affine_plane(const triangle& t, const GLfloat coords[][4], float4 size)
      : fixed_plane(t, load_float4(coords[t.lowest()]) * size,
                    load_float4(coords[t.middle()]) * size,
                    load_float4(coords[t.highest()]) * size) {}
};

// s and t scaled so that the division by q gives a texel position.
class perspective_plane : public projective_plane {
 public:
  // At a width of 64, s is scaled by 64 for GL_NEAREST and by 64 * FIXED_ONE for GL_LINEAR. The
  // added vector keeps q, the divisor, at factor 1. The scale must suit the filter that
  // fetch_texels takes from the same MinFilter.
  perspective_plane(const triangle& t, const gl_texture_object& texture)
      : projective_plane(t, 0),
        linear_(texture.MinFilter == GL_LINEAR),
        scale_(texels_per_unit(base_image(texture)) * GLfloat(linear_ ? FIXED_ONE : 1) +
               float4{0, 0, 0, 1}) {}

  projective_ramp row(GLint, GLint skipped) const {
    projective_ramp ramp{whole_row().start * scale_, whole_row().step * scale_};
    // Half a texel back, as seen at the row's first pixel.
    if (linear_) ramp.start -= float4{FIXED_HALF, FIXED_HALF, 0, 0} * ramp.start[3];
    // Skipping comes after the half texel is taken off, which uses q at the start of the whole
    // row: there (s - FIXED_HALF * q) / q is s / q - FIXED_HALF. In the other order the texels
    // would shift with the number of pixels skipped.
    return ramp.from(skipped);
  }

 private:
  // Must stay ahead of scale_, whose initializer reads it: members are initialized in the order of
  // declaration.
  bool linear_;
  float4 scale_;
};

template <class CoordPlane>
void draw_fast_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv,
                                const char* bad_format) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;
  const gl_texture_object& texture = fast_texture_object(ctx);
  const GLenum format = base_image(texture).Format;
  if (!is_fast_format(format)) return gl_problem(nullptr, bad_format);
  const fast_environment environment(ctx->Texture.Unit[0], format);

  // The environment needs the texels first and overwrites them in place with the combined colours,
  // which the span writer then takes.
  const auto draw_row = [&](triangle_row row, depth_ramp z, color_ramp color, auto coords) {
    GLushort depths[MAX_WIDTH];
    GLubyte rgba[MAX_WIDTH][4];
    fill_depths(row.n, z, depths);
    fetch_texels(texture, row.n, coords, rgba);
    environment.apply(row.n, color, rgba);
    gl_write_rgba_span(ctx, row.n, row.x, row.y, depths, rgba, GL_POLYGON);
  };
  scan_triangle(t, draw_row, depth_plane(t), shading_plane(t, ctx->VB->Color, pv),
                CoordPlane(t, texture));
}

// This bypasses the core's span writer, so any depth test must already be in the mask.
void write_bare_texels(gl_context* ctx, triangle_row row, fixed_ramp coords, const GLubyte mask[]) {
  GLubyte rgba[MAX_WIDTH][4];
  fetch_texels(fast_texture_object(ctx), row.n, coords, rgba);
  ctx->Driver.WriteRGBASpan(ctx, row.n, row.x, row.y, rgba, mask);
}

}  // namespace

void nearest_rgb_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;

  const auto draw_row = [&](triangle_row row, fixed_ramp coords) {
    write_bare_texels(ctx, row, coords, nullptr);
  };
  scan_triangle(t, draw_row, affine_plane(t, fast_texture_object(ctx)));
}

void nearest_rgb_less_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint) {
  const triangle t(ctx, va, vb, vc);
  if (t.empty()) return;

  const auto draw_row = [&](triangle_row row, depth_ramp z, fixed_ramp coords) {
    GLubyte mask[MAX_WIDTH];
    // The callback only sets ones, so the mask must start as zeros: if just the middle one of
    // three pixels passes, it ends as 0, 1, 0. Texels are fetched for the whole row either way.
    std::fill_n(mask, row.n, 0);
    fill_row_less(row.n, z, depth_row(ctx, row), [&](GLint i) { mask[i] = 1; });
    write_bare_texels(ctx, row, coords, mask);
  };
  scan_triangle(t, draw_row, depth_plane(t), affine_plane(t, fast_texture_object(ctx)));
}

void affine_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_fast_texture_triangle<affine_plane>(ctx, va, vb, vc, pv,
                                           "Bad texture format in affine_texture_triangle");
}

void persp_texture_triangle(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv) {
  draw_fast_texture_triangle<perspective_plane>(ctx, va, vb, vc, pv,
                                                "Bad texture format in persp_texture_triangle");
}
