/*
 * Replays display lists. execute_list finds a list by name, limits the nesting and hands the first
 * node to run_instructions, which goes from opcode to opcode until OPCODE_END_OF_LIST. An
 * instruction is an opcode node with its operands behind it, so each case that goes on must leave
 * node at the next opcode. A list that calls another comes back to execute_list by recursion.
 */
#include "core/list/execute.h"

#include <cstdio>

#include "core/list/instructions.h"
#include "core/list/operands.h"

namespace {

// Replays one command without a look into the table, and returns the instruction after it.
template <auto Slot>
[[gnu::always_inline]] inline const gl_list_node* replay(gl_context* ctx,
                                                         const gl_list_node* node) {
  operands_of<Slot>::replay(ctx, node + 1);
  return node + 1 + operands_of<Slot>::count;
}

// Copies float operands into a current value, and returns the instruction after them.
template <int Count>
const gl_list_node* read_floats(const gl_list_node* node, GLfloat* values) {
  for (int i = 0; i < Count; ++i) values[i] = node[1 + i].Float;
  // One node for the opcode and one for each float, so four floats lead to node + 5.
  return node + 1 + Count;
}

// Kept out of line so that its buffer and formatting do not burden the replay loop.
[[gnu::cold, gnu::noinline]] void report_damaged_list(gl_context* ctx, GLuint opcode) {
  char text[64];
  std::snprintf(text, sizeof text, "Error in execute_list: opcode=%d", GLint(opcode));
  gl_problem(ctx, text);
}

// What primitives are made of has a case here; all else goes through the table.
void run_instructions(gl_context* ctx, const gl_list_node* node) {
  using api = gl_api_table;
  for (;;) {
    // The commonest instruction by far is spared the indirect jump.
    while (node->Opcode == OPCODE_VERTEX3) node = replay<&api::Vertex3f>(ctx, node);

    switch (const gl_opcode opcode = node->Opcode) {
      case OPCODE_BEGIN: node = replay<&api::Begin>(ctx, node); break;
      case OPCODE_END: node = replay<&api::End>(ctx, node); break;
      case OPCODE_VERTEX2: node = replay<&api::Vertex2f>(ctx, node); break;
      case OPCODE_VERTEX4: node = replay<&api::Vertex4f>(ctx, node); break;
      case OPCODE_COLOR_3F: node = replay<&api::Color3f>(ctx, node); break;
      case OPCODE_COLOR_4F: node = replay<&api::Color4f>(ctx, node); break;
      case OPCODE_COLOR_4UB: node = replay<&api::Color4ub>(ctx, node); break;
      case OPCODE_INDEX: node = replay<&api::Indexi>(ctx, node); break;
      case OPCODE_EDGE_FLAG: node = replay<&api::EdgeFlag>(ctx, node); break;
      case OPCODE_MULTITEXCOORD: node = replay<&api::MultiTexCoord4f>(ctx, node); break;
      case OPCODE_TEXCOORD4: node = read_floats<4>(node, current_tex_coord(ctx)); break;
      case OPCODE_TEXCOORD2:
        // Two coordinates are completed with 0 and 1, as in glTexCoord2f.
        copy_array(current_tex_coord(ctx),
                   std::array{node[1].Float, node[2].Float, 0.f, 1.f}.data());
        node += 3;
        break;
      case OPCODE_NORMAL:
        node = read_floats<3>(node, ctx->Current.Normal);
        // The direct write above bypasses the table, so the flag in the vertex buffer is cleared
        // here.
        ctx->VB->SameNormal = false;
        break;
      case OPCODE_CALL_LIST:
      case OPCODE_CALL_LISTS_ELEMENT: {
        // The base is read for each element, so a change made during replay counts for the next.
        // Unsigned wrapping makes negative names work: base 100 with an element of -1 calls list
        // 99.
        const GLuint base = opcode == OPCODE_CALL_LIST ? 0 : ctx->List.ListBase;
        execute_list(ctx, base + read_operand<GLuint>(node[1]));
        node += 2;
        break;
      }
      // The operand is a link to the node where the list goes on.
      case OPCODE_CONTINUE: node = node[1].Next; break;
      case OPCODE_END_OF_LIST: return;
      default:
        // Protects the table lookup below from an index out of range, and gives up the rest of the
        // list.
        if (!is_opcode(opcode)) return report_damaged_list(ctx, opcode);
        INSTRUCTIONS[opcode].Replay(ctx, node + 1);
        node += command_size(opcode);
    }
  }
}

}  // namespace

void execute_list(gl_context* ctx, GLuint name) {
  const gl_list_node* list = find_list(ctx->Shared, name);
  // Unknown names are passed over without an error. The depth limit also ends a list that calls
  // itself.
  if (!list || ctx->ListCallDepth >= MAX_LIST_NESTING) return;
  ++ctx->ListCallDepth;
  run_instructions(ctx, list);
  --ctx->ListCallDepth;
}
