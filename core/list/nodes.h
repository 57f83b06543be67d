// How a display list lies in memory: a chain of blocks, filled with instructions without gaps. An
// instruction is an opcode node followed by its operand nodes.
#pragma once

#include "core/list/opcodes.h"
#include "velk/context.h"

union gl_list_node {
  gl_opcode Opcode;
  GLint Int;  // integers of every width and sign
  GLfloat Float;
  gl_image* Image;     // owned by the list; may be null
  void* Array;         // likewise
  gl_list_node* Next;  // the block that follows
};

// The nodes that every block keeps free, for the instruction that continues or ends the list.
inline constexpr GLuint CONTINUE_SIZE = 2;

// A list without instructions. Null when memory runs out.
gl_list_node* new_empty_list();

// Frees the blocks of a finished list and all that its instructions own. Null is ignored.
void free_list(gl_list_node* list);

// Starts the list under construction. False when memory runs out.
[[nodiscard]] bool open_list(gl_context* ctx);

// Ends the list under construction, which cannot fail, and gives it to the caller.
gl_list_node* close_list(gl_context* ctx);

[[gnu::cold]] void report_no_memory_for_list(gl_context* ctx);

// Chains another block to the list under construction, or records the error and returns false.
bool append_block(gl_context* ctx);

// Returns the operand nodes of a new instruction for the caller to fill, or null after recording
// that memory ran out.
inline gl_list_node* append_instruction(gl_context* ctx, gl_opcode opcode, GLuint operands) {
  const GLuint size = 1 + operands;
  if (ctx->CompilePos + size + CONTINUE_SIZE > LIST_BLOCK_SIZE && !append_block(ctx)) {
    return nullptr;
  }
  gl_list_node* instruction = ctx->CompileBlock + ctx->CompilePos;
  ctx->CompilePos += size;
  instruction->Opcode = opcode;
  return instruction + 1;
}

// Null when the name is no list.
inline gl_list_node* find_list(const gl_shared_state* shared, GLuint name) {
  return name ? static_cast<gl_list_node*>(HashLookup(shared->DisplayList, name)) : nullptr;
}
