#include "core/list/compile.h"

#include "core/list/call_names.h"
#include "core/list/compile_arrays.h"
#include "core/list/operands.h"
#include "geometry/matrix_math.h"

namespace {

// The compile function of most commands. Arguments are not checked here: a bad one raises its error
// whenever the command is carried out.
template <auto Slot, gl_opcode Opcode, class... Arguments>
void save_command(gl_context* ctx, Arguments... arguments) {
  operands_of<Slot>::record(ctx, Opcode, arguments...);
  if (ctx->ExecuteFlag) (ctx->Exec.*Slot)(ctx, arguments...);
}

template <auto Slot, gl_opcode Opcode>
void install_save_command(gl_api_table* table) {
  if constexpr (Opcode < OPCODE_COUNT && records_its_arguments<Slot>) {
    table->*Slot = save_command<Slot, Opcode>;
  }
}

// The list base is added at replay.
void gl_save_CallLists(gl_context* ctx, GLsizei n, GLenum type, const void* lists) {
  for (GLsizei i = 0; i < n; ++i) {
    if (gl_list_node* operands = append_instruction(ctx, OPCODE_CALL_LISTS_ELEMENT, 1)) {
      write_operand(operands[0], call_list_name(i, type, lists));
    }
  }
  if (ctx->ExecuteFlag) ctx->Exec.CallLists(ctx, n, type, lists);
}

void gl_save_PrioritizeTextures(gl_context* ctx, GLsizei n, const GLuint* textures,
                                const GLfloat* priorities) {
  for (GLsizei i = 0; i < n; ++i) {
    if (gl_list_node* operands = append_instruction(ctx, OPCODE_PRIORITIZE_TEXTURE, 2)) {
      write_operand(operands[0], textures[i]);
      write_operand(operands[1], priorities[i]);
    }
  }
  if (ctx->ExecuteFlag) ctx->Exec.PrioritizeTextures(ctx, n, textures, priorities);
}

void gl_save_Indexf(gl_context* ctx, GLfloat index) { ctx->Save.Indexi(ctx, to_index(index)); }

// Recorded as its matrix, so that replay needs no trigonometry.
void gl_save_Rotatef(gl_context* ctx, GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  ctx->Save.MultMatrixf(ctx, gl_rotation_matrix(angle, x, y, z).data());
}

void gl_save_NewList(gl_context* ctx, GLuint, GLenum) {
  gl_error(ctx, GL_INVALID_OPERATION, "glNewList");
}

}  // namespace

void gl_init_save_functions(gl_api_table* table) {
#define VELK_SAVE(name, opcode, ...) install_save_command<&gl_api_table::name, opcode>(table);
  VELK_COMMANDS(VELK_SAVE)
#undef VELK_SAVE

  table->CallLists = gl_save_CallLists;
  table->PrioritizeTextures = gl_save_PrioritizeTextures;
  table->Indexf = gl_save_Indexf;
  table->Rotatef = gl_save_Rotatef;
  table->NewList = gl_save_NewList;

  // InterleavedArrays sets only client state, and so keeps its immediate function.
  table->ArrayElement = gl_save_ArrayElement;
  table->DrawArrays = gl_save_DrawArrays;
  table->DrawElements = gl_save_DrawElements;
  table->DrawRangeElements = gl_save_DrawRangeElements;
}
