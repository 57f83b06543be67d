/*
 * Keeps the texture objects that contexts share: creating, naming, binding, updating and deleting
 * them. Each shared object is in a linked list, and those with a name other than 0 are also in a
 * hash table. Bindings go through gl_bind_texture_object, which counts them, and deletion frees an
 * object only when that count is 0. Changes to an object merely set flags; gl_update_texture_state
 * later picks the texture in use for each unit and re-examines the dirty ones.
 */
#include "image/texture/objects.h"

#include <cassert>
#include <numeric>
#include <span>

#include "image/texture/completeness.h"
#include "image/texture/sampling/samplers.h"
#include "image/texture/targets.h"
#include "velk/numbers.h"

namespace {

// Null for name 0 and for a name that is not in use.
gl_texture_object* named_texture(const gl_context* ctx, GLuint name) {
  if (name == 0) return nullptr;
  return static_cast<gl_texture_object*>(HashLookup(ctx->Shared->TexObjects, name));
}

void link(gl_shared_state& shared, gl_texture_object* texture) {
  texture->Next = shared.TexObjectList;
  if (texture->Next) texture->Next->Previous = texture;
  shared.TexObjectList = texture;
}

// An object without a Previous is the head of the list, so the list's own pointer moves on
// instead. The object keeps its stale links and must not be used as a list member afterwards.
void unlink(gl_shared_state& shared, gl_texture_object* texture) {
  (texture->Previous ? texture->Previous->Next : shared.TexObjectList) = texture->Next;
  if (texture->Next) texture->Next->Previous = texture->Previous;
}

// Only this context lets go: the bindings of those that share the object stay.
void unbind_from_all_units(gl_context* ctx, const gl_texture_object* texture) {
  for (GLuint unit = 0; unit < MAX_TEX_SETS; ++unit) {
    for (GLuint target = 0; target < MAX_TEXTURE_DIMENSIONS; ++target) {
      if (ctx->Texture.Unit[unit].Bound[target] == texture) {
        // Rebinding through the common function, not by a plain assignment, also lowers the
        // object's RefCount and replaces it as the unit's Current. Targets are numbered from 0
        // here, dimensions from 1.
        gl_bind_texture_object(ctx, unit, target + 1, ctx->Shared->Default[unit][target]);
      }
    }
  }
}

// When several targets are enabled the one with the most dimensions wins, hence the downward loop.
// Null means that the unit doesn't texture.
gl_texture_object* texture_in_use(const gl_texture_attrib& state, GLuint unit) {
  for (GLuint dimensions = MAX_TEXTURE_DIMENSIONS; dimensions > 0; --dimensions) {
    if (state.Enabled & texture_target_bit(unit, dimensions)) {
      return state.Unit[unit].Bound[dimensions - 1];
    }
  }
  return nullptr;
}

}  // namespace

gl_texture_object* gl_alloc_texture_object(gl_shared_state* shared, GLuint name,
                                           GLuint dimensions) {
  assert(dimensions <= 3);
  auto texture = make_record<gl_texture_object>();
  if (!texture) return nullptr;
  texture->Name = name;
  texture->Dimensions = dimensions;
  if (shared) {
    // Until the release below, the record is owned here and freed on a failed insert. Linking
    // comes after the insert so that the list can't be left pointing to a freed object. Name 0 is
    // not looked up by name, so it has no entry.
    if (name != 0 && !HashInsert(shared->TexObjects, name, texture.get())) return nullptr;
    link(*shared, texture.get());
  }
  return texture.release();
}

void gl_free_texture_object(gl_shared_state* shared, gl_texture_object* texture) {
  assert(texture);
  if (shared) {
    unlink(*shared, texture);
    if (texture->Name != 0) HashRemove(shared->TexObjects, texture->Name);
  }
  destroy(texture);
}

// A binding is never null: the old object is read without a test, and unbinding means binding a
// default texture.
void gl_bind_texture_object(gl_context* ctx, GLuint unit, GLuint dimensions,
                            gl_texture_object* texture) {
  gl_texture_unit& state = ctx->Texture.Unit[unit];
  gl_texture_object* old = state.Bound[dimensions - 1];
  if (old == texture) return;

  state.Bound[dimensions - 1] = texture;
  // Only named textures are counted. The defaults have name 0 and can't be deleted by name, so
  // their count would decide nothing.
  if (texture->Name != 0) ++texture->RefCount;
  if (old->Name != 0) --old->RefCount;
  assert(old->RefCount >= 0);
  // The old object may be freed before the next validation.
  if (state.Current == old) state.Current = texture;
  ctx->NewState |= NEW_TEXTURING;
}

// The object's own flag tells which texture to re-examine, and AnyDirty spares
// gl_update_texture_state the walk through the list when there is none.
void gl_mark_texture_dirty(gl_context* ctx, gl_texture_object* texture) {
  texture->Dirty = true;
  ctx->Shared->AnyDirty = true;
  ctx->NewState |= NEW_TEXTURING;
}

