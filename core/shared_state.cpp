/*
 * Builds the state that contexts share and tears it down when the last reference goes. A new
 * record has a count of 0, so a reference must be added before release_shared_state may drop one.
 */
#include "core/shared_state.h"

#include <cassert>

#include "core/list/lists.h"
#include "image/texture/objects.h"

namespace {

// Also takes a record that was only partly built.
void destroy_shared_state(gl_shared_state* shared) {
  if (shared->DisplayList) {
    while (const GLuint list = HashFirstEntry(shared->DisplayList)) gl_destroy_list(shared, list);
    // The lists go first because they are found through this table.
    DeleteHashTable(shared->DisplayList);
  }
  while (shared->TexObjectList) gl_free_texture_object(shared, shared->TexObjectList);
  if (shared->TexObjects) DeleteHashTable(shared->TexObjects);
  destroy(shared);
}

bool make_default_textures(gl_shared_state* shared) {
  for (auto& of_unit : shared->Default) {
    for (GLuint dimensions = 1; dimensions <= MAX_TEXTURE_DIMENSIONS; ++dimensions) {
      // Default textures have name 0; the one for n dimensions lies at index n - 1.
      of_unit[dimensions - 1] = gl_alloc_texture_object(shared, 0, dimensions);
      // Cleaning up is left to make_shared_state, which destroys the whole record.
      if (!of_unit[dimensions - 1]) return false;
    }
  }
  return true;
}

}  // namespace

gl_shared_state* make_shared_state() {
  gl_shared_state* shared = make_record<gl_shared_state>().release();
  if (!shared) return nullptr;
  shared->DisplayList = NewHashTable();
  shared->TexObjects = NewHashTable();
  if (shared->DisplayList && shared->TexObjects && make_default_textures(shared)) return shared;
  destroy_shared_state(shared);
  return nullptr;
}

void release_shared_state(gl_shared_state* shared) {
  assert(shared->RefCount > 0);
  if (--shared->RefCount == 0) destroy_shared_state(shared);
}
