/*
 * Switches, tests, saves and restores the on/off state behind glEnable and its relatives.
 * CAPABILITIES maps an enumerant, or a run of them, to a flag of the context, to the NewState bits
 * that a change raises and to the callers that accept it. Texture targets and coordinate
 * generation are bits in words instead, so find_texture_bit is asked before the table. Saving and
 * restoring walk the table in the same order, so a position in Flags means the same flag in both.
 */
#include "core/enable.h"

#include <algorithm>

#include "geometry/current.h"
#include "geometry/material.h"

namespace {

// Who takes a capability, beside glEnable, glDisable and glIsEnabled.
constexpr GLuint QUERIED = 1;  // the glGet forms
constexpr GLuint PUSHED = 2;   // GL_ENABLE_BIT
constexpr GLuint CLIENT = 4;   // glEnableClientState and glDisableClientState
// To find_capability: a row of any use, as glEnable, glDisable and glIsEnabled take every row.
constexpr GLuint ANY_USE = 0;

// A flag of the context, or `count` of them under consecutive enumerants.
struct capability {
  GLenum first;
  // Returns a reference, so one function serves both reading and writing. The argument i is the
  // distance of the enumerant from first: GL_LIGHT0 + 3 reaches Light.Source[3].
  bool& (*flag)(gl_context* ctx, GLuint i);
  GLuint new_state = 0;
  GLuint uses = QUERIED | PUSHED;
  GLuint count = 1;
};

// A lambda without captures converts to the plain function pointer that a row holds. The member
// text is pasted into its body, which lets a row use i or ctx in a subscript.
#define FLAG(member) [](gl_context* ctx, [[maybe_unused]] GLuint i) -> bool& { return ctx->member; }

// The order of the PUSHED rows is the layout of gl_enable_attrib::Flags, where a row with a count
// takes that many places.
constexpr capability CAPABILITIES[] = {
    {GL_DEPTH_TEST, FLAG(Depth.Test), NEW_RASTEROPS},
    {GL_BLEND, FLAG(Color.BlendEnabled), NEW_RASTEROPS},
    {GL_LIGHTING, FLAG(Light.Enabled), NEW_LIGHTING},
    {GL_LIGHT0, FLAG(Light.Source[i].Enabled), NEW_LIGHTING, QUERIED | PUSHED, MAX_LIGHTS},
    {GL_COLOR_MATERIAL, FLAG(Light.ColorMaterialEnabled), NEW_LIGHTING},
    {GL_CULL_FACE, FLAG(Polygon.CullFlag), NEW_POLYGON},
    {GL_FOG, FLAG(Fog.Enabled), NEW_RASTEROPS},
    {GL_ALPHA_TEST, FLAG(Color.AlphaEnabled), NEW_RASTEROPS},
    {GL_STENCIL_TEST, FLAG(Stencil.Enabled), NEW_RASTEROPS},
    {GL_SCISSOR_TEST, FLAG(Scissor.Enabled), NEW_RASTEROPS},
    {GL_DITHER, FLAG(Color.DitherFlag), NEW_RASTEROPS},
    {GL_INDEX_LOGIC_OP, FLAG(Color.IndexLogicOpEnabled), NEW_RASTEROPS},
    {GL_COLOR_LOGIC_OP, FLAG(Color.ColorLogicOpEnabled), NEW_RASTEROPS},
    {GL_POINT_SMOOTH, FLAG(Point.SmoothFlag), NEW_RASTEROPS},
    {GL_LINE_SMOOTH, FLAG(Line.SmoothFlag), NEW_RASTEROPS},
    {GL_LINE_STIPPLE, FLAG(Line.StippleFlag), NEW_RASTEROPS},
    {GL_POLYGON_SMOOTH, FLAG(Polygon.SmoothFlag), NEW_RASTEROPS},
    {GL_POLYGON_STIPPLE, FLAG(Polygon.StippleFlag), NEW_RASTEROPS},
    {GL_POLYGON_OFFSET_POINT, FLAG(Polygon.OffsetPoint), NEW_POLYGON, PUSHED},
    {GL_POLYGON_OFFSET_LINE, FLAG(Polygon.OffsetLine), NEW_POLYGON, PUSHED},
    {GL_POLYGON_OFFSET_FILL, FLAG(Polygon.OffsetFill), NEW_POLYGON, PUSHED},
    {GL_NORMALIZE, FLAG(Transform.Normalize)},
    {GL_RESCALE_NORMAL_EXT, FLAG(Transform.RescaleNormals), 0, PUSHED},
    {GL_CLIP_PLANE0, FLAG(Transform.ClipEnabled[i]), 0, QUERIED | PUSHED, MAX_CLIP_PLANES},
    {GL_AUTO_NORMAL, FLAG(Eval.AutoNormal)},
    {GL_MAP1_COLOR_4, FLAG(Eval.Map1[i]), 0, QUERIED | PUSHED, MAP_KINDS},
    {GL_MAP2_COLOR_4, FLAG(Eval.Map2[i]), 0, QUERIED | PUSHED, MAP_KINDS},
    {GL_SHARED_TEXTURE_PALETTE_EXT, FLAG(Texture.SharedPalette), 0, QUERIED},
    {GL_VERTEX_ARRAY, FLAG(Array.Vertex.Enabled), 0, CLIENT},
    {GL_NORMAL_ARRAY, FLAG(Array.Normal.Enabled), 0, CLIENT},
    {GL_COLOR_ARRAY, FLAG(Array.Color.Enabled), 0, CLIENT},
    {GL_INDEX_ARRAY, FLAG(Array.Index.Enabled), 0, CLIENT},
    {GL_TEXTURE_COORD_ARRAY, FLAG(Array.TexCoord[ctx->TexCoordSet].Enabled), 0, CLIENT},
    {GL_EDGE_FLAG_ARRAY, FLAG(Array.EdgeFlag.Enabled), 0, CLIENT},
};

#undef FLAG

const capability* find_capability(GLenum cap, GLuint use = ANY_USE) {
  for (const capability& row : CAPABILITIES) {
    // The subtraction is unsigned, so one comparison checks both ends of the range. Looking for
    // GL_DEPTH_TEST (0x0B71) at the GL_BLEND row (0x0BE2) gives 0xFFFFFF8F, which is not below 1.
    // The row that holds the enumerant settles the search, even when it lacks the wanted use.
    if (cap - row.first < row.count) return (row.uses & use) == use ? &row : nullptr;
  }
  return nullptr;
}

// Calls visit(row, i, position) for each flag of GL_ENABLE_BIT, and returns their number.
constexpr std::size_t for_each_pushed_flag(auto visit) {
  std::size_t position = 0;
  for (const capability& row : CAPABILITIES) {
    // A row without PUSHED fails the condition at once and takes up no position.
    for (GLuint i = 0; (row.uses & PUSHED) && i < row.count; ++i) visit(row, i, position++);
  }
  return position;
}

// The empty visitor leaves only the count, taken at compile time. A PUSHED row added without
// resizing Flags stops the build here instead of writing past the array.
static_assert(for_each_pushed_flag([](auto...) {}) == sizeof gl_enable_attrib::Flags);

// The capabilities of the current texture unit are bits of a word, not flags.
struct texture_bit {
  GLuint* word;  // null for any other capability
  GLuint bit;
};

texture_bit find_texture_bit(gl_context* ctx, GLenum cap) {
  const GLuint unit = ctx->Texture.CurrentUnit;
  // The units share one word for their targets, so these bits depend on the unit. The generation
  // bits have a word in each unit and are the same for all.
  GLuint* const targets = &ctx->Texture.Enabled;
  GLuint* const generated = &ctx->Texture.Unit[unit].TexGenEnabled;
  switch (cap) {
    case GL_TEXTURE_1D: return {targets, texture_target_bit(unit, 1)};
    case GL_TEXTURE_2D: return {targets, texture_target_bit(unit, 2)};
    case GL_TEXTURE_3D: return {targets, texture_target_bit(unit, 3)};
    case GL_TEXTURE_GEN_S: return {generated, TEXGEN_S};
    case GL_TEXTURE_GEN_T: return {generated, TEXGEN_T};
    case GL_TEXTURE_GEN_R: return {generated, TEXGEN_R};
    case GL_TEXTURE_GEN_Q: return {generated, TEXGEN_Q};
    default: return {};
  }
}

// An empty result means that the capability is unknown or not open to this use, and leaves the
// error to the caller. Texture bits are answered whatever the use.
std::optional<bool> capability_state(gl_context* ctx, GLenum cap, GLuint use) {
  if (const auto [word, bit] = find_texture_bit(ctx, cap); word) return (*word & bit) != 0;
  if (const capability* row = find_capability(cap, use)) return row->flag(ctx, cap - row->first);
  return std::nullopt;
}

void set_texture_bit(gl_context* ctx, texture_bit place, bool state) {
  const bool is_target = place.word == &ctx->Texture.Enabled;
  // In color index mode a texture target keeps its state, without an error. Coordinate generation
  // can still be switched.
  if (is_target && !ctx->Visual->RGBAMode) return;
  *place.word = state ? *place.word | place.bit : *place.word & ~place.bit;
  // Raised even when the bit already had this value, unlike for the flags of the table.
  ctx->NewState |= is_target ? NEW_TEXTURING | NEW_RASTEROPS : NEW_TEXTURING;
}

// What the context lacks the means for stays off, without an error.
bool may_enable(const gl_context* ctx, GLenum cap) {
  if (cap == GL_DEPTH_TEST && ctx->Visual->DepthBits == 0) {
    gl_warning(ctx, "glEnable(GL_DEPTH_TEST) but no depth buffer");
    return false;
  }
  if (cap == GL_STENCIL_TEST && ctx->Visual->StencilBits == 0) {
    gl_warning(ctx, "glEnable(GL_STENCIL_TEST) but no stencil buffer");
    return false;
  }
  // Dithering is refused without a warning, unlike the two buffers above.
  return cap != GL_DITHER || !ctx->NoDither;
}

// AnyClip is derived from ClipEnabled and goes stale unless this runs after a write to those
// flags.
void update_any_clip(gl_transform_attrib& transform) {
  transform.AnyClip = std::count(transform.ClipEnabled, std::end(transform.ClipEnabled), true) > 0;
}

// What cannot wait for the next validation.
void follow_change(gl_context* ctx, const capability& row, bool state) {
  // Switching on the first enumerant gives a whole range one case: GL_CLIP_PLANE0 + 2 arrives here
  // as GL_CLIP_PLANE0.
  switch (row.first) {
    case GL_BLEND:
      // Blending under the GL_LOGIC_OP equation works as a color logic operation, so this flag
      // follows from the blend flag and the equation together.
      ctx->Color.ColorLogicOpEnabled = state && ctx->Color.BlendEquation == GL_LOGIC_OP;
      break;
    case GL_COLOR_MATERIAL:
      // While color material is on, the material tracks the current color, so it has to take over
      // that color at the moment of enabling.
      if (state) gl_set_color_material(ctx, ctx->Current.ByteColor);
      gl_set_color_function(ctx);
      break;
    case GL_CLIP_PLANE0: update_any_clip(ctx->Transform); break;
    default: break;
  }
}

void set_capability(gl_context* ctx, GLenum cap, bool state, const char* where) {
  if (refused_inside_begin_end(ctx, where)) return;
  if (const texture_bit place = find_texture_bit(ctx, cap); place.word) {
    set_texture_bit(ctx, place, state);
    return;
  }
  // Without a use argument the client arrays are found too, so glEnable accepts GL_VERTEX_ARRAY.
  const capability* row = find_capability(cap);
  if (!row) {
    gl_error(ctx, GL_INVALID_ENUM, where);
    return;
  }

  // A refused enable goes on as a disable, so the flag ends up false whatever it was.
  state = state && may_enable(ctx, cap);
  bool& flag = row->flag(ctx, cap - row->first);
  // A call that changes nothing leaves NewState alone and causes no new validation.
  if (flag != state) {
    flag = state;
    ctx->NewState |= row->new_state;
    follow_change(ctx, *row, state);
  }
  // Outside the comparison above, so the driver hears of each call, including one that repeats the
  // present state.
  if (cap == GL_SHARED_TEXTURE_PALETTE_EXT && ctx->Driver.EnableSharedPalette) {
    ctx->Driver.EnableSharedPalette(ctx, state);
  }
}

void gl_client_state(gl_context* ctx, GLenum array, bool state) {
  if (const capability* row = find_capability(array, CLIENT)) {
    // The index can be 0 because the CLIENT rows hold one flag each. The texture coordinate row
    // picks its set through TexCoordSet.
    row->flag(ctx, 0) = state;
  } else {
    gl_error(ctx, GL_INVALID_ENUM, "glEnable/DisableClientState");
  }
}

}  // namespace

