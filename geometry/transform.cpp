/*
 * Takes the new vertices of a batch to window coordinates and hands the batch to the driver's
 * RenderVB or to gl_render_vb. Eye coordinates and clip codes come first, so a batch that lies
 * wholly beyond one clip plane is dropped before the costlier stages. Otherwise lighting, fog,
 * texture coordinates and the window mapping follow in that order, over the slots from FirstNew to
 * Count. Slots below FirstNew were carried over from the batch before and already hold their
 * results. The stages share their data through the arrays of ctx->VB.
 */
#include "geometry/transform.h"

#include "geometry/clip_codes.h"
#include "geometry/light_vertices.h"
#include "geometry/material.h"
#include "geometry/matrix.h"
#include "geometry/matrix_kernels.h"
#include "geometry/render.h"
#include "geometry/vertex_buffer.h"
#include "geometry/vertex_fog.h"
#include "geometry/viewport.h"
#include "image/texture/texgen.h"

namespace {

void move_to_eye_space(gl_context* ctx, GLuint start, GLuint end) {
  vertex_buffer& vb = *ctx->VB;
  const GLuint n = end - start;
  // VertexSize holds for the whole batch: one vertex given with its own w sends all of them
  // through the four-component form.
  if (vb.VertexSize == VERTEX_SIZE_XYZW) {
    transform_points4(ctx, n, vb.ObjCoord + start, vb.EyeCoord + start);
  } else {
    transform_points3(ctx, n, vb.ObjCoord + start, vb.EyeCoord + start);
  }
  if (ctx->NeedNormals) {
    // Normals are overwritten in place, so a slot may pass here only once; a second pass would
    // apply the matrix twice.
    gl_xform_normals_3fv(n, vb.Normal + start, ctx->ModelViewInv.data(), vb.Normal + start,
                         ctx->Transform.Normalize, ctx->Transform.RescaleNormals);
  }
}

// Textured fragments are fogged after texturing, and must not be fogged twice.
bool fogs_vertices(const gl_context* ctx) {
  return ctx->Fog.Enabled && ctx->Hint.Fog != GL_NICEST &&
         !(ctx->Texture.Enabled && ctx->RenderMode == GL_RENDER);
}

void finish_texcoords(gl_context* ctx, GLuint start, GLuint end) {
  vertex_buffer& vb = *ctx->VB;
  if (ctx->NewTextureMatrix) gl_analyze_texture_matrix(ctx);
  for (GLuint unit = 0; unit < MAX_TEX_SETS; ++unit) {
    GLfloat(*texcoord)[4] = vb.TexCoordSets[unit] + start;
    // Generated coordinates replace the stored ones first, because the texture matrix has to act
    // on them too. Both steps work in place.
    if (ctx->Texture.Unit[unit].TexGenEnabled) {
      gl_texgen(ctx, end - start, vb.ObjCoord + start, vb.EyeCoord + start, vb.Normal + start,
                texcoord, unit);
    }
    if (ctx->TextureMatrixType[unit] != MATRIX_IDENTITY) {
      transform_texcoords(ctx, end - start, texcoord, unit);
    }
  }
}

bool every_w_is_one(const gl_context* ctx) {
  // A vertex given without w has 1 there. The modelview forms other than the general one keep it,
  // and so does an identity or orthographic projection, so clip w is 1 too. A false answer costs
  // only the division.
  const gl_matrix_type projection = ctx->ProjectionMatrixType;
  return (projection == MATRIX_IDENTITY || projection == MATRIX_ORTHO) &&
         ctx->ModelViewMatrixType != MATRIX_GENERAL && ctx->VB->VertexSize == VERTEX_SIZE_XYZ;
}

// Vertices outside the view volume are mapped too: nothing reads them, and a test would cost more.
void map_to_window(gl_context* ctx, size_t start, size_t end) {
  vertex_buffer& vb = *ctx->VB;
  const window_mapping mapping(ctx->Viewport);
  if (every_w_is_one(ctx)) {
    for (size_t i = start; i < end; ++i) {
      store_float3(vb.WinCoord[i], mapping.without_division(load_float4(vb.ClipCoord[i])));
    }
  } else {
    for (size_t i = start; i < end; ++i) {
      store_float3(vb.WinCoord[i], mapping.of_vertex(load_float4(vb.ClipCoord[i])));
    }
  }
}

// The stages after the clip test, which give the vertices all that a rasterizer reads.
void finish_vertices(gl_context* ctx, GLuint start, GLuint end) {
  if (ctx->Light.Enabled) {
    light_vertices(ctx, start, end);
  } else if (uses_separate_specular(ctx)) {
    // No highlight is computed while lighting is off, so values left from an earlier batch are
    // cleared.
    std::memset(ctx->VB->FrontSpecular + start, 0, (end - start) * sizeof(GLubyte[4]));
  }
  // Fog blends into the colours that lighting has just stored, so it has to follow it.
  if (fogs_vertices(ctx)) fog_vertex_colors(ctx, start, end);
  // Feedback can return texture coordinates even while texturing is off.
  if (ctx->Texture.Enabled || ctx->RenderMode == GL_FEEDBACK) finish_texcoords(ctx, start, end);
  map_to_window(ctx, start, end);
  // Comes last, once colours, texture coordinates and window coordinates are final.
  if (ctx->Driver.SetupVertices) ctx->Driver.SetupVertices(ctx, start, end);
}

// A full batch is hidden, but its primitive may still come into view from these.
void finish_carried_vertices(gl_context* ctx) {
  const carried_vertices carried = vertices_carried_by(ctx->Primitive);
  // First is 1 for loops, fans and polygons. In their first batch FirstNew is 0 and slot 0 still
  // needs finishing; in later ones FirstNew is 2 and slot 0 was finished long ago.
  if (carried.First > ctx->VB->FirstNew) finish_vertices(ctx, 0, carried.First);
  if (carried.Last > 0) {
    // The stages were skipped for this batch, so the material changes recorded for earlier slots
    // are still pending. The last vertices would be lit with an outdated material without them.
    apply_material_changes(ctx, 0, VB_BATCH - carried.Last);
    finish_vertices(ctx, VB_BATCH - carried.Last, VB_BATCH);
  }
}

bool renders_nowhere(const gl_context* ctx) {
  // Selection and feedback do not draw to the framebuffer, so its reach does not matter to them.
  return (ctx->RasterMask & RASTER_WINDOW_CLIP) && ctx->RenderMode == GL_RENDER &&
         viewport_is_out_of_reach(ctx);
}

// Returns whether any of the batch may be seen.
bool run_transform_stages(gl_context* ctx, bool first_part) {
  vertex_buffer& vb = *ctx->VB;
  const GLuint start = vb.FirstNew, end = vb.Count;
  if (first_part) move_to_eye_space(ctx, start, end);
  compute_clip_codes(ctx);
  // Marks the batch as hidden both for the test below and for gl_reset_vb, which then leaves out
  // the closing segment of a loop.
  if (renders_nowhere(ctx)) vb.ClipCodeAnd = CLIP_VIEW_ALL;
  if (vb.ClipCodeAnd) return false;
  // A flush may hold carried vertices alone. They are finished already, but the batch still has to
  // be drawn.
  if (start < end) finish_vertices(ctx, start, end);
  return true;
}

void gl_transform_vb(gl_context* ctx, bool first_part, bool all_done) {
  const gl_driver_table& driver = ctx->Driver;
  // The carried vertices have moved since the driver saw them.
  if (driver.SetupVertices && ctx->VB->FirstNew > 0) {
    driver.SetupVertices(ctx, 0, ctx->VB->FirstNew);
  }

  if (run_transform_stages(ctx, first_part)) {
    // A driver may decline a batch by returning false, and gl_render_vb then draws it.
    if (!driver.RenderVB || !driver.RenderVB(ctx, all_done)) gl_render_vb(ctx, all_done);
  } else {
    // Must precede gl_reset_vb, which copies the results of these vertices to the bottom slots.
    // After the last batch nothing is carried, so the work is saved.
    if (!all_done) finish_carried_vertices(ctx);
    gl_reset_vb(ctx, all_done);
  }
}

}  // namespace

void gl_transform_vb_part1(gl_context* ctx, bool all_done) { gl_transform_vb(ctx, true, all_done); }

void gl_transform_vb_part2(gl_context* ctx, bool all_done) {
  gl_transform_vb(ctx, false, all_done);
}
