/*
 * Keeps the user's clip planes and chooses how a vertex made by clipping gets its attributes.
 * update_clip_mask works out which attributes will be read and picks a function that covers them.
 * The clipper gives a new slot its position, then calls that function through ClipInterpFunc. Both
 * results depend on texture, light, polygon and render mode state, so they must be derived again
 * when that state changes.
 */
#include "geometry/clip_state.h"

#include <algorithm>

#include "geometry/light_vertices.h"
#include "velk/float4.h"
#include "velk/upcalls.h"

namespace {

// Gives one attribute of slot Dst the value that lies T of the way from slot In to slot Out.
struct interpolation {
  GLuint Dst;
  GLfloat T;
  GLuint In, Out;

  void operator()(GLfloat coords[][4]) const {
    store_float4(coords[Dst], lerp(T, load_float4(coords[In]), load_float4(coords[Out])));
  }

  void operator()(GLubyte colors[][4]) const {
    // The bytes widen to GLint, so a falling channel has a negative difference: from 200 to 100
    // with T = 0.25 gives 200 - 25 = 175.
    for (int c = 0; c < 4; ++c) colors[Dst][c] = GLubyte(between(colors[In][c], colors[Out][c]));
  }

  void operator()(GLuint indexes[]) const {
    indexes[Dst] = between(GLint(indexes[In]), GLint(indexes[Out]));
  }

  GLuint between(GLint from, GLint to) const {
    // Indexes use all 32 bits, so a plain signed subtraction could overflow, which is undefined.
    // The wrapping one cannot.
    return to_index(GLfloat(from) + T * GLfloat(wrapping_sub(to, from)));
  }
};

// For the common masks. Only texture coordinate set 0 is served.
template <GLuint Mask>
void interpolate_masked(gl_context* ctx, GLuint space, GLuint dst, GLfloat t, GLuint in,
                        GLuint out) {
  vertex_buffer& vb = *ctx->VB;
  const interpolation interpolate{dst, t, in, out};
  // A cut in clip space has given the slot clip coordinates only, so its eye position must be
  // filled in as well. After a cut in eye space it is already there.
  if (space == SPACE_CLIP) interpolate(vb.EyeCoord);
  if (Mask & INTERP_FRONT_COLOR) interpolate(vb.FrontColor);
  if (Mask & INTERP_TEXCOORD) interpolate(vb.TexCoord);
}

constexpr auto gl_clip_interp_color = interpolate_masked<INTERP_FRONT_COLOR>;
constexpr auto gl_clip_interp_tex = interpolate_masked<INTERP_TEXCOORD>;
constexpr auto gl_clip_interp_color_tex = interpolate_masked<INTERP_FRONT_COLOR | INTERP_TEXCOORD>;

void gl_clip_interp_all(gl_context* ctx, GLuint space, GLuint dst, GLfloat t, GLuint in,
                        GLuint out) {
  vertex_buffer& vb = *ctx->VB;
  const interpolation interpolate{dst, t, in, out};
  const GLuint mask = ctx->ClipMask;
  const bool specular = uses_separate_specular(ctx);
  if (space == SPACE_CLIP) interpolate(vb.EyeCoord);
  if (mask & INTERP_FRONT_COLOR) {
    interpolate(vb.FrontColor);
    if (specular) interpolate(vb.FrontSpecular);
  }
  if (mask & INTERP_BACK_COLOR) {
    interpolate(vb.BackColor);
    if (specular) interpolate(vb.BackSpecular);
  }
  if (mask & INTERP_FRONT_INDEX) interpolate(vb.FrontIndex);
  if (mask & INTERP_BACK_INDEX) interpolate(vb.BackIndex);
  if (mask & INTERP_TEXCOORD) {
    // Every set is interpolated, whether or not an enabled unit reads it.
    for (auto& set : vb.TexCoordSets) interpolate(set);
  }
}

GLuint attributes_read(const gl_context* ctx) {
  // Feedback can return texture coordinates to the client, so they are needed there even with
  // texturing off.
  GLuint mask = ctx->Texture.Enabled || ctx->RenderMode == GL_FEEDBACK ? INTERP_TEXCOORD : 0;
  // A point has no provoking vertex, so it shows its own colour even under flat shading.
  const bool corner_points =
      ctx->Polygon.FrontMode == GL_POINT || ctx->Polygon.BackMode == GL_POINT;
  // Otherwise flat shading takes the colour from the provoking vertex, and a new vertex needs none
  // of its own.
  if (ctx->Light.ShadeModel == GL_SMOOTH || corner_points) {
    const bool rgba = ctx->Visual->RGBAMode;
    mask |= rgba ? INTERP_FRONT_COLOR : INTERP_FRONT_INDEX;
    if (ctx->Light.Model.TwoSide) mask |= rgba ? INTERP_BACK_COLOR : INTERP_BACK_INDEX;
  }
  return mask;
}

gl_clip_interp_func interpolator_for(const gl_context* ctx) {
  const bool reads_set_1 =
      (ctx->Texture.Enabled & texture_unit_bits(1)) || ctx->RenderMode == GL_FEEDBACK;
  // The masked functions handle neither set 1 nor specular colours, so either need forces the
  // general function, whatever the mask says.
  if (reads_set_1 || uses_separate_specular(ctx)) return gl_clip_interp_all;
  switch (ctx->ClipMask) {
    case INTERP_FRONT_COLOR: return gl_clip_interp_color;
    case INTERP_TEXCOORD: return gl_clip_interp_tex;
    case INTERP_FRONT_COLOR | INTERP_TEXCOORD: return gl_clip_interp_color_tex;
    // Index masks and masks with a back side end up here. So does an empty mask, but make_vertex
    // makes no call in that case.
    default: return gl_clip_interp_all;
  }
}

}  // namespace

void update_clip_mask(gl_context* ctx) {
  // The mask must be stored first, because interpolator_for switches on it.
  ctx->ClipMask = attributes_read(ctx);
  ctx->ClipInterpFunc = interpolator_for(ctx);
}

void gl_ClipPlane(gl_context* ctx, GLenum plane, const GLfloat* equation) {
  const GLuint p = plane - GL_CLIP_PLANE0;
  if (p >= MAX_CLIP_PLANES) return gl_error(ctx, GL_INVALID_ENUM, "glClipPlane");
  // The inverse used below must match the current matrix, so a pending change is analysed first.
  if (ctx->NewModelViewMatrix) gl_analyze_modelview_matrix(ctx);
  // The plane goes into eye space with the matrix of this moment. Later changes to the modelview
  // matrix do not move it.
  gl_transform_vector(ctx->Transform.ClipEquation[p], equation, ctx->ModelViewInv.data());
}

void gl_GetClipPlane(gl_context* ctx, GLenum plane, GLdouble* equation) {
  if (refused_inside_begin_end(ctx, "glGetClipPlane")) return;
  const GLuint p = plane - GL_CLIP_PLANE0;
  if (p >= MAX_CLIP_PLANES) return gl_error(ctx, GL_INVALID_ENUM, "glGetClipPlane");
  // The client gets the equation in eye space, which differs from what it passed in unless the
  // modelview matrix was the identity.
  std::copy_n(ctx->Transform.ClipEquation[p], 4, equation);
}
