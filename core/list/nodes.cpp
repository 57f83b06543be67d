/*
 * Allocates, chains and frees the blocks of display lists. open_list makes the first block,
 * append_block links another when append_instruction finds too little room, and close_list writes
 * the end mark and hands over the chain. Meanwhile CompileBlock and CompilePos say where the next
 * node goes.
 */
#include "core/list/nodes.h"

#include <utility>

#include "core/list/instructions.h"

namespace {

gl_list_node* new_block(int nodes) { return make_array<gl_list_node>(nodes).release(); }

}  // namespace

gl_list_node* new_empty_list() {
  gl_list_node* list = new_block(1);
  if (list) list->Opcode = OPCODE_END_OF_LIST;
  return list;
}

void free_list(gl_list_node* list) {
  for (gl_list_node* block = list; block;) {
    const gl_list_node* node = block;
    while (is_opcode(node->Opcode) && node->Opcode < OPCODE_CONTINUE) {
      const instruction_kind& kind = INSTRUCTIONS[node->Opcode];
      if (kind.Release) kind.Release(node[kind.Size - 1]);
      node += kind.Size;
    }
    // The link lies inside the block, so it is read before the block is destroyed.
    destroy(std::exchange(block, node->Opcode == OPCODE_CONTINUE ? node[1].Next : nullptr));
  }
}

bool open_list(gl_context* ctx) {
  ctx->CompileListHead = ctx->CompileBlock = new_block(LIST_BLOCK_SIZE);
  ctx->CompilePos = 0;
  return ctx->CompileListHead != nullptr;
}

gl_list_node* close_list(gl_context* ctx) {
  // There is room for this node, as append_instruction keeps CONTINUE_SIZE nodes free.
  ctx->CompileBlock[ctx->CompilePos].Opcode = OPCODE_END_OF_LIST;
  ctx->CompileBlock = nullptr;
  return std::exchange(ctx->CompileListHead, nullptr);
}

void report_no_memory_for_list(gl_context* ctx) {
  gl_error(ctx, GL_OUT_OF_MEMORY, "Building display list");
}

bool append_block(gl_context* ctx) {
  gl_list_node* block = new_block(LIST_BLOCK_SIZE);
  if (!block) {
    report_no_memory_for_list(ctx);
    return false;
  }
  ctx->CompileBlock[ctx->CompilePos].Opcode = OPCODE_CONTINUE;
  ctx->CompileBlock[ctx->CompilePos + 1].Next = block;
  ctx->CompileBlock = block;
  ctx->CompilePos = 0;
  return true;
}
