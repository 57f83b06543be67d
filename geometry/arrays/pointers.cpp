/*
 * Records where each client array lies without reading a single element. The pointer commands go
 * through set_pointer, which checks the arguments against a row of rules and then replaces the
 * whole gl_client_array. gl_InterleavedArrays looks up a layout in a table instead, and points
 * several arrays into one block of memory. Both paths leave StrideB as the real byte distance
 * between elements, which is what element_address multiplies by. A refused command returns before
 * it writes, so the earlier arrays stay in force.
 */
#include "geometry/arrays/pointers.h"

#include "geometry/arrays/fetch.h"
#include "image/texture/units.h"

namespace {

// ---- Single arrays ----

constexpr GLuint type_bit(GLenum type) {
  // The range check keeps the shift count between 0 and 10. Other enumerants get no bit, so they
  // match no rule. GL_FLOAT, six after GL_BYTE, gives 1 << 6 = 64.
  return type >= GL_BYTE && type <= GL_DOUBLE ? 1u << (type - GL_BYTE) : 0;
}

constexpr GLuint COORDINATE_TYPES =
    type_bit(GL_SHORT) | type_bit(GL_INT) | type_bit(GL_FLOAT) | type_bit(GL_DOUBLE);
constexpr GLuint NORMAL_TYPES = COORDINATE_TYPES | type_bit(GL_BYTE);
constexpr GLuint COLOR_TYPES = NORMAL_TYPES | type_bit(GL_UNSIGNED_BYTE) |
                               type_bit(GL_UNSIGNED_SHORT) | type_bit(GL_UNSIGNED_INT);

// What a pointer command accepts, and what it says otherwise.
struct array_rules {
  GLint MinSize, MaxSize;
  GLuint Types;
  // A message is null where the command itself supplies a value that fits the rule, so that check
  // cannot fail: gl_NormalPointer passes size 3, and gl_EdgeFlagPointer passes GL_UNSIGNED_BYTE.
  const char *BadSize, *BadStride, *BadType;
};

// clang-format off
constexpr array_rules VERTEX_RULES = {2, 4, COORDINATE_TYPES,
    "glVertexPointer(size)", "glVertexPointer(stride)", "glVertexPointer(type)"};
constexpr array_rules NORMAL_RULES = {3, 3, NORMAL_TYPES,
    nullptr, "glNormalPointer(stride)", "glNormalPointer(type)"};
constexpr array_rules COLOR_RULES = {3, 4, COLOR_TYPES,
    "glColorPointer(size)", "glColorPointer(stride)", "glColorPointer(type)"};
constexpr array_rules INDEX_RULES = {1, 1, COORDINATE_TYPES,
    nullptr, "glIndexPointer(stride)", "glIndexPointer(type)"};
constexpr array_rules TEX_COORD_RULES = {1, 4, COORDINATE_TYPES,
    "glTexCoordPointer(size)", "glTexCoordPointer(stride)", "glTexCoordPointer(type)"};
constexpr array_rules MULTI_TEX_COORD_RULES = {1, 4, COORDINATE_TYPES,
    "glMultiTexCoordPointer(size)", "glMultiTexCoordPointer(stride)", "glMultiTexCoordPointer(type)"};
constexpr array_rules EDGE_FLAG_RULES = {1, 1, type_bit(GL_UNSIGNED_BYTE),
    nullptr, "glEdgeFlagPointer(stride)", nullptr};
// clang-format on

void set_pointer(gl_context* ctx, gl_client_array& array, const array_rules& rules, GLint size,
                 GLenum type, GLsizei stride, const void* pointer) {
  // The order of the three checks decides which error the client sees when several arguments are
  // bad: size, then stride, then type.
  if (size < rules.MinSize || size > rules.MaxSize) {
    return gl_error(ctx, GL_INVALID_VALUE, rules.BadSize);
  }
  if (stride < 0) return gl_error(ctx, GL_INVALID_VALUE, rules.BadStride);
  if (!(rules.Types & type_bit(type))) return gl_error(ctx, GL_INVALID_ENUM, rules.BadType);
  // A stride of 0 means tightly packed, so size 3 with GL_FLOAT gives a step of 12 bytes. This
  // must follow the type check, because array_component_size answers for accepted types.
  const GLsizei step = stride ? stride : size * array_component_size(type);
  // The client's own stride is kept beside the derived step. Enabled is carried over, since a
  // pointer command does not switch its array on or off.
  array = {size, type, stride, step, pointer, array.Enabled};
}

// ---- Interleaved arrays ----

struct interleaved_field {
  GLint Size = 0;  // 0 when the format lacks it
  GLsizei Offset = 0;
  GLenum Type = GL_FLOAT;
};

// Texture coordinates come first, and their sets lie Color.Offset bytes apart.
struct interleaved_format {
  // The length of one whole element in bytes, used when the client gives a stride of 0.
  GLsizei Stride;
  GLint TexCoordSize;
  interleaved_field Color, Normal, Vertex;
};

// In the order of the enumerants.
constexpr interleaved_format INTERLEAVED_FORMATS[] = {
    {8, 0, {}, {}, {2, 0}},                          // GL_V2F
    {12, 0, {}, {}, {3, 0}},                         // GL_V3F
    {12, 0, {4, 0, GL_UNSIGNED_BYTE}, {}, {2, 4}},   // GL_C4UB_V2F
    {16, 0, {4, 0, GL_UNSIGNED_BYTE}, {}, {3, 4}},   // GL_C4UB_V3F
    {24, 0, {3, 0}, {}, {3, 12}},                    // GL_C3F_V3F
    {24, 0, {}, {3, 0}, {3, 12}},                    // GL_N3F_V3F
    {40, 0, {4, 0}, {3, 16}, {3, 28}},               // GL_C4F_N3F_V3F
    {20, 2, {}, {}, {3, 8}},                         // GL_T2F_V3F
    {32, 4, {}, {}, {4, 16}},                        // GL_T4F_V4F
    {24, 2, {4, 8, GL_UNSIGNED_BYTE}, {}, {3, 12}},  // GL_T2F_C4UB_V3F
    {32, 2, {3, 8}, {}, {3, 20}},                    // GL_T2F_C3F_V3F
    {32, 2, {0, 8}, {3, 8}, {3, 20}},                // GL_T2F_N3F_V3F
    {48, 2, {4, 8}, {3, 24}, {3, 36}},               // GL_T2F_C4F_N3F_V3F
    {60, 4, {4, 16}, {3, 32}, {4, 44}},              // GL_T4F_C4F_N3F_V4F
};

// An array that the format lacks is disabled, and keeps its pointer.
void set_field(gl_client_array& array, interleaved_field field, GLsizei stride, const void* base) {
  array.Enabled = field.Size > 0;
  if (!array.Enabled) return;
  // A null base stays null instead of turning into a bare offset, so that has_elements still sees
  // an array without memory.
  const GLubyte* pointer = base ? static_cast<const GLubyte*>(base) + field.Offset : nullptr;
  // The caller has already replaced a stride of 0, so one value serves as both stride and step.
  array = {field.Size, field.Type, stride, stride, pointer, true};
}

}  // namespace

