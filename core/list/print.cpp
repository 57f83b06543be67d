// velk_print_display_list, a debugging aid. Its declaration is public, in GL/gl.h.

#include <cstdio>

#include "core/list/instructions.h"

namespace {

// The instructions that are printed as a word and their operands, with one letter per operand:
// d decimal, x hexadecimal, g float, e enumerant, p image.
constexpr struct {
  // An opcode needs no row here: print_instruction has a switch for the ones it does not find.
  gl_opcode opcode;
  // Rows may share a word. The three Vertex rows differ just in how many operands they print.
  const char* word;
  // Letter i describes operand node i, so "ddggggp" covers seven nodes. A string longer than the
  // instruction would run into the nodes of the next one.
  const char* operands;
} PLAIN_LINES[] = {
    {OPCODE_ACCUM, "accum", "dg"},
    {OPCODE_BEGIN, "Begin", "e"},
    {OPCODE_BITMAP, "Bitmap", "ddggggp"},
    {OPCODE_CALL_LIST, "CallList", "d"},
    {OPCODE_COLOR_3F, "Color3f", "ggg"},
    {OPCODE_COLOR_4F, "Color4f", "gggg"},
    {OPCODE_COLOR_4UB, "Color4ub", "dddd"},
    {OPCODE_CONTINUE, "DISPLAY-LIST-CONTINUE", ""},
    {OPCODE_DISABLE, "Disable", "e"},
    {OPCODE_ENABLE, "Enable", "e"},
    {OPCODE_END, "End", ""},
    {OPCODE_FRUSTUM, "Frustum", "gggggg"},
    {OPCODE_INDEX, "Index", "d"},
    {OPCODE_LINE_STIPPLE, "LineStipple", "dx"},
    {OPCODE_LOAD_IDENTITY, "LoadIdentity", ""},
    {OPCODE_MATERIAL, "Material", "eegggg"},
    {OPCODE_NORMAL, "Normal", "ggg"},
    {OPCODE_ORTHO, "Ortho", "gggggg"},
    {OPCODE_POP_ATTRIB, "PopAttrib", ""},
    {OPCODE_POP_MATRIX, "PopMatrix", ""},
    {OPCODE_POP_NAME, "PopName", ""},
    {OPCODE_PUSH_ATTRIB, "PushAttrib", "x"},
    {OPCODE_PUSH_MATRIX, "PushMatrix", ""},
    {OPCODE_PUSH_NAME, "PushName", "d"},
    {OPCODE_RASTER_POS, "RasterPos", "gggg"},
    {OPCODE_RECTF, "Rectf", "gggg"},
    {OPCODE_SCALE, "Scale", "ggg"},
    {OPCODE_TEXCOORD2, "TexCoord", "gg"},
    {OPCODE_TEXCOORD4, "TexCoord", "gggg"},
    {OPCODE_TRANSLATE, "Translate", "ggg"},
    {OPCODE_VERTEX2, "Vertex", "gg"},
    {OPCODE_VERTEX3, "Vertex", "ggg"},
    {OPCODE_VERTEX4, "Vertex", "gggg"},
};

// Null for a value that is printed as a number.
const char* enum_name_text(GLenum value) {
  // Covers primitive modes, faces and material parameters, as the Begin and Material rows need.
  // The capabilities of Enable and Disable are not among them and come out in hexadecimal.
  switch (value) {
    case GL_POINTS: return "GL_POINTS";
    case GL_LINES: return "GL_LINES";
    case GL_LINE_LOOP: return "GL_LINE_LOOP";
    case GL_LINE_STRIP: return "GL_LINE_STRIP";
    case GL_TRIANGLES: return "GL_TRIANGLES";
    case GL_TRIANGLE_STRIP: return "GL_TRIANGLE_STRIP";
    case GL_TRIANGLE_FAN: return "GL_TRIANGLE_FAN";
    case GL_QUADS: return "GL_QUADS";
    case GL_QUAD_STRIP: return "GL_QUAD_STRIP";
    case GL_POLYGON: return "GL_POLYGON";
    case GL_FRONT: return "GL_FRONT";
    case GL_BACK: return "GL_BACK";
    case GL_FRONT_AND_BACK: return "GL_FRONT_AND_BACK";
    case GL_AMBIENT: return "GL_AMBIENT";
    case GL_DIFFUSE: return "GL_DIFFUSE";
    case GL_SPECULAR: return "GL_SPECULAR";
    case GL_SHININESS: return "GL_SHININESS";
    default: return nullptr;
  }
}

// The letter picks which member of the union is read, so it has to agree with the member that
// write_operand filled. A float printed with 'd' would show its bit pattern. An unknown letter
// prints nothing.
void print_operand(char letter, const gl_list_node& operand) {
  switch (letter) {
    case 'd': std::printf(" %d", operand.Int); break;
    case 'x': std::printf(" %x", GLuint(operand.Int)); break;
    case 'g': std::printf(" %g", operand.Float); break;
    case 'p': std::printf(" %p", static_cast<void*>(operand.Image)); break;
    case 'e':
      if (const char* name = enum_name_text(operand.Int)) {
        std::printf(" %s", name);
      } else {
        std::printf(" 0x%X", GLuint(operand.Int));
      }
  }
}

void print_matrix(const char* title, const gl_list_node* m) {
  std::puts(title);
  for (int row = 0; row < 4; ++row) {
    // The matrix is stored by columns, so neighbours in a printed row are four nodes apart: row 0
    // shows nodes 0, 4, 8 and 12.
    std::printf("  %8f %8f %8f %8f\n", m[row].Float, m[row + 4].Float, m[row + 8].Float,
                m[row + 12].Float);
  }
}

// Expects the node after the opcode. The list base matters only to OPCODE_CALL_LISTS_ELEMENT.
void print_instruction(gl_opcode opcode, const gl_list_node* operands, GLuint list_base) {
  for (const auto& line : PLAIN_LINES) {
    if (line.opcode != opcode) continue;
    std::fputs(line.word, stdout);
    for (int i = 0; line.operands[i]; ++i) print_operand(line.operands[i], operands[i]);
    std::putchar('\n');
    return;
  }
  switch (opcode) {
    case OPCODE_LOAD_MATRIX: print_matrix("LoadMatrix", operands); break;
    case OPCODE_MULT_MATRIX: print_matrix("MultMatrix (or Rotate)", operands); break;
    case OPCODE_CALL_LISTS_ELEMENT:
      // Shows the sum with the base in force at the time of printing: operand 5 and base 1000 give
      // 1005. The list may run with another base later.
      std::printf("CallList %d + offset %d = %d\n", operands->Int, GLint(list_base),
                  GLint(list_base + operands->Int));
      break;
    default: std::printf("command %d, %d operands\n", GLint(opcode), GLint(command_size(opcode)));
  }
}

}  // namespace

void velk_print_display_list(GLuint list) {
  // Sorts out names that are no list before the walk below reads the first node.
  if (!glIsList(list)) {
    std::printf("%d is not a display list ID\n", GLint(list));
    return;
  }
  gl_list_node* node = find_list(CC->Shared, list);
  std::printf("START-LIST %d, address %p\n", GLint(list), static_cast<void*>(node));
  for (gl_opcode opcode; (opcode = node->Opcode) != OPCODE_END_OF_LIST;) {
    // An opcode that is not in use has size 0, so the next instruction cannot be found and the
    // walk has to stop.
    if (!is_opcode(opcode)) {
      std::printf("ERROR IN DISPLAY LIST: opcode = %d, address = %p\n", GLint(opcode),
                  static_cast<void*>(node));
      return;
    }
    print_instruction(opcode, node + 1, CC->List.ListBase);
    // OPCODE_CONTINUE is the last instruction of its block, so the walk follows its link instead
    // of stepping by size. The new block begins with an opcode again.
    node = opcode == OPCODE_CONTINUE ? node[1].Next : node + command_size(opcode);
  }
  std::printf("END-LIST %d\n", GLint(list));
}
