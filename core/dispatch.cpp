/*
 * Builds the tables of function pointers through which GL commands are called. A constant table
 * holds the immediate functions; each context starts with a copy as Exec and another as Save,
 * where the display list functions then take their places. Both are checked for gaps, and API, the
 * table in use, can be switched later.
 */
#include "core/dispatch.h"

#include <cstdio>

#include "core/attrib.h"
#include "core/buffers.h"
#include "core/clear.h"
#include "core/enable.h"
#include "core/flush.h"
#include "core/get.h"
#include "core/hints.h"
#include "core/list/compile.h"
#include "core/list/lists.h"
#include "fragment/accum.h"
#include "fragment/alpha_test.h"
#include "fragment/blend.h"
#include "fragment/depth.h"
#include "fragment/fog.h"
#include "fragment/logic_op.h"
#include "fragment/masking.h"
#include "fragment/scissor.h"
#include "fragment/stencil.h"
#include "geometry/arrays/draw.h"
#include "geometry/arrays/pointers.h"
#include "geometry/begin_end.h"
#include "geometry/clip_state.h"
#include "geometry/current.h"
#include "geometry/eval/evaluate.h"
#include "geometry/eval/maps.h"
#include "geometry/feedback.h"
#include "geometry/lighting.h"
#include "geometry/material.h"
#include "geometry/matrix.h"
#include "geometry/polygon.h"
#include "geometry/raster_pos.h"
#include "geometry/vertex_writers.h"
#include "geometry/viewport.h"
#include "image/pixels/copy_pixels.h"
#include "image/pixels/draw_pixels.h"
#include "image/pixels/read_pixels.h"
#include "image/pixels/state.h"
#include "image/texture/color_table.h"
#include "image/texture/copy.h"
#include "image/texture/images.h"
#include "image/texture/objects.h"
#include "image/texture/parameters.h"
#include "image/texture/texgen.h"
#include "image/texture/units.h"
#include "raster/bitmap.h"
#include "raster/lines.h"
#include "raster/points.h"
#include "raster/quads.h"
#include "velk/upcalls.h"

namespace {

// The first validation replaces these four with real vertex writers.
constexpr auto gl_Vertex2f = gl_vertex2f_nop;
// The macro below pastes gl_ before each command's name, so these names have to exist here.
constexpr auto gl_Vertex3f = gl_vertex3f_nop;
constexpr auto gl_Vertex4f = gl_vertex4f_nop;
constexpr auto gl_Vertex3fv = gl_vertex3fv_nop;

// Entries are matched by position, so VELK_COMMANDS must keep the order of the members of
// gl_api_table. Two neighbours of the same type, if swapped, would still compile and call the
// wrong function.
constexpr gl_api_table IMMEDIATE_FUNCTIONS = {
#define VELK_IMMEDIATE(name, ...) gl_##name,
    VELK_COMMANDS(VELK_IMMEDIATE)
#undef VELK_IMMEDIATE
};

void report_empty_slots(const gl_api_table& table) {
#define VELK_FILLED(name, ...) table.name != nullptr,
  const bool filled[] = {VELK_COMMANDS(VELK_FILLED)};
#undef VELK_FILLED
  // The number printed counts from 0 in the order of VELK_COMMANDS, so a missing third command
  // shows as 2. The loop goes on after a gap, to report the others too.
  for (int slot = 0; slot < int(std::size(filled)); ++slot) {
    if (filled[slot]) continue;
    std::printf("found uninitialized function pointer at %d\n", slot);
    gl_problem(nullptr, "Missing pointer in pointers");
  }
}

}  // namespace

void gl_init_api_function_pointers(gl_context* ctx) {
  ctx->Exec = ctx->Save = IMMEDIATE_FUNCTIONS;
  // Commands that this leaves alone keep their immediate function, so they run at once even
  // through Save.
  gl_init_save_functions(&ctx->Save);
  report_empty_slots(ctx->Exec);
  report_empty_slots(ctx->Save);
}

void gl_set_api_table(gl_context* ctx, const gl_api_table* table) {
  // The table is copied, so the caller's need not outlive the call; null goes back to immediate
  // execution.
  ctx->API = table ? *table : ctx->Exec;
}
