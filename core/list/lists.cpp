/*
 * Opens, closes, runs, reserves and deletes display lists. From gl_NewList to gl_EndList the
 * context uses its Save table and the nodes gather in the open list. That list enters the shared
 * hash table only at gl_EndList, so until then its name still finds the previous list.
 */
#include "core/list/lists.h"

#include <utility>

#include "core/list/call_names.h"
#include "core/list/execute.h"
#include "core/list/nodes.h"

namespace {

// A list that is called while another is open runs as if none were.
void without_compiling(gl_context* ctx, auto action) {
  const bool compiling = std::exchange(ctx->CompileFlag, false);
  action();
  ctx->CompileFlag = compiling;
  // The action may have installed other vertex and colour functions in the table in use.
  if (compiling) ctx->API = ctx->Save;
}

// Takes the list over, in place of any other of that name. False when memory ran out.
bool store_list(gl_shared_state* shared, GLuint name, gl_list_node* list) {
  gl_list_node* old = find_list(shared, name);
  const bool stored = list && HashInsert(shared->DisplayList, name, list);
  // Exactly one of the two is freed: the replaced list on success, the new one on failure, when
  // the old one is left alone.
  free_list(stored ? old : list);
  return stored;
}

// From `first` up to but not including `end`.
void destroy_lists(gl_shared_state* shared, GLuint first, GLuint end) {
  // An empty range ends here, as when gl_GenLists fails on its very first list.
  if (end <= first) return;
  // A short range is looked up name by name. For a long one, such as a billion names, it is
  // cheaper to visit the entries that exist.
  if (end - first <= HASH_TABLE_SIZE) {
    for (GLuint name = first; name < end; ++name) gl_destroy_list(shared, name);
    return;
  }
  HashForEach(shared->DisplayList, [&](GLuint name, void*) {
    if (name >= first && name < end) gl_destroy_list(shared, name);
  });
}

}  // namespace

void gl_NewList(gl_context* ctx, GLuint list, GLenum mode) {
  constexpr const char* where = "glNewList";
  if (refused_inside_begin_end(ctx, where)) return;
  if (list == 0) return gl_error(ctx, GL_INVALID_VALUE, where);
  if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE) {
    return gl_error(ctx, GL_INVALID_ENUM, where);
  }
  // CompileListHead tells whether a list is open. CompileFlag would not do, as it is false while a
  // called list runs.
  if (ctx->CompileListHead) return gl_error(ctx, GL_INVALID_OPERATION, where);
  if (!open_list(ctx)) return gl_error(ctx, GL_OUT_OF_MEMORY, where);

  ctx->CompileListName = list;
  ctx->CompileFlag = true;
  ctx->ExecuteFlag = mode == GL_COMPILE_AND_EXECUTE;
  ctx->API = ctx->Save;
}

void gl_EndList(gl_context* ctx) {
  if (!ctx->CompileListHead) return gl_error(ctx, GL_INVALID_OPERATION, "glEndList");
  // close_list clears CompileListHead, so another list can be opened even if this one could not be
  // stored.
  const bool stored = store_list(ctx->Shared, ctx->CompileListName, close_list(ctx));

  ctx->CompileListName = 0;
  ctx->CompileFlag = false;
  // Outside a list commands do execute, so this flag rests at true whatever the mode was.
  ctx->ExecuteFlag = true;
  ctx->API = ctx->Exec;
  if (!stored) gl_error(ctx, GL_OUT_OF_MEMORY, "glEndList");
}

void gl_CallList(gl_context* ctx, GLuint list) {
  without_compiling(ctx, [&] { execute_list(ctx, list); });
}

void gl_CallLists(gl_context* ctx, GLsizei n, GLenum type, const void* lists) {
  without_compiling(ctx, [&] {
    // A list may change the base for the elements after it.
    for (GLsizei i = 0; i < n; ++i) {
      execute_list(ctx, ctx->List.ListBase + call_list_name(i, type, lists));
    }
  });
}

GLuint gl_GenLists(gl_context* ctx, GLsizei range) {
  constexpr const char* where = "glGenLists";
  if (refused_inside_begin_end(ctx, where)) return 0;
  if (range < 0) gl_error(ctx, GL_INVALID_VALUE, where);
  if (range <= 0) return 0;

  const GLuint first = HashFindFreeKeyBlock(ctx->Shared->DisplayList, range);
  if (first == 0) return 0;
  for (GLsizei i = 0; i < range; ++i) {
    // An empty list makes the name count as taken, for gl_IsList and for later searches for free
    // names.
    if (!store_list(ctx->Shared, first + i, new_empty_list())) {
      // The names before first + i are stored already. If the third of five fails, i is 2 and two
      // lists are taken back.
      destroy_lists(ctx->Shared, first, first + i);
      gl_error(ctx, GL_OUT_OF_MEMORY, where);
      return 0;
    }
  }
  return first;
}

void gl_DeleteLists(gl_context* ctx, GLuint list, GLsizei range) {
  if (refused_inside_begin_end(ctx, "glDeleteLists")) return;
  if (range < 0) return gl_error(ctx, GL_INVALID_VALUE, "glDeleteLists");
  destroy_lists(ctx->Shared, list, list + range);
}

GLboolean gl_IsList(gl_context* ctx, GLuint list) {
  return find_list(ctx->Shared, list) != nullptr;
}

void gl_ListBase(gl_context* ctx, GLuint base) {
  if (refused_inside_begin_end(ctx, "glListBase")) return;
  ctx->List.ListBase = base;
}

void gl_destroy_list(gl_shared_state* shared, GLuint list) {
  if (gl_list_node* nodes = find_list(shared, list)) {
    free_list(nodes);
    HashRemove(shared->DisplayList, list);
  }
}

void gl_discard_open_list(gl_context* ctx) {
  if (ctx->CompileListHead) free_list(close_list(ctx));
}