void gl_VertexPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride,
                      const void* pointer) {
  set_pointer(ctx, ctx->Array.Vertex, VERTEX_RULES, size, type, stride, pointer);
}

void gl_NormalPointer(gl_context* ctx, GLenum type, GLsizei stride, const void* pointer) {
  set_pointer(ctx, ctx->Array.Normal, NORMAL_RULES, 3, type, stride, pointer);
}

void gl_ColorPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride,
                     const void* pointer) {
  set_pointer(ctx, ctx->Array.Color, COLOR_RULES, size, type, stride, pointer);
}

void gl_IndexPointer(gl_context* ctx, GLenum type, GLsizei stride, const void* pointer) {
  set_pointer(ctx, ctx->Array.Index, INDEX_RULES, 1, type, stride, pointer);
}

void gl_TexCoordPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride,
                        const void* pointer) {
  // The set is the one selected at the time of the call. Selecting another set later does not move
  // this array.
  set_pointer(ctx, ctx->Array.TexCoord[ctx->TexCoordSet], TEX_COORD_RULES, size, type, stride,
              pointer);
}

void gl_MultiTexCoordPointer(gl_context* ctx, GLenum target, GLint size, GLenum type,
                             GLsizei stride, const void* pointer) {
  // The subtraction is unsigned, so a target below GL_TEXTURE0_SGIS wraps to a huge number and
  // fails the same test as one that is too high.
  const GLuint set = target - GL_TEXTURE0_SGIS;
  if (set >= MAX_TEX_COORD_SETS) return gl_error(ctx, GL_INVALID_ENUM, "glMultiTexCoord(target)");
  // This one command looks at the stride before the size.
  if (stride < 0) return gl_error(ctx, GL_INVALID_VALUE, MULTI_TEX_COORD_RULES.BadStride);
  set_pointer(ctx, ctx->Array.TexCoord[set], MULTI_TEX_COORD_RULES, size, type, stride, pointer);
}