void gl_Enable(gl_context* ctx, GLenum cap) { set_capability(ctx, cap, true, "glEnable"); }
void gl_Disable(gl_context* ctx, GLenum cap) { set_capability(ctx, cap, false, "glDisable"); }
void gl_EnableClientState(gl_context* ctx, GLenum array) { gl_client_state(ctx, array, true); }
void gl_DisableClientState(gl_context* ctx, GLenum array) { gl_client_state(ctx, array, false); }

GLboolean gl_IsEnabled(gl_context* ctx, GLenum cap) {
  const std::optional<bool> state = capability_state(ctx, cap, ANY_USE);
  if (!state) gl_error(ctx, GL_INVALID_ENUM, "glIsEnabled");
  return state.value_or(false);
}

// Empty for what lacks QUERIED, such as GL_POLYGON_OFFSET_FILL or the client arrays, though
// gl_IsEnabled answers for them.
std::optional<bool> gl_query_capability(gl_context* ctx, GLenum cap) {
  return capability_state(ctx, cap, QUERIED);
}

gl_enable_attrib gl_save_enables(gl_context* ctx) {
  gl_enable_attrib saved{};
  for_each_pushed_flag([&](const capability& row, GLuint i, std::size_t position) {
    saved.Flags[position] = row.flag(ctx, i);
  });
  saved.Texture = ctx->Texture.Enabled;
  for (int u = 0; u < MAX_TEX_SETS; ++u) saved.TexGen[u] = ctx->Texture.Unit[u].TexGenEnabled;
  return saved;
}

void gl_restore_enables(gl_context* ctx, const gl_enable_attrib& saved) {
  for_each_pushed_flag([&](const capability& row, GLuint i, std::size_t position) {
    row.flag(ctx, i) = saved.Flags[position];
  });
  ctx->Texture.Enabled = saved.Texture;
  for (int u = 0; u < MAX_TEX_SETS; ++u) ctx->Texture.Unit[u].TexGenEnabled = saved.TexGen[u];
  // AnyClip is not among the saved flags, so it is computed again, once the loop has put
  // ClipEnabled back.
  update_any_clip(ctx->Transform);
}
