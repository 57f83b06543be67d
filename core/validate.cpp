// gl_update_state: from what the setters changed to what the pipeline reads.
#include <algorithm>
#include <cassert>

#include "fragment/depth.h"
#include "geometry/clip_state.h"
#include "geometry/current.h"
#include "geometry/lighting.h"
#include "geometry/vertex_writers.h"
#include "image/texture/objects.h"
#include "raster/lines.h"
#include "raster/points.h"
#include "raster/quads.h"
#include "raster/triangles.h"
#include "velk/box.h"
#include "velk/upcalls.h"

namespace {

bool has_software_alpha(const gl_visual& visual) {
  return visual.SWFrontAlpha || visual.SWBackAlpha;
}

// The driver is told on every update, with GL_COPY while the operation is off, so that one set
// earlier does not linger. The software path takes over only when the operation is on and the
// driver has no hook or returns false.
void update_logic_op(gl_context* ctx) {
  gl_color_attrib& color = ctx->Color;
  const bool enabled =
      ctx->Visual->RGBAMode ? color.ColorLogicOpEnabled : color.IndexLogicOpEnabled;
  const bool by_driver =
      ctx->Driver.LogicOp && ctx->Driver.LogicOp(ctx, enabled ? color.LogicOp : GL_COPY);
  color.SWLogicOpEnabled = enabled && !by_driver;
}

// The bits of a pixel that may be written.
GLuint write_mask(const gl_context* ctx) {
  // In RGBA mode the four channel bytes are read together as one integer, so both modes yield a
  // value that can be compared with all ones or with zero.
  return ctx->Visual->RGBAMode ? load<GLuint>(ctx->Color.ColorMask) : ctx->Color.IndexMask;
}

// True means the driver does the masking by itself; false leaves it to the core.
bool driver_takes_write_mask(gl_context* ctx) {
  const gl_driver_table& driver = ctx->Driver;
  if (!ctx->Visual->RGBAMode) return driver.IndexMask && driver.IndexMask(ctx, write_mask(ctx));
  if (!driver.ColorMask) return false;

  const GLubyte* mask = ctx->Color.ColorMask;
  if (!mask[3] && has_software_alpha(*ctx->Visual)) {
    // No driver can protect a plane that the core keeps.
    driver.ColorMask(ctx, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The driver was just opened to all channels, so the core has to apply the whole mask, colour
    // channels included.
    return false;
  }
  return driver.ColorMask(ctx, mask[0] != 0, mask[1] != 0, mask[2] != 0, mask[3] != 0);
}

void update_masking(gl_context* ctx) {
  // The driver is told of a full mask too, to lift the previous one.
  const bool by_driver = driver_takes_write_mask(ctx);
  // Four mask bytes of 255 load as ~0u in either byte order, and a single cleared byte makes the
  // value differ. The driver is asked in a statement of its own, since inside this condition a
  // full mask would short-circuit the call.
  ctx->Color.SWMaskingEnabled = write_mask(ctx) != ~0u && !by_driver;
}

void update_fog_choice(gl_context* ctx) {
  if (!ctx->Fog.Enabled) {
    ctx->FogMode = FOG_NONE;
    return;
  }
  const bool driver_asks = gl_driver_parameter(ctx, DRIVER_PARAM_FRAGMENT_FOG, 0);
  // Per-vertex fog is the fallback, used only when texturing is off, the hint is not GL_NICEST and
  // the driver does not ask for fragments.
  const bool per_fragment = ctx->Texture.Enabled || ctx->Hint.Fog == GL_NICEST || driver_asks;
  ctx->FogMode = per_fragment ? FOG_FRAGMENT : FOG_VERTEX;
}

bool viewport_leaves_window(const gl_viewport_attrib& viewport, const gl_framebuffer& buffer) {
  // The sums are widened to 64 bits so that a large origin plus a size cannot overflow. In a
  // window 640 wide, X = 0 with Width = 640 stays inside, while X = 10 reaches 650 and counts as
  // leaving.
  return viewport.X < 0 || int64_t{viewport.X} + viewport.Width > buffer.Width || viewport.Y < 0 ||
         int64_t{viewport.Y} + viewport.Height > buffer.Height;
}

// Reads FogMode, SWLogicOpEnabled and SWMaskingEnabled, so the three updates that set them must
// come first. The mask is rebuilt from zero, which drops bits whose condition no longer holds.
void update_raster_mask(gl_context* ctx) {
  const gl_color_attrib& color = ctx->Color;
  GLuint mask = 0;
  if (color.AlphaEnabled) mask |= RASTER_ALPHA_TEST;
  if (color.BlendEnabled) mask |= RASTER_BLEND;
  if (ctx->Depth.Test) mask |= RASTER_DEPTH_TEST;
  if (ctx->FogMode == FOG_FRAGMENT) mask |= RASTER_FOG;
  if (color.SWLogicOpEnabled) mask |= RASTER_LOGIC_OP;
  if (ctx->Scissor.Enabled) mask |= RASTER_SCISSOR;
  if (ctx->Stencil.Enabled) mask |= RASTER_STENCIL;
  if (color.SWMaskingEnabled) mask |= RASTER_MASKING;
  if (has_software_alpha(*ctx->Visual)) mask |= RASTER_ALPHA_BUFFER;
  if (viewport_leaves_window(ctx->Viewport, *ctx->Buffer)) mask |= RASTER_WINDOW_CLIP;
  if (color.DrawBuffer == GL_FRONT_AND_BACK && ctx->Visual->DoubleBuffer) mask |= RASTER_MULTI_DRAW;
  // A zero write mask has the same effect as having no draw buffer: no pixel can change.
  if (color.DrawBuffer == GL_NONE || write_mask(ctx) == 0) mask |= RASTER_NO_DRAW;
  ctx->RasterMask = mask;
}

bool generates_sphere_map(const gl_texture_unit& unit) {
  // Both the enable bit and the mode are tested, because a coordinate may keep GL_SPHERE_MAP as
  // its mode while its generation is off.
  return ((unit.TexGenEnabled & TEXGEN_S) && unit.Gen[0].Mode == GL_SPHERE_MAP) ||
         ((unit.TexGenEnabled & TEXGEN_T) && unit.Gen[1].Mode == GL_SPHERE_MAP);
}

// Feedback reports generated texture coordinates even while texturing is off.
bool needs_normals(const gl_context* ctx) {
  const bool reads_tex_coords = ctx->Texture.Enabled || ctx->RenderMode == GL_FEEDBACK;
  const auto& units = ctx->Texture.Unit;
  return ctx->Light.Enabled ||
         (reads_tex_coords && std::any_of(units, units + MAX_TEX_SETS, generates_sphere_map));
}

bool fragments_change_color(const gl_context* ctx) {
  // Tests Fog.Enabled and not FogMode, so fog computed per vertex counts as well. Masking and
  // logic operations count only when the core performs them.
  return ctx->Fog.Enabled || ctx->Texture.Enabled || ctx->Color.BlendEnabled ||
         ctx->Color.SWMaskingEnabled || ctx->Color.SWLogicOpEnabled;
}

void update_polygon(gl_context* ctx) {
  gl_polygon_attrib& polygon = ctx->Polygon;
  polygon.CullBits = 0;
  // Each test excludes only the opposite face, so GL_FRONT_AND_BACK passes both and sets both
  // bits, while GL_BACK sets CULL_BACK alone.
  if (polygon.CullFlag && polygon.CullFaceMode != GL_BACK) polygon.CullBits |= CULL_FRONT;
  if (polygon.CullFlag && polygon.CullFaceMode != GL_FRONT) polygon.CullBits |= CULL_BACK;
  polygon.OffsetAny = polygon.OffsetPoint || polygon.OffsetLine || polygon.OffsetFill;
  ctx->PointZoffset = ctx->LineZoffset = ctx->PolygonZoffset = 0;
}

bool triangles_go_direct(const gl_context* ctx) {
  const gl_polygon_attrib& polygon = ctx->Polygon;
  // OffsetAny is derived by update_polygon, which must therefore run before this.
  return !polygon.Unfilled && !polygon.OffsetAny && !polygon.CullFlag &&
         !ctx->Light.Model.TwoSide && ctx->RenderMode == GL_RENDER;
}

void update_clip_box(gl_framebuffer& buffer, const gl_scissor_attrib& scissor) {
  pixel_box box = window_box(buffer);
  if (scissor.Enabled) {
    box = intersection(box, box_at(scissor.X, scissor.Y, scissor.Width, scissor.Height));
  }
  buffer.Xmin = box.Xmin;
  buffer.Xmax = box.Xmax;
  buffer.Ymin = box.Ymin;
  buffer.Ymax = box.Ymax;
}

// The driver has the first word; the core's selectors fill what it leaves empty.
void choose_rasterizers(gl_context* ctx) {
  gl_driver_table& driver = ctx->Driver;
  // Emptied first so that no function chosen for an earlier state survives if the driver leaves a
  // slot alone. RectFunc gets no selector call below.
  driver.PointsFunc = nullptr;
  driver.LineFunc = nullptr;
  driver.TriangleFunc = nullptr;
  driver.QuadFunc = nullptr;
  driver.RectFunc = nullptr;
  assert(ctx->Driver.UpdateState);
  driver.UpdateState(ctx);
  gl_set_point_function(ctx);
  gl_set_line_function(ctx);
  gl_set_triangle_function(ctx);
  gl_set_quad_function(ctx);
}

}  // namespace

// Setters record what they changed as bits in NewState, and each group of derived values is
// recomputed only when one of its bits is set. A setter that touches an input without raising a
// matching bit leaves the derived value stale. The clip box and the rasterizer and vertex
// functions are chosen anew on every call, after everything else.
void gl_update_state(gl_context* ctx) {
  const GLuint changed = ctx->NewState;

  if (changed & NEW_RASTEROPS) {
    update_logic_op(ctx);
    update_masking(ctx);
    update_fog_choice(ctx);
    update_raster_mask(ctx);
    if (ctx->Driver.Dither) ctx->Driver.Dither(ctx, ctx->Color.DitherFlag);
    // Must follow the logic operation and masking updates, whose results it reads, and precede
    // MonoPixels below, which depends on it.
    ctx->MutablePixels = fragments_change_color(ctx);
    gl_set_depth_functions(ctx);
  }
  // The polygon mode matters too: corners drawn as points read their own colour.
  if (changed & (NEW_LIGHTING | NEW_RASTEROPS | NEW_POLYGON)) update_clip_mask(ctx);
  if (changed & (NEW_LIGHTING | NEW_RASTEROPS)) {
    ctx->MonoPixels =
        ctx->Light.ShadeModel != GL_SMOOTH && !ctx->Light.Enabled && !ctx->MutablePixels;
  }
  if (changed & NEW_LIGHTING) {
    gl_update_lighting(ctx);
    gl_set_color_function(ctx);
  }
  if (changed & NEW_TEXTURING) gl_update_texture_state(ctx);
  if (changed & (NEW_LIGHTING | NEW_TEXTURING)) ctx->NeedNormals = needs_normals(ctx);
  if (changed & NEW_POLYGON) update_polygon(ctx);
  if (changed & (NEW_LIGHTING | NEW_POLYGON)) ctx->DirectTriangles = triangles_go_direct(ctx);

  update_clip_box(*ctx->Buffer, ctx->Scissor);
  choose_rasterizers(ctx);
  gl_set_vertex_function(ctx);
  // Cleared last, so the functions called above can still read which bits were set. Bits raised
  // during the update are dropped as well.
  ctx->NewState = 0;
}
