/*
 * Stores each vertex in the next free slot of the vertex buffer, together with the current
 * attributes that later stages read. gl_set_vertex_function chooses one instantiation of the
 * writers from the state and installs its four commands, so it has to run again when that state
 * changes. A writer fills slot Count and then counts it, and the call that completes a batch also
 * flushes it. Evaluated vertices take the same path but bring their own normal, colour and index.
 */
#include "geometry/vertex_writers.h"

#include "geometry/material.h"
#include "geometry/transform.h"
#include "velk/float4.h"

namespace {

// What a writer stores beside the position and the edge flag.
constexpr GLuint WITH_COLOR = 1, WITH_INDEX = 2, WITH_NORMAL = 4, WITH_TEXCOORDS = 8;
constexpr GLuint WITH_ALL = WITH_COLOR | WITH_INDEX | WITH_NORMAL | WITH_TEXCOORDS;

// Fills the next slot from the current state, without counting it yet.
template <GLuint Attributes>
void store_vertex(const gl_current_attrib& current, vertex_buffer& vb, size_t n, float4 position) {
  store_float4(vb.ObjCoord[n], position);
  // Attributes is a compile-time constant, so each instantiation is left with just the copies it
  // needs.
  if (Attributes & WITH_COLOR) copy_array(vb.FrontColor[n], current.ByteColor);
  if (Attributes & WITH_INDEX) vb.FrontIndex[n] = current.Index;
  if (Attributes & WITH_NORMAL) copy_array(vb.Normal[n], current.Normal);
  if (Attributes & WITH_TEXCOORDS) {
    for (int set = 0; set < MAX_TEX_COORD_SETS; ++set) {
      copy_array(vb.TexCoordSets[set][n], current.MultiTexCoord[set]);
    }
  }
  vb.EdgeFlag[n] = current.EdgeFlag;
}

// The writers do not test for glBegin, to save the time. Stray vertices pile up unseen until
// glBegin or a full buffer discards them.
void flush_full_batch(gl_context* ctx) {
  if (inside_begin_end(ctx)) {
    // The primitive goes on after this batch, so the vertices it continues from must be kept.
    gl_transform_vb_part1(ctx, false);
  } else {
    // Without this the next stray vertices would run on past the end of the buffer.
    ctx->VB->Count = 0;
  }
}

void count_vertex(gl_context* ctx, vertex_buffer& vb, GLuint n) {
  vb.Count = n + 1;
  // The test is for equality, so vertices must be counted one at a time. As it follows each of
  // them, a writer always finds slot Count free.
  if (n + 1 == VB_BATCH) [[unlikely]] {
    flush_full_batch(ctx);
  }
}

template <GLuint Attributes>
struct vertex_writers {
  static void append(gl_context* ctx, float4 position) {
    vertex_buffer& vb = *ctx->VB;
    const GLuint n = vb.Count;
    store_vertex<Attributes>(ctx->Current, vb, n, position);
    count_vertex(ctx, vb, n);
  }

  static void vertex2f(gl_context* ctx, GLfloat x, GLfloat y) { append(ctx, float4{x, y, 0, 1}); }
  static void vertex3fv(gl_context* ctx, const GLfloat* v) { vertex3f(ctx, v[0], v[1], v[2]); }

  static void vertex3f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) {
    append(ctx, float4{x, y, z, 1});
  }

  static void vertex4f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
    // Set before the append, which may flush the batch at once; the transform would otherwise take
    // the form that ignores w. It stays set until the primitive ends.
    ctx->VB->VertexSize = VERTEX_SIZE_XYZW;
    append(ctx, float4{x, y, z, w});
  }

  static void install(gl_context* ctx) {
    gl_install_command(ctx, &gl_api_table::Vertex2f, vertex2f);
    gl_install_command(ctx, &gl_api_table::Vertex3f, vertex3f);
    gl_install_command(ctx, &gl_api_table::Vertex4f, vertex4f);
    gl_install_command(ctx, &gl_api_table::Vertex3fv, vertex3fv);
  }
};

void refuse_vertex(gl_context* ctx, const char* where) {
  gl_error(ctx, GL_INVALID_OPERATION, where);
}

}  // namespace

void gl_set_vertex_function(gl_context* ctx) {
  const bool textured = ctx->Texture.Enabled != 0;
  // The widest needs are tested first. Feedback can return colours, indices and texture
  // coordinates, so it takes everything.
  if (ctx->RenderMode == GL_FEEDBACK || (textured && ctx->NeedNormals)) {
    vertex_writers<WITH_ALL>::install(ctx);
  } else if (textured) {
    vertex_writers<WITH_COLOR | WITH_TEXCOORDS>::install(ctx);
  } else if (ctx->Light.Enabled) {
    // Lighting computes the colour from the normal and the material, so the current colour is not
    // stored.
    vertex_writers<WITH_NORMAL>::install(ctx);
  } else if (ctx->Visual->RGBAMode) {
    vertex_writers<WITH_COLOR>::install(ctx);
  } else {
    vertex_writers<WITH_INDEX>::install(ctx);
  }
}

void gl_vertex2f_nop(gl_context* ctx, GLfloat, GLfloat) { refuse_vertex(ctx, "glVertex2"); }
void gl_vertex3fv_nop(gl_context* ctx, const GLfloat*) { refuse_vertex(ctx, "glVertex3v"); }

void gl_vertex3f_nop(gl_context* ctx, GLfloat, GLfloat, GLfloat) {
  refuse_vertex(ctx, "glVertex3");
}

void gl_vertex4f_nop(gl_context* ctx, GLfloat, GLfloat, GLfloat, GLfloat) {
  refuse_vertex(ctx, "glVertex4");
}

void gl_eval_vertex(gl_context* ctx, const GLfloat vertex[4], const GLfloat normal[3],
                    const GLubyte color[4], GLuint index, const GLfloat texcoord[4]) {
  if (!inside_begin_end(ctx)) return;
  vertex_buffer& vb = *ctx->VB;
  const GLuint n = vb.Count;
  // An evaluated position may have any w, and normals and colours can differ from one vertex to
  // the next, so the batch loses the shortcuts for equal ones.
  vb.VertexSize = VERTEX_SIZE_XYZW;
  vb.SameNormal = vb.SameColor = false;

  // Takes the edge flag and the coordinates of each texture set from the current state. An
  // evaluated texcoord then replaces a single set, and ctx->Current itself stays unchanged.
  store_vertex<WITH_TEXCOORDS>(ctx->Current, vb, n, load_float4(vertex));
  if (texcoord) copy_array(vb.TexCoordSets[ctx->Texture.CurrentTransformUnit][n], texcoord);
  copy_array(vb.Normal[n], normal);
  copy_array(vb.FrontColor[n], color);
  vb.FrontIndex[n] = index;
  // An evaluated colour has to reach the material as one from glColor would. This must happen
  // before count_vertex, which may flush the batch and light this very vertex.
  if (ctx->Light.ColorMaterialEnabled &&
      (ctx->Eval.Map1[MAP_COLOR4] || ctx->Eval.Map2[MAP_COLOR4])) {
    gl_set_color_material(ctx, color);
  }
  count_vertex(ctx, vb, n);
}