void gl_update_texture_state(gl_context* ctx) {
  for (GLuint unit = 0; unit < MAX_TEX_SETS; ++unit) {
    // Chosen anew on every update, even when no texture is dirty, because enabling a target or
    // binding another object changes the choice without touching any texels.
    ctx->Texture.Unit[unit].Current = texture_in_use(ctx->Texture, unit);
  }

  gl_shared_state& shared = *ctx->Shared;
  if (!shared.AnyDirty) return;
  for (gl_texture_object* texture = shared.TexObjectList; texture; texture = texture->Next) {
    if (!texture->Dirty) continue;
    gl_test_texture_object_completeness(texture);
    gl_set_texture_sampler(texture);
    texture->Dirty = false;
  }
  shared.AnyDirty = false;
}

void gl_GenTextures(gl_context* ctx, GLsizei n, GLuint* textures) {
  if (refused_inside_begin_end(ctx, "glGenTextures")) return;
  if (n < 0) return gl_error(ctx, GL_INVALID_VALUE, "glGenTextures");
  if (n == 0) return;

  const GLuint first = HashFindFreeKeyBlock(ctx->Shared->TexObjects, n);
  // 0 can't be the start of a block, being the name of the default textures, so it stands for
  // failure.
  if (first == 0) return gl_error(ctx, GL_OUT_OF_MEMORY, "glGenTextures");
  // The names follow one another: three from a first free name of 5 are 5, 6 and 7.
  std::iota(textures, textures + n, first);
  // A name is reserved by its object, which learns its dimensions when it is first bound.
  for (const GLuint name : std::span(textures, n)) {
    if (!gl_alloc_texture_object(ctx->Shared, name, 0)) {
      return gl_error(ctx, GL_OUT_OF_MEMORY, "glGenTextures");
    }
  }
}

void gl_DeleteTextures(gl_context* ctx, GLsizei n, const GLuint* textures) {
  if (refused_inside_begin_end(ctx, "glDeleteTextures")) return;
  for (GLsizei i = 0; i < n; ++i) {
    gl_texture_object* texture = named_texture(ctx, textures[i]);
    if (!texture) continue;
    // Unbinding has to come first, since it takes this context's bindings out of RefCount. The
    // driver is told while the object still exists. A count above 0 afterwards means that another
    // context has it bound, and the object lives on.
    unbind_from_all_units(ctx, texture);
    if (ctx->Driver.DeleteTexture) ctx->Driver.DeleteTexture(ctx, texture);
    if (texture->RefCount == 0) gl_free_texture_object(ctx->Shared, texture);
  }
}

void gl_BindTexture(gl_context* ctx, GLenum target, GLuint name) {
  if (refused_inside_begin_end(ctx, "glBindTexture")) return;
  const GLuint dimensions = dimensions_of_target(target);
  if (dimensions == 0) return gl_error(ctx, GL_INVALID_ENUM, "glBindTexture");
  // Name 0 doesn't take this short cut, so the driver hook is called for it even if the default is
  // already bound.
  if (name != 0 && name == bound_texture(ctx, target)->Name) return;

  const GLuint unit = ctx->Texture.CurrentUnit;
  gl_texture_object* texture =
      name == 0 ? ctx->Shared->Default[unit][dimensions - 1] : named_texture(ctx, name);
  // A name that is not in use creates its object here, so names need not come from glGenTextures.
  if (!texture) texture = gl_alloc_texture_object(ctx->Shared, name, dimensions);
  if (!texture) return gl_error(ctx, GL_OUT_OF_MEMORY, "glBindTexture");
  // The first binding fixes the dimensions for good: an object first bound as 2D is refused for a
  // 3D target from then on.
  if (texture->Dimensions == 0) texture->Dimensions = dimensions;
  if (texture->Dimensions != dimensions) {
    return gl_error(ctx, GL_INVALID_OPERATION, "glBindTexture");
  }

  gl_bind_texture_object(ctx, unit, dimensions, texture);
  if (ctx->Driver.BindTexture) ctx->Driver.BindTexture(ctx, target, texture);
}

void gl_PrioritizeTextures(gl_context* ctx, GLsizei n, const GLuint* textures,
                           const GLfloat* priorities) {
  if (refused_inside_begin_end(ctx, "glPrioritizeTextures")) return;
  if (n < 0) return gl_error(ctx, GL_INVALID_VALUE, "glPrioritizeTextures");
  for (GLsizei i = 0; i < n; ++i) {
    // Names that are not in use, and name 0, are passed over without an error.
    if (gl_texture_object* texture = named_texture(ctx, textures[i])) {
      texture->Priority = clamp01(priorities[i]);
    }
  }
}

// All textures live in ordinary memory, so all are resident.
GLboolean gl_AreTexturesResident(gl_context* ctx, GLsizei n, const GLuint* textures,
                                 GLboolean* residences) {
  if (refused_inside_begin_end(ctx, "glAreTexturesResident")) return GL_FALSE;
  if (n < 0) {
    gl_error(ctx, GL_INVALID_VALUE, "glAreTexturesResident(n)");
    return GL_FALSE;
  }
  for (GLsizei i = 0; i < n; ++i) {
    if (!named_texture(ctx, textures[i])) {
      gl_error(ctx, GL_INVALID_VALUE, "glAreTexturesResident(textures)");
      return GL_FALSE;
    }
    residences[i] = GL_TRUE;
  }
  return GL_TRUE;
}

GLboolean gl_IsTexture(gl_context* ctx, GLuint name) {
  if (refused_inside_begin_end(ctx, "glIsTextures")) return GL_FALSE;
  return named_texture(ctx, name) != nullptr;
}
