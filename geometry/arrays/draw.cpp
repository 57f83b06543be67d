// The vertex buffer is filled a chunk at a time and one attribute after the other, so that no
// decision is taken per vertex.

#include "geometry/arrays/draw.h"

#include <algorithm>
#include <numeric>

#include "geometry/arrays/fetch.h"
#include "geometry/begin_end.h"
#include "geometry/material.h"
#include "geometry/matrix_kernels.h"
#include "geometry/transform.h"

namespace {

// ---- Any arrays. The elements go to the slots from VB->Count on, which must have room. ----

template <class Row>
void repeat(const Row& value, size_t count, Row* out) {
  Row row;
  std::memcpy(&row, &value, sizeof row);
  for (size_t i = 0; i < count; ++i) std::memcpy(out + i, &row, sizeof row);
}

// Fills one attribute from its array or, if that is disabled, with the current value.
template <class Row>
void fill_attribute(const gl_client_array& array, const Row& current, element_numbers elements,
                    Row* out, void (*fetch)(const gl_client_array&, element_numbers, Row*)) {
  if (has_elements(array)) return fetch(array, elements, out);
  repeat(current, elements.size(), out);
}

// The usual glArrayElement needs no conversion, and would spend its time finding that out.
bool is_one_float_triple(const gl_client_array& array, element_numbers elements) {
  return elements.size() == 1 && array.Type == GL_FLOAT && array.Size == 3;
}

inline void take_normals(const gl_client_array& array, element_numbers elements, GLfloat out[][3]) {
  if (!is_one_float_triple(array, elements)) return fetch_normals(array, elements, out);
  std::memcpy(out, element_address(array, elements[0]), sizeof(GLfloat[3]));
}

inline void take_positions(const gl_client_array& array, element_numbers elements,
                           GLfloat out[][4]) {
  if (!is_one_float_triple(array, elements)) return fetch_coordinates(array, elements, out);
  std::memcpy(out, element_address(array, elements[0]), sizeof(GLfloat[3]));
  out[0][3] = 1;
}

// A material change belongs to the slot that Count points at. Where the colour is the same
// throughout, one change at the start will do.
void record_color_materials(gl_context* ctx, size_t count) {
  vertex_buffer& vb = *ctx->VB;
  const GLuint start = vb.Count;
  const size_t end = start + (has_elements(ctx->Array.Color) ? count : 1);
  for (; vb.Count < end; ++vb.Count) gl_set_color_material(ctx, vb.FrontColor[vb.Count]);
  vb.Count = start;
}

// Of all the arrays, only that of colours leaves its last element as the current value.
[[gnu::always_inline]] inline void fill_attributes(gl_context* ctx, element_numbers elements) {
  vertex_buffer& vb = *ctx->VB;
  const gl_array_attrib& arrays = ctx->Array;
  gl_current_attrib& current = ctx->Current;
  const GLuint slot = vb.Count;

  fill_attribute(arrays.Color, current.ByteColor, elements, vb.FrontColor + slot, fetch_colors);
  copy_array(current.ByteColor, vb.FrontColor[slot + elements.size() - 1]);
  if (ctx->Light.ColorMaterialEnabled) record_color_materials(ctx, elements.size());
  fill_attribute(arrays.Index, current.Index, elements, vb.FrontIndex + slot, fetch_indexes);
  if (has_elements(arrays.Color) || has_elements(arrays.Index)) vb.SameColor = false;
  fill_attribute(arrays.EdgeFlag, current.EdgeFlag, elements, vb.EdgeFlag + slot, fetch_edge_flags);

  if (ctx->Texture.Enabled || ctx->RenderMode == GL_FEEDBACK) {
    for (int set = 0; set < MAX_TEX_COORD_SETS; ++set) {
      fill_attribute(arrays.TexCoord[set], current.MultiTexCoord[set], elements,
                     vb.TexCoordSets[set] + slot, fetch_coordinates);
    }
  }
  if (ctx->NeedNormals) {
    fill_attribute(arrays.Normal, current.Normal, elements, vb.Normal + slot, take_normals);
    if (has_elements(arrays.Normal)) vb.SameNormal = false;
  }
}

// All that is left of an element that makes no vertex.
void take_color_only(gl_context* ctx, int64_t element) {
  if (has_elements(ctx->Array.Color)) {
    fetch_colors(ctx->Array.Color, {&element, 1}, &ctx->Current.ByteColor);
    ctx->VB->SameColor = false;
  }
  if (ctx->Light.ColorMaterialEnabled) gl_set_color_material(ctx, ctx->Current.ByteColor);
}

// Inlined, so that glArrayElement gets a copy without loops.
[[gnu::always_inline]] inline void append_elements(gl_context* ctx, element_numbers elements) {
  const gl_client_array& vertices = ctx->Array.Vertex;
  if (!has_elements(vertices) || !inside_begin_end(ctx)) {
    return take_color_only(ctx, elements.back());
  }

  vertex_buffer& vb = *ctx->VB;
  fill_attributes(ctx, elements);
  take_positions(vertices, elements, vb.ObjCoord + vb.Count);
  if (vertices.Size == 4) vb.VertexSize = VERTEX_SIZE_XYZW;
  vb.Count += elements.size();
  if (vb.Count == VB_BATCH) gl_transform_vb_part1(ctx, false);
}

// ---- Packed floats, which go straight into eye space ----

bool holds_packed_floats(const gl_client_array& array) {
  return has_elements(array) && array.Type == GL_FLOAT && array.Stride == 0 &&
         uintptr_t(array.Pointer) % alignof(GLfloat) == 0;
}

// True for unlit positions, and for lit positions with normals. Texturing and feedback would need
// the object coordinates.
bool can_skip_object_space(const gl_context* ctx) {
  const gl_array_attrib& arrays = ctx->Array;
  if (ctx->Texture.Enabled || ctx->RenderMode == GL_FEEDBACK || has_elements(arrays.Color) ||
      has_elements(arrays.Index) || has_elements(arrays.EdgeFlag) ||
      has_elements(arrays.TexCoord[ctx->Texture.CurrentUnit]) ||
      !holds_packed_floats(arrays.Vertex)) {
    return false;
  }
  return ctx->Light.Enabled ? arrays.Vertex.Size >= 3 && holds_packed_floats(arrays.Normal)
                            : arrays.Vertex.Size == 3 && !has_elements(arrays.Normal);
}

template <int Size>
auto packed_rows(const gl_client_array& array, int64_t first) {
  return static_cast<const GLfloat(*)[Size]>(array.Pointer) + first;
}

void append_in_eye_space(gl_context* ctx, int64_t first, GLuint count) {
  vertex_buffer& vb = *ctx->VB;
  const gl_array_attrib& arrays = ctx->Array;
  const GLuint slot = vb.Count;
  const GLfloat* modelview = ctx->ModelViewMatrix.data();

  if (arrays.Vertex.Size == 4) {
    gl_xform_points_4fv(count, vb.EyeCoord + slot, modelview, packed_rows<4>(arrays.Vertex, first));
    vb.VertexSize = VERTEX_SIZE_XYZW;
  } else {
    gl_xform_points_3fv(count, vb.EyeCoord + slot, modelview, packed_rows<3>(arrays.Vertex, first));
  }
  if (ctx->Light.Enabled) {
    gl_xform_normals_3fv(count, vb.Normal + slot, ctx->ModelViewInv.data(),
                         packed_rows<3>(arrays.Normal, first), ctx->Transform.Normalize,
                         ctx->Transform.RescaleNormals);
    vb.SameNormal = false;
  } else {
    repeat(ctx->Current.ByteColor, count, vb.FrontColor + slot);
    repeat(ctx->Current.Index, count, vb.FrontIndex + slot);
  }
  repeat(ctx->Current.EdgeFlag, count, vb.EdgeFlag + slot);
  vb.Count += count;
}

// ---- Whole primitives ----

// Calls append(elements done so far, size) for chunks. All but the last fill up the batch.
void draw_in_chunks(gl_context* ctx, GLenum mode, GLsizei count, auto append) {
  gl_Begin(ctx, mode);
  for (GLsizei done = 0; done < count;) {
    const GLsizei size = std::min<GLsizei>(count - done, VB_BATCH - ctx->VB->Count);
    append(done, size);
    done += size;
  }
  gl_End(ctx);
}

// `enumerate` is given the position in the primitive and fills a span with element numbers.
void draw_elements(gl_context* ctx, GLenum mode, GLsizei count, auto enumerate) {
  draw_in_chunks(ctx, mode, count, [&](GLsizei done, GLsizei size) {
    int64_t storage[VB_BATCH];
    const std::span<int64_t> elements(storage, size);
    enumerate(done, elements);
    append_elements(ctx, elements);
  });
}

bool refused(gl_context* ctx, GLenum code, const char* where) {
  gl_error(ctx, code, where);
  return true;
}

}  // namespace

