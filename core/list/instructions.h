// What is known of each opcode. The table follows from VELK_COMMANDS.
#pragma once

#include <array>

#include "core/list/nodes.h"

struct instruction_kind {
  GLuint Size;  // in nodes, the opcode included; 0 for a number that is not in use
  // Null for the instructions that only steer execute_list.
  void (*Replay)(gl_context* ctx, const gl_list_node* operands);
  // Null when the instruction owns nothing.
  void (*Release)(const gl_list_node& last_operand);
};

extern const std::array<instruction_kind, OPCODE_COUNT> INSTRUCTIONS;

inline GLuint command_size(gl_opcode opcode) { return INSTRUCTIONS[opcode].Size; }

inline bool is_opcode(gl_opcode number) {
  return number < OPCODE_COUNT && command_size(number) > 0;
}