void gl_EdgeFlagPointer(gl_context* ctx, GLsizei stride, const void* pointer) {
  // The command has no type argument. GL_UNSIGNED_BYTE is supplied here, so a stride of 0 becomes
  // a step of one byte.
  set_pointer(ctx, ctx->Array.EdgeFlag, EDGE_FLAG_RULES, 1, GL_UNSIGNED_BYTE, stride, pointer);
}

// Unlike the pointer commands, this one also decides which arrays are enabled.
void gl_InterleavedArrays(gl_context* ctx, GLenum format, GLsizei stride, const void* pointer) {
  if (stride < 0) return gl_error(ctx, GL_INVALID_VALUE, "glInterleavedArrays(stride)");
  // A format below GL_V2F wraps around in unsigned arithmetic and is refused here too, before the
  // table is indexed.
  if (format - GL_V2F >= std::size(INTERLEAVED_FORMATS)) {
    return gl_error(ctx, GL_INVALID_ENUM, "glInterleavedArrays(format)");
  }
  const interleaved_format& layout = INTERLEAVED_FORMATS[format - GL_V2F];
  // GL_C4UB_V3F with stride 0 takes 16 bytes: four colour bytes, then three floats from offset 4.
  if (stride == 0) stride = layout.Stride;

  gl_array_attrib& arrays = ctx->Array;
  // No format in the table carries edge flags or colour indexes, so both arrays are switched off.
  // Their pointers stay.
  arrays.EdgeFlag.Enabled = arrays.Index.Enabled = false;
  for (GLint set = 0; set < MAX_TEX_COORD_SETS; ++set) {
    // Sets from the interleave factor up get size 0, which makes set_field disable them.
    const GLint size = set < arrays.TexCoordInterleaveFactor ? layout.TexCoordSize : 0;
    set_field(arrays.TexCoord[set], {size, set * layout.Color.Offset}, stride, pointer);
  }
  set_field(arrays.Color, layout.Color, stride, pointer);
  set_field(arrays.Normal, layout.Normal, stride, pointer);
  set_field(arrays.Vertex, layout.Vertex, stride, pointer);
}

void gl_InterleavedTextureCoordSets(gl_context* ctx, GLint factor) {
  if (factor < 1 || factor > gl_max_texture_coord_sets(ctx)) {
    return gl_error(ctx, GL_INVALID_VALUE, "glInterleavedTextureCoordSets");
  }
  // The factor is only stored. It takes effect at the next gl_InterleavedArrays, and arrays that
  // are already set stay as they are.
  ctx->Array.TexCoordInterleaveFactor = factor;
}
