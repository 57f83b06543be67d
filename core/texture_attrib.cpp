/*
 * Captures the texture attribute group of a context and puts it back later, with bound objects
 * remembered by name. Restoring first writes the plain state back around the live bindings, then
 * looks each name up, binds the result and refills the parameters of the saved current unit. That
 * second step runs only when both contexts use the same shared state.
 */
#include "core/texture_attrib.h"

#include "image/texture/objects.h"

namespace {

// Runs in both directions, object to record and record to object, so a field added here needs the
// same name in both types.
void copy_parameters(auto& to, const auto& from) {
  to.Priority = from.Priority;
  copy_array(to.BorderColor, from.BorderColor);
  to.WrapS = from.WrapS;
  to.WrapT = from.WrapT;
  to.WrapR = from.WrapR;
  to.MinFilter = from.MinFilter;
  to.MagFilter = from.MagFilter;
}

// The default object stands in where the name is gone, or has come to mean another kind of texture.
gl_texture_object* find_object(gl_shared_state* shared, GLuint unit, GLuint dimensions,
                               GLuint name) {
  void* found = name ? HashLookup(shared->TexObjects, name) : nullptr;
  auto* object = static_cast<gl_texture_object*>(found);
  // Dimensions count from 1 but Default from 0: a 2D binding falls back to index 1.
  return object && object->Dimensions == dimensions ? object
                                                    : shared->Default[unit][dimensions - 1];
}

void restore_bindings(gl_context* ctx, const gl_saved_texture_group& saved) {
  for (GLuint unit = 0; unit < MAX_TEX_SETS; ++unit) {
    for (GLuint dimensions = 1; dimensions <= MAX_TEXTURE_DIMENSIONS; ++dimensions) {
      const GLuint name = saved.Names[unit][dimensions - 1];
      gl_texture_object* object = find_object(ctx->Shared, unit, dimensions, name);
      gl_bind_texture_object(ctx, unit, dimensions, object);
      if (unit == saved.Texture.CurrentUnit && object->Name == name) {
        copy_parameters(*object, saved.Parameters[dimensions - 1]);
        gl_mark_texture_dirty(ctx, object);
      }
    }
  }
}

}  // namespace

gl_saved_texture_group gl_save_texture_group(gl_context* ctx) {
  gl_saved_texture_group saved{ctx->Texture, ctx->Shared, {}, {}};
  for (int target = 0; target < MAX_TEXTURE_DIMENSIONS; ++target) {
    for (int unit = 0; unit < MAX_TEX_SETS; ++unit) {
      saved.Names[unit][target] = ctx->Texture.Unit[unit].Bound[target]->Name;
    }
    copy_parameters(saved.Parameters[target], *current_texture_unit(ctx).Bound[target]);
  }
  return saved;
}

void gl_restore_texture_group(gl_context* ctx, const gl_saved_texture_group& saved) {
  // Bindings are counted, so they stay in place until restore_bindings moves them.
  gl_texture_attrib group = saved.Texture;
  for (int unit = 0; unit < MAX_TEX_SETS; ++unit) {
    copy_array(group.Unit[unit].Bound, ctx->Texture.Unit[unit].Bound);
    group.Unit[unit].Current = nullptr;
  }
  // Colour-index visuals come back with texturing off, whatever was saved.
  if (!ctx->Visual->RGBAMode) group.Enabled = 0;
  ctx->Texture = group;
  if (saved.Shared == ctx->Shared) restore_bindings(ctx, saved);
}
