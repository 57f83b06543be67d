/*
 * Turns drawing from vertex arrays into single vertex commands while a display list is open.
 * save_element reads one element from client memory and passes its attributes to the functions of
 * the Save table, which record them. The draw calls put Save.Begin and Save.End around their
 * elements. Later changes to the arrays therefore do not reach the list.
 */
#include "core/list/compile_arrays.h"

#include "geometry/arrays/draw.h"
#include "geometry/arrays/fetch.h"

namespace {

void save_normal(gl_context* ctx, int64_t element) {
  const gl_client_array& array = ctx->Array.Normal;
  if (array.Type == GL_DOUBLE) {
    // This entry point has a rounding of its own.
    return glNormal3dv(load<std::array<GLdouble, 3>>(element_address(array, element)).data());
  }
  GLfloat normal[3];
  // The fetch functions work on batches, and {&element, 1} is a batch of one.
  fetch_normals(array, {&element, 1}, &normal);
  ctx->Save.Normal3fv(ctx, normal);
}

void save_color(gl_context* ctx, int64_t element) {
  const gl_client_array& array = ctx->Array.Color;
  // Bytes are recorded as bytes, which spares them the way through floats.
  if (array.Type == GL_UNSIGNED_BYTE) {
    GLubyte color[4];
    fetch_colors(array, {&element, 1}, &color);
    return ctx->Save.Color4ubv(ctx, color);
  }
  GLfloat color[4];
  fetch_float_colors(array, {&element, 1}, &color);
  (array.Size == 3 ? ctx->Save.Color3fv : ctx->Save.Color4fv)(ctx, color);
}

void save_index(gl_context* ctx, int64_t element) {
  const gl_client_array& array = ctx->Array.Index;
  if (array.Type == GL_DOUBLE) {
    // This entry point rounds to single precision before it truncates.
    return glIndexd(load<GLdouble>(element_address(array, element)));
  }
  GLuint index;
  fetch_indexes(array, {&element, 1}, &index);
  ctx->Save.Indexi(ctx, index);
}

void save_tex_coord(gl_context* ctx, GLuint set, int64_t element) {
  GLfloat v[4];
  fetch_coordinates(ctx->Array.TexCoord[set], {&element, 1}, &v);
  // The command names its texture set, so replay does not depend on the set that is current then.
  ctx->Save.MultiTexCoord4f(ctx, GL_TEXTURE0_SGIS + set, v[0], v[1], v[2], v[3]);
}

void save_vertex(gl_context* ctx, int64_t element) {
  GLfloat v[4];
  fetch_coordinates(ctx->Array.Vertex, {&element, 1}, &v);
  switch (ctx->Array.Vertex.Size) {
    case 2: return ctx->Save.Vertex2f(ctx, v[0], v[1]);
    case 3: return ctx->Save.Vertex3f(ctx, v[0], v[1], v[2]);
    default: return ctx->Save.Vertex4f(ctx, v[0], v[1], v[2], v[3]);
  }
}

void save_element(gl_context* ctx, int64_t element) {
  const gl_array_attrib& arrays = ctx->Array;
  if (has_elements(arrays.Normal)) save_normal(ctx, element);
  if (has_elements(arrays.Color)) save_color(ctx, element);
  if (has_elements(arrays.Index)) save_index(ctx, element);
  for (GLuint set = 0; set < MAX_TEX_COORD_SETS; ++set) {
    if (has_elements(arrays.TexCoord[set])) save_tex_coord(ctx, set, element);
  }
  if (has_elements(arrays.EdgeFlag)) {
    ctx->Save.EdgeFlag(ctx, *element_address(arrays.EdgeFlag, element));
  }
  // The vertex comes last because it takes the attributes current at that moment. Sent earlier, it
  // would carry the color and normal of the element before.
  if (has_elements(arrays.Vertex)) save_vertex(ctx, element);
}

}  // namespace

void gl_save_ArrayElement(gl_context* ctx, GLint i) { save_element(ctx, i); }

void gl_save_DrawArrays(gl_context* ctx, GLenum mode, GLint first, GLsizei count) {
  // A refused call records nothing, whereas most commands raise their errors when the list is
  // replayed.
  if (draw_arrays_refused(ctx, mode, count)) return;
  ctx->Save.Begin(ctx, mode);
  // The sum is formed in 64 bits: a first of 2147483647 with k at 1 gives 2147483648 and does not
  // overflow.
  for (int64_t k = 0; k < count; ++k) save_element(ctx, first + k);
  ctx->Save.End(ctx);
}

void gl_save_DrawElements(gl_context* ctx, GLenum mode, GLsizei count, GLenum type,
                          const void* indices) {
  // Null indices end the call without an error from this function. The mode is not checked here
  // and goes to Save.Begin as it is.
  if (index_type_refused(ctx, type) || !indices) return;
  ctx->Save.Begin(ctx, mode);
  for (GLsizei k = 0; k < count; ++k) {
    int64_t element;
    fetch_element_numbers(type, indices, k, {&element, 1});
    save_element(ctx, element);
  }
  ctx->Save.End(ctx);
}

void gl_save_DrawRangeElements(gl_context* ctx, GLenum mode, GLuint, GLuint, GLsizei count,
                               GLenum type, const void* indices) {
  // The range is only a promise about the indices, and each index is read anyway, so it can be
  // dropped.
  gl_save_DrawElements(ctx, mode, count, type, indices);
}
