/*
 * Creates the vertex buffer and empties it after a flush. In the middle of a primitive, the
 * vertices it goes on from move to the bottom slots together with their finished results, and
 * FirstNew marks where unprocessed ones begin. At the end of a primitive the buffer returns to its
 * empty state.
 */
#include "geometry/vertex_buffer.h"

#include "geometry/material.h"
#include "geometry/render.h"

namespace {

// Copies what the stages made. They never run on a carried slot, so their input stays behind.
void carry_vertex(vertex_buffer& vb, GLuint dst, GLuint src) {
  const auto carry = [&](auto&... arrays) {
    (std::memcpy(&arrays[dst], &arrays[src], sizeof arrays[dst]), ...);
  };
  carry(vb.EyeCoord, vb.ClipCoord, vb.WinCoord, vb.TexCoordSets[0], vb.TexCoordSets[1]);
  carry(vb.FrontColor, vb.BackColor, vb.FrontSpecular, vb.BackSpecular);
  carry(vb.FrontIndex, vb.BackIndex, vb.EdgeFlag, vb.ClipCode);
}

void start_batch(vertex_buffer& vb, GLuint carried) {
  vb.Count = vb.FirstNew = carried;
  // These are the neutral values for OR and AND; the codes of the carried vertices are then folded
  // in, since they count towards the next batch.
  vb.ClipCodeOr = 0;
  vb.ClipCodeAnd = CLIP_VIEW_ALL;
  for (GLuint i = 0; i < carried; ++i) {
    vb.ClipCodeOr |= vb.ClipCode[i];
    vb.ClipCodeAnd &= vb.ClipCode[i];
  }
  if (carried == 0) vb.SameNormal = true;
}

}  // namespace

owned<vertex_buffer> gl_alloc_vb() {
  owned<vertex_buffer> vb = make_record<vertex_buffer>();
  if (!vb) return nullptr;
  for (int i = 0; i < VB_SIZE; ++i) {
    vb->ObjCoord[i][3] = vb->TexCoordSets[0][i][3] = vb->TexCoordSets[1][i][3] = 1;
  }
  return vb;
}

void gl_reset_vb(gl_context* ctx, bool all_done) {
  vertex_buffer& vb = *ctx->VB;
  finish_material_changes(ctx);

  if (all_done) {
    // The batch holds both ends of the closing segment, which is therefore hidden with it.
    if (ctx->Primitive == GL_LINE_LOOP && vb.Count > 0 && !vb.ClipCodeAnd) {
      // Slot 0 still holds the first vertex of the loop, because each reset in mid-loop leaves it
      // in place.
      draw_line(ctx, vb.Count - 1, 0);
    }
    start_batch(vb, 0);
    vb.SameColor = true;
    vb.VertexSize = VERTEX_SIZE_XYZ;
    return;
  }

  const carried_vertices carried = vertices_carried_by(ctx->Primitive);
  for (GLuint i = 0; i < carried.Last; ++i) {
    // A fan, with First and Last both 1, keeps slot 0 and copies slot VB_BATCH - 1 to slot 1, so
    // the next batch starts at 2.
    carry_vertex(vb, carried.First + i, VB_BATCH - carried.Last + i);
  }
  start_batch(vb, carried.First + carried.Last);
}
