/*
 * Builds at compile time the table that gives an opcode its size in nodes, its replay function and
 * its release function. Rows come from VELK_COMMANDS and the signature of each command's slot;
 * instructions with a layout of their own are filled in by hand afterwards. Code that walks a list
 * steps by these sizes.
 */
#include "core/list/instructions.h"

#include <cassert>

#include "core/list/operands.h"

namespace {

using instruction_table = std::array<instruction_kind, OPCODE_COUNT>;

void release_image(const gl_list_node& operand) { destroy(operand.Image); }
void release_array(const gl_list_node& operand) { destroy(static_cast<GLubyte*>(operand.Array)); }

void replay_prioritize_texture(gl_context* ctx, const gl_list_node* operands) {
  // The name sits in its node as a GLint, so it is copied out to give the slot a GLuint to point
  // at.
  const GLuint texture = read_operand<GLuint>(operands[0]);
  ctx->Exec.PrioritizeTextures(ctx, 1, &texture, &operands[1].Float);
}

template <auto Slot, gl_opcode Opcode>
constexpr void add_instruction(instruction_table& table) {
  if constexpr (Opcode < OPCODE_COUNT && records_its_arguments<Slot>) {
    using operands = operands_of<Slot>;
    instruction_kind& kind = table[Opcode];
    if (kind.Size > 0) {
      // A vector form shares the instruction of its scalar twin.
      assert(kind.Size == 1 + operands::count);
      return;
    }
    // The opcode node counts too: a command of three floats has Size 4.
    kind = {1 + operands::count, operands::replay, nullptr};
    if (operands::owns_image) kind.Release = release_image;
    if (operands::owns_array) kind.Release = release_array;
  }
}

constexpr instruction_table make_instruction_table() {
  instruction_table table{};
#define VELK_INSTRUCTION(name, opcode, ...) add_instruction<&gl_api_table::name, opcode>(table);
  VELK_COMMANDS(VELK_INSTRUCTION)
#undef VELK_INSTRUCTION
  table[OPCODE_PRIORITIZE_TEXTURE] = {3, replay_prioritize_texture, nullptr};
  table[OPCODE_CALL_LISTS_ELEMENT].Size = 2;
  table[OPCODE_CONTINUE].Size = CONTINUE_SIZE;
  table[OPCODE_END_OF_LIST].Size = 1;
  return table;
}

}  // namespace

constexpr instruction_table INSTRUCTIONS = make_instruction_table();
