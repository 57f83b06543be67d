/*
 * Sets the current colour, index, normal, texture coordinates and edge flag, which ctx->Current
 * holds. Colour, index and normal commands also clear SameColor or SameNormal, which gl_Begin
 * prepares for batches that share one value. The colour commands exist in two versions, one of
 * which passes the colour on to the material as well. gl_set_color_function installs the right
 * version in the API table, so that no call has to test for it.
 */
#include "geometry/current.h"

#include "geometry/material.h"
#include "velk/float4.h"

namespace {

// The colour functions. With DrivesMaterial they are those of GL_COLOR_MATERIAL.
template <bool DrivesMaterial>
struct color_functions {
  static void color4fv(gl_context* ctx, const GLfloat* v) { set(ctx, load_float4(v)); }
  static void color3fv(gl_context* ctx, const GLfloat* v) { set(ctx, float4{v[0], v[1], v[2], 1}); }

  static void color4f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    set(ctx, float4{red, green, blue, alpha});
  }

  static void color3f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue) {
    set(ctx, float4{red, green, blue, 1});
  }

  static void color4ubv(gl_context* ctx, const GLubyte* v) {
    copy_array(ctx->Current.ByteColor, v);
    // Cleared without comparing, so giving the same colour again also counts as a change.
    ctx->VB->SameColor = false;
    if (DrivesMaterial) gl_set_color_material(ctx, ctx->Current.ByteColor);
  }

  static void color4ub(gl_context* ctx, GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) {
    const GLubyte color[4] = {red, green, blue, alpha};
    color4ubv(ctx, color);
  }

  // The material takes the floats as they are, not the bytes that they round to.
  static void set(gl_context* ctx, float4 color) {
    store_color(ctx->Current.ByteColor, vertex_color_bytes(color));
    ctx->VB->SameColor = false;
    if (DrivesMaterial) {
      GLfloat components[4];
      store_float4(components, color);
      gl_set_material(ctx, ctx->Light.ColorMaterialBitmask, components);
    }
  }

  // The six entries are replaced together, so that plain and material versions are not mixed among
  // them.
  static void install(gl_context* ctx) {
    gl_install_command(ctx, &gl_api_table::Color3f, color3f);
    gl_install_command(ctx, &gl_api_table::Color3fv, color3fv);
    gl_install_command(ctx, &gl_api_table::Color4f, color4f);
    gl_install_command(ctx, &gl_api_table::Color4fv, color4fv);
    gl_install_command(ctx, &gl_api_table::Color4ub, color4ub);
    gl_install_command(ctx, &gl_api_table::Color4ubv, color4ubv);
  }
};

using plain_colors = color_functions<false>;
using material_colors = color_functions<true>;

}  // namespace

// This and the other gl_Color functions below use the plain version whatever the state, so calling
// them directly leaves the material alone even while GL_COLOR_MATERIAL is enabled.
void gl_Color3f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue) {
  plain_colors::color3f(ctx, red, green, blue);
}

void gl_Color4f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  plain_colors::color4f(ctx, red, green, blue, alpha);
}

void gl_Color4ub(gl_context* ctx, GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) {
  plain_colors::color4ub(ctx, red, green, blue, alpha);
}

void gl_Color3fv(gl_context* ctx, const GLfloat* v) { plain_colors::color3fv(ctx, v); }
void gl_Color4fv(gl_context* ctx, const GLfloat* v) { plain_colors::color4fv(ctx, v); }
void gl_Color4ubv(gl_context* ctx, const GLubyte* v) { plain_colors::color4ubv(ctx, v); }

// ColorMaterialEnabled is read here and not when a colour is given, so this must run again after
// each change to it.
void gl_set_color_function(gl_context* ctx) {
  if (ctx->Light.ColorMaterialEnabled) {
    material_colors::install(ctx);
  } else {
    plain_colors::install(ctx);
  }
}

void gl_Indexi(gl_context* ctx, GLint c) {
  // A negative index wraps: -1 is stored as 4294967295.
  ctx->Current.Index = GLuint(c);
  // Index and colour share this flag, since hand_over_mono_color passes the driver one or the
  // other depending on the visual.
  ctx->VB->SameColor = false;
}

void gl_Indexf(gl_context* ctx, GLfloat c) { gl_Indexi(ctx, GLint(to_index(c))); }

void gl_Normal3f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) {
  ctx->Current.Normal[0] = x;
  ctx->Current.Normal[1] = y;
  ctx->Current.Normal[2] = z;
  // The normal is stored as given, without being scaled to unit length.
  ctx->VB->SameNormal = false;
}

void gl_Normal3fv(gl_context* ctx, const GLfloat* v) { gl_Normal3f(ctx, v[0], v[1], v[2]); }

void gl_TexCoord2f(gl_context* ctx, GLfloat s, GLfloat t) { gl_TexCoord4f(ctx, s, t, 0, 1); }

void gl_TexCoord4f(gl_context* ctx, GLfloat s, GLfloat t, GLfloat r, GLfloat q) {
  store_float4(current_tex_coord(ctx), float4{s, t, r, q});
}

void gl_MultiTexCoord4f(gl_context* ctx, GLenum target, GLfloat s, GLfloat t, GLfloat r,
                        GLfloat q) {
  // Two ranges of enumerants name the same sets. A target from GL_TEXTURE0_EXT up is counted from
  // there, and a lower one from GL_TEXTURE0_SGIS. One below both wraps to a huge unsigned number
  // and is refused by the next test.
  const GLuint set = target - (target >= GL_TEXTURE0_EXT ? GL_TEXTURE0_EXT : GL_TEXTURE0_SGIS);
  if (set >= MAX_TEX_COORD_SETS) return gl_error(ctx, GL_INVALID_ENUM, "glMultiTexCoord(target)");
  store_float4(ctx->Current.MultiTexCoord[set], float4{s, t, r, q});
}

// Unlike colours and normals, edge flags have no flag in the batch to clear here.
void gl_EdgeFlag(gl_context* ctx, GLboolean flag) { ctx->Current.EdgeFlag = flag; }