bool draw_arrays_refused(gl_context* ctx, GLenum mode, GLsizei count) {
  if (refused_inside_begin_end(ctx, "glDrawArrays")) return true;
  if (count < 0) return refused(ctx, GL_INVALID_VALUE, "glDrawArrays(count)");
  if (mode > GL_POLYGON) return refused(ctx, GL_INVALID_ENUM, "glDrawArrays(mode)");
  return false;
}

bool index_type_refused(gl_context* ctx, GLenum type) {
  if (type == GL_UNSIGNED_BYTE || type == GL_UNSIGNED_SHORT || type == GL_UNSIGNED_INT) {
    return false;
  }
  return refused(ctx, GL_INVALID_ENUM, "glDrawElements(type)");
}

void gl_ArrayElement(gl_context* ctx, GLint i) {
  const int64_t element = i;
  append_elements(ctx, {&element, 1});
}

void gl_DrawArrays(gl_context* ctx, GLenum mode, GLint first, GLsizei count) {
  if (draw_arrays_refused(ctx, mode, count)) return;
  if (can_skip_object_space(ctx)) {
    draw_in_chunks(ctx, mode, count, [&](GLsizei done, GLsizei size) {
      append_in_eye_space(ctx, int64_t{first} + done, size);
      gl_transform_vb_part2(ctx, done + size == count);
    });
  } else {
    draw_elements(ctx, mode, count, [&](GLsizei done, std::span<int64_t> elements) {
      std::iota(elements.begin(), elements.end(), int64_t{first} + done);
    });
  }
}

void gl_DrawElements(gl_context* ctx, GLenum mode, GLsizei count, GLenum type,
                     const void* indices) {
  if (refused_inside_begin_end(ctx, "glDrawElements")) return;
  if (count < 0) return gl_error(ctx, GL_INVALID_VALUE, "glDrawElements(count)");
  if (mode > GL_POLYGON) return gl_error(ctx, GL_INVALID_ENUM, "glDrawElements(mode)");
  if (index_type_refused(ctx, type) || !indices) return;
  draw_elements(ctx, mode, count, [&](GLsizei done, std::span<int64_t> elements) {
    fetch_element_numbers(type, indices, done, elements);
  });
}

void gl_DrawRangeElements(gl_context* ctx, GLenum mode, GLuint start, GLuint end, GLsizei count,
                          GLenum type, const void* indices) {
  if (end < start) return gl_error(ctx, GL_INVALID_VALUE, "glDrawRangeElements( end < start )");
  gl_DrawElements(ctx, mode, count, type, indices);
}
