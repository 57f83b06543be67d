// Weak stand-ins that report an internal fault until the real function is linked.
// clang-format off
#include "velk/context.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"
// This has to be a macro, because the flag and __func__ must belong to the function that uses it;
// that is how each stub reports its own name, and does so once. If gl_Clear is called three times,
// the first call finds told false, reports gl_Clear and sets the flag, and the other two skip the
// report. The context passed on is null, since some stubs, such as gl_alloc_vb, have none to give.
// It expands to several statements, one of them a declaration, so it needs a braced body and can
// stand once in a scope, with the semicolon supplied by the user.
#define UNBUILT static bool told; if (!told) gl_problem(nullptr, __func__); told = true

// A weak definition gives way at link time to an ordinary one of the same symbol, with no
// duplicate-definition error, so a real gl_ClearIndex can be linked while this line stays. The
// match is on the mangled name, which includes the parameter types: a function taking GLint here
// would be an overload, and callers of the GLfloat form would still reach the stub. A static
// library needs care, because the linker searches it for undefined symbols, and a weak definition
// already counts as defined.
__attribute__((weak)) void gl_ClearIndex(gl_context* ctx, GLfloat index) { UNBUILT; }
__attribute__((weak)) void gl_ClearColor(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) { UNBUILT; }
// The mask is not examined, so no buffer is touched whichever bits are set.
__attribute__((weak)) void gl_Clear(gl_context* ctx, GLbitfield mask) { UNBUILT; }
__attribute__((weak)) void gl_DrawBuffer(gl_context* ctx, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_ReadBuffer(gl_context* ctx, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_Enable(gl_context* ctx, GLenum cap) { UNBUILT; }
__attribute__((weak)) void gl_Disable(gl_context* ctx, GLenum cap) { UNBUILT; }
// UNBUILT has to come before the return, or the report would not be reached. The empty braces give
// zero, which is GL_FALSE, for any capability, even one just passed to gl_Enable, because that
// stub records nothing.
__attribute__((weak)) GLboolean gl_IsEnabled(gl_context* ctx, GLenum cap) { UNBUILT; return {}; }
__attribute__((weak)) void gl_EnableClientState(gl_context* ctx, GLenum array) { UNBUILT; }
__attribute__((weak)) void gl_DisableClientState(gl_context* ctx, GLenum array) { UNBUILT; }
// Nothing is written through params in this group of queries, so the caller reads back whatever
// its storage held before the call. A caller that wants a defined answer while the stub is linked
// must set that storage first.
__attribute__((weak)) void gl_GetBooleanv(gl_context* ctx, GLenum pname, GLboolean* params) { UNBUILT; }
__attribute__((weak)) void gl_GetDoublev(gl_context* ctx, GLenum pname, GLdouble* params) { UNBUILT; }
__attribute__((weak)) void gl_GetFloatv(gl_context* ctx, GLenum pname, GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetIntegerv(gl_context* ctx, GLenum pname, GLint* params) { UNBUILT; }
__attribute__((weak)) void gl_GetPointerv(gl_context* ctx, GLenum pname, void** params) { UNBUILT; }
// The result is a null pointer, which glGetString also gives for a name it does not accept.
// Callers have to test it before treating it as a string.
__attribute__((weak)) const GLubyte* gl_GetString(gl_context* ctx, GLenum name) { UNBUILT; return {}; }
__attribute__((weak)) void gl_Hint(gl_context* ctx, GLenum target, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_Finish(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_Flush(gl_context* ctx) { UNBUILT; }
// Neither half of the pair touches a stack. State changed between gl_PushAttrib and gl_PopAttrib
// therefore stays changed after the pop, and an unmatched pop has no effect beyond the report. The
// client pair below behaves the same way.
__attribute__((weak)) void gl_PushAttrib(gl_context* ctx, GLbitfield mask) { UNBUILT; }
__attribute__((weak)) void gl_PopAttrib(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_PushClientAttrib(gl_context* ctx, GLbitfield mask) { UNBUILT; }
__attribute__((weak)) void gl_PopClientAttrib(gl_context* ctx) { UNBUILT; }
// Here the source comes first and the destination second, the reverse of memcpy. The stub leaves
// dst as it was, whatever the mask asks for.
__attribute__((weak)) void gl_copy_context(const gl_context* src, gl_context* dst, GLbitfield mask) { UNBUILT; }
__attribute__((weak)) void gl_free_attrib_stacks(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_NewList(gl_context* ctx, GLuint list, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_EndList(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_CallList(gl_context* ctx, GLuint list) { UNBUILT; }
__attribute__((weak)) void gl_CallLists(gl_context* ctx, GLsizei n, GLenum type, const void* lists) { UNBUILT; }
// Zero is what glGenLists gives when it cannot reserve a range, so a caller that checks for
// failure handles the stub without a special case. No names are set aside.
__attribute__((weak)) GLuint gl_GenLists(gl_context* ctx, GLsizei range) { UNBUILT; return {}; }
__attribute__((weak)) void gl_DeleteLists(gl_context* ctx, GLuint list, GLsizei range) { UNBUILT; }
__attribute__((weak)) GLboolean gl_IsList(gl_context* ctx, GLuint list) { UNBUILT; return {}; }
__attribute__((weak)) void gl_ListBase(gl_context* ctx, GLuint base) { UNBUILT; }
// This takes the shared state and not a context, so a real version has no current context to work
// from. It is one of the stubs that make the null argument in UNBUILT necessary.
__attribute__((weak)) void gl_destroy_list(gl_shared_state* shared, GLuint list) { UNBUILT; }
__attribute__((weak)) void gl_discard_open_list(gl_context* ctx) { UNBUILT; }
// The table is left as the caller made it. Entries that were null stay null, so it must not be
// called through on the strength of this call alone.
__attribute__((weak)) void gl_init_save_functions(gl_api_table* table) { UNBUILT; }
// The return type is an owner and not a bare pointer, so a buffer would pass to the caller with
// the result. The stub allocates nothing and returns an owned made from empty braces.
__attribute__((weak)) owned<vertex_buffer> gl_alloc_vb() { UNBUILT; return {}; }
__attribute__((weak)) void gl_reset_vb(gl_context* ctx, bool all_done) { UNBUILT; }
// No primitive is opened here and none is closed in gl_End. Code that depends on the context
// knowing it is between the two sees no change from either call.
__attribute__((weak)) void gl_Begin(gl_context* ctx, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_End(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_Color3f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue) { UNBUILT; }
// The array forms do not read v, so the pointer has no effect here. They also do not forward to
// the scalar forms: gl_Color3f and gl_Color3fv have a flag each, and a program that uses both gets
// two reports.
__attribute__((weak)) void gl_Color3fv(gl_context* ctx, const GLfloat* v) { UNBUILT; }
__attribute__((weak)) void gl_Color4f(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) { UNBUILT; }
__attribute__((weak)) void gl_Color4fv(gl_context* ctx, const GLfloat* v) { UNBUILT; }
__attribute__((weak)) void gl_Color4ub(gl_context* ctx, GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) { UNBUILT; }
__attribute__((weak)) void gl_Color4ubv(gl_context* ctx, const GLubyte* v) { UNBUILT; }
__attribute__((weak)) void gl_Indexf(gl_context* ctx, GLfloat c) { UNBUILT; }
__attribute__((weak)) void gl_Indexi(gl_context* ctx, GLint c) { UNBUILT; }
__attribute__((weak)) void gl_Normal3f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) { UNBUILT; }
__attribute__((weak)) void gl_Normal3fv(gl_context* ctx, const GLfloat* v) { UNBUILT; }
__attribute__((weak)) void gl_TexCoord2f(gl_context* ctx, GLfloat s, GLfloat t) { UNBUILT; }
__attribute__((weak)) void gl_TexCoord4f(gl_context* ctx, GLfloat s, GLfloat t, GLfloat r, GLfloat q) { UNBUILT; }
// The target is not checked, so an invalid texture unit passes without any error being set on the
// context.
__attribute__((weak)) void gl_MultiTexCoord4f(gl_context* ctx, GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q) { UNBUILT; }
__attribute__((weak)) void gl_EdgeFlag(gl_context* ctx, GLboolean flag) { UNBUILT; }
// Choosing a function would mean storing it in the context. The stub stores nothing, so a pointer
// chosen earlier stays in force and an unset one stays unset.
__attribute__((weak)) void gl_set_color_function(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_set_vertex_function(gl_context* ctx) { UNBUILT; }
// Although these are named as no-operations, the stubs still report on their first call. A real
// version that does nothing at all is therefore not the same as leaving the stub in place, and
// must be linked to silence the message.
__attribute__((weak)) void gl_vertex2f_nop(gl_context* ctx, GLfloat x, GLfloat y) { UNBUILT; }
__attribute__((weak)) void gl_vertex3f_nop(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) { UNBUILT; }
__attribute__((weak)) void gl_vertex4f_nop(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w) { UNBUILT; }
__attribute__((weak)) void gl_vertex3fv_nop(gl_context* ctx, const GLfloat* v) { UNBUILT; }
// The bounds in brackets tell the reader how many elements are meant, but the compiler drops them:
// vertex[4] is just a const GLfloat pointer. They are neither checked nor part of the symbol name,
// so a real version may write a plain pointer and still replace this.
__attribute__((weak)) void gl_eval_vertex(gl_context* ctx, const GLfloat vertex[4], const GLfloat normal[3], const GLubyte color[4], GLuint index, const GLfloat texcoord[4]) { UNBUILT; }
// The two parts are separate symbols and can be replaced one at a time. With only one of them
// real, the other still reports and leaves the vertex data as it finds it.
__attribute__((weak)) void gl_transform_vb_part1(gl_context* ctx, bool all_done) { UNBUILT; }
__attribute__((weak)) void gl_transform_vb_part2(gl_context* ctx, bool all_done) { UNBUILT; }
__attribute__((weak)) void gl_MatrixMode(gl_context* ctx, GLenum mode) { UNBUILT; }
// Push and pop leave the matrix alone, so a transform applied between them by a real gl_Translatef
// would outlast the pop. Functions that work as a pair are best replaced together.
__attribute__((weak)) void gl_PushMatrix(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_PopMatrix(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_LoadIdentity(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_LoadMatrixf(gl_context* ctx, const GLfloat* m) { UNBUILT; }
__attribute__((weak)) void gl_MultMatrixf(gl_context* ctx, const GLfloat* m) { UNBUILT; }
__attribute__((weak)) void gl_Rotatef(gl_context* ctx, GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { UNBUILT; }
__attribute__((weak)) void gl_Scalef(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) { UNBUILT; }
__attribute__((weak)) void gl_Translatef(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z) { UNBUILT; }
// The planes come as GLdouble, unlike the GLfloat arguments of the calls above. Narrowing them in
// a real version would change the mangled name, and this stub would go on answering.
__attribute__((weak)) void gl_Frustum(gl_context* ctx, GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble z_near, GLdouble z_far) { UNBUILT; }
__attribute__((weak)) void gl_Ortho(gl_context* ctx, GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble z_near, GLdouble z_far) { UNBUILT; }
// The matrix is returned by value and built from empty braces; angle and axis play no part in it.
// It should not be taken for an identity matrix, which needs ones on the diagonal.
__attribute__((weak)) gl_matrix gl_rotation_matrix(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { UNBUILT; return {}; }
__attribute__((weak)) void gl_Viewport(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height) { UNBUILT; }
__attribute__((weak)) void gl_DepthRange(gl_context* ctx, GLdouble z_near, GLdouble z_far) { UNBUILT; }
__attribute__((weak)) void gl_ClipPlane(gl_context* ctx, GLenum plane, const GLfloat* equation) { UNBUILT; }
// The equation is an output here and an input in gl_ClipPlane, as the missing const shows. The
// stub writes none of its four values.
__attribute__((weak)) void gl_GetClipPlane(gl_context* ctx, GLenum plane, GLdouble* equation) { UNBUILT; }
__attribute__((weak)) void update_clip_mask(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_ShadeModel(gl_context* ctx, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_Lightfv(gl_context* ctx, GLenum light, GLenum pname, const GLfloat* params) { UNBUILT; }
// The float and integer queries are independent stubs, and neither converts the other's result.
// Both leave params unwritten for any light and any pname.
__attribute__((weak)) void gl_GetLightfv(gl_context* ctx, GLenum light, GLenum pname, GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetLightiv(gl_context* ctx, GLenum light, GLenum pname, GLint* params) { UNBUILT; }
__attribute__((weak)) void gl_LightModelfv(gl_context* ctx, GLenum pname, const GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_ColorMaterial(gl_context* ctx, GLenum face, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_Materialfv(gl_context* ctx, GLenum face, GLenum pname, const GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetMaterialfv(gl_context* ctx, GLenum face, GLenum pname, GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetMaterialiv(gl_context* ctx, GLenum face, GLenum pname, GLint* params) { UNBUILT; }
__attribute__((weak)) void gl_set_material(gl_context* ctx, GLuint bitmask, const GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_set_color_material(gl_context* ctx, const GLubyte color[4]) { UNBUILT; }
// The two table functions receive the light or material itself and no context. Their stubs leave
// the tables as they are, so values computed for an earlier exponent are not refreshed when the
// exponent changes.
__attribute__((weak)) void gl_compute_spot_exp_table(gl_light* light) { UNBUILT; }
__attribute__((weak)) void gl_compute_material_shine_table(gl_material* material) { UNBUILT; }
__attribute__((weak)) void gl_update_lighting(gl_context* ctx) { UNBUILT; }
// The buffer address is not kept, so nothing arrives in the caller's memory later on. The same
// holds for gl_SelectBuffer below.
__attribute__((weak)) void gl_FeedbackBuffer(gl_context* ctx, GLsizei size, GLenum type, GLfloat* buffer) { UNBUILT; }
__attribute__((weak)) void gl_PassThrough(gl_context* ctx, GLfloat token) { UNBUILT; }
__attribute__((weak)) void gl_SelectBuffer(gl_context* ctx, GLsizei size, GLuint* buffer) { UNBUILT; }
__attribute__((weak)) void gl_InitNames(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_LoadName(gl_context* ctx, GLuint name) { UNBUILT; }
__attribute__((weak)) void gl_PushName(gl_context* ctx, GLuint name) { UNBUILT; }
__attribute__((weak)) void gl_PopName(gl_context* ctx) { UNBUILT; }
// The mode is not switched and the result is zero. glRenderMode also returns zero on leaving
// GL_RENDER, so the return value alone does not tell the caller that the stub ran.
__attribute__((weak)) GLint gl_RenderMode(gl_context* ctx, GLenum mode) { UNBUILT; return {}; }
__attribute__((weak)) void gl_CullFace(gl_context* ctx, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_FrontFace(gl_context* ctx, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_PolygonMode(gl_context* ctx, GLenum face, GLenum mode) { UNBUILT; }
// The pattern arrives as GLuint words, while gl_GetPolygonStipple below hands back bytes. The
// conversion between the two layouts belongs to the unpack and pack functions further down, not to
// these entry points.
__attribute__((weak)) void gl_PolygonStipple(gl_context* ctx, const GLuint* pattern) { UNBUILT; }
__attribute__((weak)) void gl_GetPolygonStipple(gl_context* ctx, GLubyte* mask) { UNBUILT; }
__attribute__((weak)) void gl_PolygonOffset(gl_context* ctx, GLfloat factor, GLfloat units) { UNBUILT; }
__attribute__((weak)) void gl_RasterPos4f(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w) { UNBUILT; }
__attribute__((weak)) void gl_WindowPos4fVELK(gl_context* ctx, GLfloat x, GLfloat y, GLfloat z, GLfloat w) { UNBUILT; }
// The array pointers are not recorded, so the context keeps describing whatever arrays it had
// before. A later draw through a real gl_DrawArrays would not see the new ones.
__attribute__((weak)) void gl_VertexPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_NormalPointer(gl_context* ctx, GLenum type, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_ColorPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_IndexPointer(gl_context* ctx, GLenum type, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_TexCoordPointer(gl_context* ctx, GLint size, GLenum type, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_MultiTexCoordPointer(gl_context* ctx, GLenum target, GLint size, GLenum type, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_EdgeFlagPointer(gl_context* ctx, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_InterleavedArrays(gl_context* ctx, GLenum format, GLsizei stride, const void* pointer) { UNBUILT; }
__attribute__((weak)) void gl_InterleavedTextureCoordSets(gl_context* ctx, GLint factor) { UNBUILT; }
__attribute__((weak)) void gl_ArrayElement(gl_context* ctx, GLint i) { UNBUILT; }
__attribute__((weak)) void gl_DrawArrays(gl_context* ctx, GLenum mode, GLint first, GLsizei count) { UNBUILT; }
// The indices are not read, so their type and count go unchecked. gl_DrawRangeElements is a stub
// of its own and does not pass its work on to this one.
__attribute__((weak)) void gl_DrawElements(gl_context* ctx, GLenum mode, GLsizei count, GLenum type, const void* indices) { UNBUILT; }
__attribute__((weak)) void gl_DrawRangeElements(gl_context* ctx, GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void* indices) { UNBUILT; }
__attribute__((weak)) void gl_Map1f(gl_context* ctx, GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order, const GLfloat* points) { UNBUILT; }
__attribute__((weak)) void gl_Map2f(gl_context* ctx, GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1, GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points) { UNBUILT; }
__attribute__((weak)) void gl_MapGrid1f(gl_context* ctx, GLint un, GLfloat u1, GLfloat u2) { UNBUILT; }
__attribute__((weak)) void gl_MapGrid2f(gl_context* ctx, GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2) { UNBUILT; }
__attribute__((weak)) void gl_GetMapdv(gl_context* ctx, GLenum target, GLenum query, GLdouble* v) { UNBUILT; }
__attribute__((weak)) void gl_GetMapfv(gl_context* ctx, GLenum target, GLenum query, GLfloat* v) { UNBUILT; }
__attribute__((weak)) void gl_GetMapiv(gl_context* ctx, GLenum target, GLenum query, GLint* v) { UNBUILT; }
// Returns null and leaves out untouched. The bound MAX_MAP1_FLOATS is dropped from the type like
// any outermost array bound, so the caller must supply room for that many floats without help from
// the compiler. The two forms differ in the type of points, and both have GLfloat as the output
// type.
__attribute__((weak)) const GLfloat* gl_copy_map_points1f(GLenum target, GLint stride, GLint order, const GLfloat* points, GLfloat out[MAX_MAP1_FLOATS]) { UNBUILT; return {}; }
__attribute__((weak)) const GLfloat* gl_copy_map_points1d(GLenum target, GLint stride, GLint order, const GLdouble* points, GLfloat out[MAX_MAP1_FLOATS]) { UNBUILT; return {}; }
__attribute__((weak)) const GLfloat* gl_copy_map_points2f(GLenum target, GLint ustride, GLint uorder, GLint vstride, GLint vorder, const GLfloat* points, GLfloat out[MAX_MAP2_FLOATS]) { UNBUILT; return {}; }
__attribute__((weak)) const GLfloat* gl_copy_map_points2d(GLenum target, GLint ustride, GLint uorder, GLint vstride, GLint vorder, const GLdouble* points, GLfloat out[MAX_MAP2_FLOATS]) { UNBUILT; return {}; }
// Initialisation is a stub too, so the evaluator state in ctx keeps the values it had when this
// was called.
__attribute__((weak)) void gl_init_eval(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_EvalCoord1f(gl_context* ctx, GLfloat u) { UNBUILT; }
__attribute__((weak)) void gl_EvalCoord2f(gl_context* ctx, GLfloat u, GLfloat v) { UNBUILT; }
__attribute__((weak)) void gl_EvalPoint1(gl_context* ctx, GLint i) { UNBUILT; }
__attribute__((weak)) void gl_EvalPoint2(gl_context* ctx, GLint i, GLint j) { UNBUILT; }
__attribute__((weak)) void gl_EvalMesh1(gl_context* ctx, GLenum mode, GLint i1, GLint i2) { UNBUILT; }
__attribute__((weak)) void gl_EvalMesh2(gl_context* ctx, GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) { UNBUILT; }
__attribute__((weak)) void gl_PointSize(gl_context* ctx, GLfloat size) { UNBUILT; }
__attribute__((weak)) void gl_PointParameterfvEXT(gl_context* ctx, GLenum pname, const GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_set_point_function(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_LineWidth(gl_context* ctx, GLfloat width) { UNBUILT; }
__attribute__((weak)) void gl_LineStipple(gl_context* ctx, GLint factor, GLushort pattern) { UNBUILT; }
__attribute__((weak)) void gl_set_line_function(gl_context* ctx) { UNBUILT; }
// VELK_EXPORT stands on this stub and on gl_transform_vector, and on no others in the list. Keep
// it when editing the line.
VELK_EXPORT __attribute__((weak)) void gl_set_triangle_function(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_Rectf(gl_context* ctx, GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) { UNBUILT; }
__attribute__((weak)) void gl_set_quad_function(gl_context* ctx) { UNBUILT; }
// The image comes as a plain pointer. The stub neither reads nor frees it, so whoever held it
// before the call still has to release it.
__attribute__((weak)) void gl_Bitmap(gl_context* ctx, GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove, gl_image* bitmap) { UNBUILT; }
// The answer is false, which lets a caller tell that the bitmap was not drawn here. Unlike
// gl_Bitmap, this takes the client's bytes directly and not an image.
__attribute__((weak)) bool gl_direct_bitmap(gl_context* ctx, GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove, const GLubyte* bitmap) { UNBUILT; return {}; }
// The result is an empty gl_line_func made from braces, as is the triangle one below, and no state
// in ctx is consulted to choose it. Callers must be ready for getting no function back.
__attribute__((weak)) gl_line_func osvelk_get_line_func(gl_context* ctx) { UNBUILT; return {}; }
__attribute__((weak)) gl_triangle_func osvelk_get_triangle_func(gl_context* ctx) { UNBUILT; return {}; }
// The colours are passed without const, so a real version may alter them in place on the way to
// the buffer. The stub leaves them alone and writes no pixels.
__attribute__((weak)) void gl_write_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], GLubyte rgba[][4], GLenum primitive) { UNBUILT; }
__attribute__((weak)) void gl_write_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], GLuint index[], GLenum primitive) { UNBUILT; }
__attribute__((weak)) void gl_write_monocolor_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], const GLubyte color[4], GLenum primitive) { UNBUILT; }
__attribute__((weak)) void gl_write_monoindex_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], GLuint index, GLenum primitive) { UNBUILT; }
__attribute__((weak)) void gl_write_texture_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], const GLfloat s[], const GLfloat t[], const GLfloat u[], const GLfloat lambda[], GLubyte rgba[][4], const GLubyte spec[][4], GLenum primitive) { UNBUILT; }
// Each coordinate array has one row of MAX_WIDTH floats per texture unit. Unlike an outermost
// bound, this inner one is part of the parameter type and so of the symbol name. A real version
// compiled with another MAX_WIDTH would therefore not replace this stub.
__attribute__((weak)) void gl_write_multitexture_span(gl_context* ctx, GLuint units, GLuint n, GLint x, GLint y, const GLushort z[], const GLfloat s[][MAX_WIDTH], const GLfloat t[][MAX_WIDTH], const GLfloat u[][MAX_WIDTH], const GLfloat lambda[][MAX_WIDTH], GLubyte rgba[][4], const GLubyte spec[][4], GLenum primitive) { UNBUILT; }
// The rgba array is the output and is not filled. Code that reads a span, blends into it and
// writes it back would work on whatever the array held before.
__attribute__((weak)) void gl_read_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]) { UNBUILT; }
__attribute__((weak)) void gl_read_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]) { UNBUILT; }
// Like gl_alloc_vb, this yields an owned built from empty braces with no pixel buffer allocated.
// The result has to be tested before use.
__attribute__((weak)) owned<pixel_buffer> gl_alloc_pb() { UNBUILT; return {}; }
__attribute__((weak)) void gl_flush_pb(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_write_zoomed_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], const GLubyte rgba[][4], GLint y0) { UNBUILT; }
// Pixels have three components in this form and four in the one above. The inner bound is part of
// the type, so the compiler rejects passing one kind of array to the other function.
__attribute__((weak)) void gl_write_zoomed_rgb_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], const GLubyte rgb[][3], GLint y0) { UNBUILT; }
__attribute__((weak)) void gl_write_zoomed_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLushort z[], const GLuint index[], GLint y0) { UNBUILT; }
__attribute__((weak)) void gl_write_zoomed_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte stencil[], GLint y0) { UNBUILT; }
__attribute__((weak)) void gl_ClearDepth(gl_context* ctx, GLdouble depth) { UNBUILT; }
__attribute__((weak)) void gl_DepthFunc(gl_context* ctx, GLenum func) { UNBUILT; }
__attribute__((weak)) void gl_DepthMask(gl_context* ctx, GLboolean flag) { UNBUILT; }
// Both depth function selection and the clear below leave the context and its depth values
// unchanged, so a new depth function or clear value has no visible effect through them.
__attribute__((weak)) void gl_set_depth_functions(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_clear_depth_buffer(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_ClearStencil(gl_context* ctx, GLint s) { UNBUILT; }
__attribute__((weak)) void gl_StencilFunc(gl_context* ctx, GLenum func, GLint ref, GLuint mask) { UNBUILT; }
__attribute__((weak)) void gl_StencilMask(gl_context* ctx, GLuint mask) { UNBUILT; }
__attribute__((weak)) void gl_StencilOp(gl_context* ctx, GLenum fail, GLenum zfail, GLenum zpass) { UNBUILT; }
// No memory is obtained, and the context is not told so by a return value. A caller has to look at
// the buffer itself afterwards to learn whether one exists.
__attribute__((weak)) void gl_alloc_stencil_buffer(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_clear_stencil_buffer(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_read_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte stencil[]) { UNBUILT; }
// The stencil values are input here and output in gl_read_stencil_span above; const marks the
// difference. Neither stub moves any data.
__attribute__((weak)) void gl_write_stencil_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte stencil[]) { UNBUILT; }
__attribute__((weak)) void gl_Accum(gl_context* ctx, GLenum op, GLfloat value) { UNBUILT; }
__attribute__((weak)) void gl_ClearAccum(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) { UNBUILT; }
__attribute__((weak)) void gl_alloc_accum_buffer(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_clear_accum_buffer(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_alloc_alpha_buffers(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_clear_alpha_buffers(gl_context* ctx) { UNBUILT; }
// The mask is a separate byte array beside the colours. Neither is read, so no alpha values are
// stored for the span.
__attribute__((weak)) void gl_write_alpha_span(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgba[][4], const GLubyte mask[]) { UNBUILT; }
__attribute__((weak)) void gl_AlphaFunc(gl_context* ctx, GLenum func, GLfloat ref) { UNBUILT; }
__attribute__((weak)) void gl_BlendFunc(gl_context* ctx, GLenum sfactor, GLenum dfactor) { UNBUILT; }
__attribute__((weak)) void gl_BlendEquation(gl_context* ctx, GLenum mode) { UNBUILT; }
__attribute__((weak)) void gl_BlendColor(gl_context* ctx, GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) { UNBUILT; }
__attribute__((weak)) void gl_LogicOp(gl_context* ctx, GLenum opcode) { UNBUILT; }
__attribute__((weak)) void gl_ColorMask(gl_context* ctx, GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) { UNBUILT; }
__attribute__((weak)) void gl_IndexMask(gl_context* ctx, GLuint mask) { UNBUILT; }
// Masking would change the span in place. With the stub the span keeps its incoming values, as if
// no component were masked off.
__attribute__((weak)) void gl_mask_rgba_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]) { UNBUILT; }
__attribute__((weak)) void gl_mask_index_span(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]) { UNBUILT; }
__attribute__((weak)) void gl_Scissor(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height) { UNBUILT; }
__attribute__((weak)) void gl_Fogfv(gl_context* ctx, GLenum pname, const GLfloat* params) { UNBUILT; }
// The three unpack functions return ownership of an image through owned. The stubs read no client
// pixels and return an empty-brace owned, so callers must deal with a missing image even when the
// arguments were valid.
__attribute__((weak)) owned<gl_image> gl_unpack_image3D(gl_context* ctx, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const void* pixels) { UNBUILT; return {}; }
__attribute__((weak)) owned<gl_image> gl_unpack_image(gl_context* ctx, GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) { UNBUILT; return {}; }
__attribute__((weak)) owned<gl_image> gl_unpack_bitmap(gl_context* ctx, GLsizei width, GLsizei height, const GLubyte* bitmap) { UNBUILT; return {}; }
// The context is const, so pixel storage settings can be read but not changed. The 32 words of
// pattern, one for each row of a 32 by 32 stipple, are left unwritten.
__attribute__((weak)) void gl_unpack_polygon_stipple(const gl_context* ctx, const GLubyte* client, GLuint pattern[32]) { UNBUILT; }
__attribute__((weak)) void gl_pack_polygon_stipple(const gl_context* ctx, const GLuint pattern[32], GLubyte* client) { UNBUILT; }
__attribute__((weak)) void gl_PixelStorei(gl_context* ctx, GLenum pname, GLint param) { UNBUILT; }
__attribute__((weak)) void gl_PixelTransferf(gl_context* ctx, GLenum pname, GLfloat param) { UNBUILT; }
__attribute__((weak)) void gl_PixelZoom(gl_context* ctx, GLfloat xfactor, GLfloat yfactor) { UNBUILT; }
__attribute__((weak)) void gl_PixelMapfv(gl_context* ctx, GLenum map, GLsizei size, const GLfloat* values) { UNBUILT; }
// There is a stub for each output type, and none of them writes values. No length is passed in, so
// the caller has to know the size of the map and provide room for it.
__attribute__((weak)) void gl_GetPixelMapfv(gl_context* ctx, GLenum map, GLfloat* values) { UNBUILT; }
__attribute__((weak)) void gl_GetPixelMapuiv(gl_context* ctx, GLenum map, GLuint* values) { UNBUILT; }
__attribute__((weak)) void gl_GetPixelMapusv(gl_context* ctx, GLenum map, GLushort* values) { UNBUILT; }
__attribute__((weak)) void gl_DrawPixels(gl_context* ctx, gl_image* image) { UNBUILT; }
// False means that nothing was drawn, which leaves the caller free to turn to gl_DrawPixels with
// an unpacked image. The unpack settings are passed separately from ctx.
__attribute__((weak)) bool gl_direct_DrawPixels(gl_context* ctx, const gl_pixelstore_attrib* unpack, GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) { UNBUILT; return {}; }
// The pixels array keeps its old contents, since nothing is read from the buffers.
__attribute__((weak)) void gl_ReadPixels(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) { UNBUILT; }
__attribute__((weak)) void gl_CopyPixels(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height, GLenum type) { UNBUILT; }
// The textures array is not filled in, so it must not be used as a list of names after this call.
// Zeroing it first makes the result recognisable, because glGenTextures does not hand out name 0.
__attribute__((weak)) void gl_GenTextures(gl_context* ctx, GLsizei n, GLuint* textures) { UNBUILT; }
__attribute__((weak)) void gl_DeleteTextures(gl_context* ctx, GLsizei n, const GLuint* textures) { UNBUILT; }
__attribute__((weak)) void gl_BindTexture(gl_context* ctx, GLenum target, GLuint texture) { UNBUILT; }
__attribute__((weak)) void gl_PrioritizeTextures(gl_context* ctx, GLsizei n, const GLuint* textures, const GLfloat* priorities) { UNBUILT; }
// Returns GL_FALSE without writing residences. In GL that answer comes with one entry per texture
// filled in, so here a caller that goes on to read the array finds its own earlier values.
__attribute__((weak)) GLboolean gl_AreTexturesResident(gl_context* ctx, GLsizei n, const GLuint* textures, GLboolean* residences) { UNBUILT; return {}; }
__attribute__((weak)) GLboolean gl_IsTexture(gl_context* ctx, GLuint texture) { UNBUILT; return {}; }
// Returns null and enters nothing in the shared state, so a later lookup of the name finds no more
// than it did before.
__attribute__((weak)) gl_texture_object* gl_alloc_texture_object(gl_shared_state* shared, GLuint name, GLuint dimensions) { UNBUILT; return {}; }
__attribute__((weak)) void gl_free_texture_object(gl_shared_state* shared, gl_texture_object* texture) { UNBUILT; }
// The restore code for the texture group depends on this call to move the counted bindings. While
// the stub is linked, the group's other state is put back but Bound keeps the objects that were
// live at that moment.
__attribute__((weak)) void gl_bind_texture_object(gl_context* ctx, GLuint unit, GLuint dimensions, gl_texture_object* texture) { UNBUILT; }
// Called after saved parameters are copied back into an object. With the stub, anything derived
// from those parameters is not marked as out of date.
__attribute__((weak)) void gl_mark_texture_dirty(gl_context* ctx, gl_texture_object* texture) { UNBUILT; }
__attribute__((weak)) void gl_update_texture_state(gl_context* ctx) { UNBUILT; }
__attribute__((weak)) void gl_TexParameterfv(gl_context* ctx, GLenum target, GLenum pname, const GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexParameterfv(gl_context* ctx, GLenum target, GLenum pname, GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexParameteriv(gl_context* ctx, GLenum target, GLenum pname, GLint* params) { UNBUILT; }
// The level is not checked, and params stays unwritten for any level and any pname.
__attribute__((weak)) void gl_GetTexLevelParameterfv(gl_context* ctx, GLenum target, GLint level, GLenum pname, GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexLevelParameteriv(gl_context* ctx, GLenum target, GLint level, GLenum pname, GLint* params) { UNBUILT; }
__attribute__((weak)) void gl_TexEnvfv(gl_context* ctx, GLenum target, GLenum pname, const GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexEnvfv(gl_context* ctx, GLenum target, GLenum pname, GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexEnviv(gl_context* ctx, GLenum target, GLenum pname, GLint* params) { UNBUILT; }
__attribute__((weak)) void gl_SelectTextureSGIS(gl_context* ctx, GLenum target) { UNBUILT; }
__attribute__((weak)) void gl_SelectTexture(gl_context* ctx, GLenum target) { UNBUILT; }
__attribute__((weak)) void gl_SelectTextureCoordSet(gl_context* ctx, GLenum target) { UNBUILT; }
__attribute__((weak)) void gl_SelectTextureTransform(gl_context* ctx, GLenum target) { UNBUILT; }
// Returns zero, so a loop over the coordinate sets runs no times and a range check against it
// rejects index 0 as well.
__attribute__((weak)) GLint gl_max_texture_coord_sets(gl_context* ctx) { UNBUILT; return {}; }
__attribute__((weak)) void gl_TexGenfv(gl_context* ctx, GLenum coord, GLenum pname, const GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexGendv(gl_context* ctx, GLenum coord, GLenum pname, GLdouble* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexGenfv(gl_context* ctx, GLenum coord, GLenum pname, GLfloat* params) { UNBUILT; }
__attribute__((weak)) void gl_GetTexGeniv(gl_context* ctx, GLenum coord, GLenum pname, GLint* params) { UNBUILT; }
// The generated coordinates would go into texcoord, one row of four per vertex for the given unit.
// The stub leaves the rows as they came.
__attribute__((weak)) void gl_texgen(gl_context* ctx, GLuint n, const GLfloat obj[][4], const GLfloat eye[][4], const GLfloat normal[][3], GLfloat texcoord[][4], GLuint unit) { UNBUILT; }
// Like the other image calls below, this receives a plain gl_image pointer. The stub neither keeps
// nor frees it, and the texture level is not changed.
__attribute__((weak)) void gl_TexImage1D(gl_context* ctx, GLenum target, GLint level, GLint internal_format, GLsizei width, GLint border, GLenum format, GLenum type, gl_image* image) { UNBUILT; }
__attribute__((weak)) void gl_TexImage2D(gl_context* ctx, GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, gl_image* image) { UNBUILT; }
__attribute__((weak)) void gl_TexImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, gl_image* image) { UNBUILT; }
__attribute__((weak)) void gl_TexSubImage1D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLsizei width, GLenum format, GLenum type, gl_image* image) { UNBUILT; }
__attribute__((weak)) void gl_TexSubImage2D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, gl_image* image) { UNBUILT; }
__attribute__((weak)) void gl_TexSubImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, gl_image* image) { UNBUILT; }
// The client memory at pixels is left as it was; format and type are not checked.
__attribute__((weak)) void gl_GetTexImage(gl_context* ctx, GLenum target, GLint level, GLenum format, GLenum type, void* pixels) { UNBUILT; }
// This one is given the target, while gl_unpack_texsubimage below is not. Both return an
// empty-brace owned and read nothing from pixels.
__attribute__((weak)) owned<gl_image> gl_unpack_teximage(gl_context* ctx, GLenum target, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const void* pixels) { UNBUILT; return {}; }
__attribute__((weak)) owned<gl_image> gl_unpack_texsubimage(gl_context* ctx, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const void* pixels) { UNBUILT; return {}; }
__attribute__((weak)) void gl_CopyTexImage1D(gl_context* ctx, GLenum target, GLint level, GLenum internal_format, GLint x, GLint y, GLsizei width, GLint border) { UNBUILT; }
__attribute__((weak)) void gl_CopyTexImage2D(gl_context* ctx, GLenum target, GLint level, GLenum internal_format, GLint x, GLint y, GLsizei width, GLsizei height, GLint border) { UNBUILT; }
__attribute__((weak)) void gl_CopyTexSubImage1D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint x, GLint y, GLsizei width) { UNBUILT; }
__attribute__((weak)) void gl_CopyTexSubImage2D(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height) { UNBUILT; }
// Of the copy calls here, this is the one with a zoffset, which picks the slice; the source is
// still a flat rectangle of width by height.
__attribute__((weak)) void gl_CopyTexSubImage3DEXT(gl_context* ctx, GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLint x, GLint y, GLsizei width, GLsizei height) { UNBUILT; }
__attribute__((weak)) void gl_ColorTable(gl_context* ctx, GLenum target, GLenum internal_format, gl_image* table) { UNBUILT; }
__attribute__((weak)) void gl_ColorSubTable(gl_context* ctx, GLenum target, GLsizei start, gl_image* entries) { UNBUILT; }
__attribute__((weak)) void gl_GetColorTable(gl_context* ctx, GLenum target, GLenum format, GLenum type, void* table) { UNBUILT; }
// The parameters are left unwritten, so a table width asked for here is not an answer until the
// real function is linked.
__attribute__((weak)) void gl_GetColorTableParameteriv(gl_context* ctx, GLenum target, GLenum pname, GLint* params) { UNBUILT; }
__attribute__((weak)) owned<gl_image> gl_unpack_color_table(gl_context* ctx, GLenum target, GLsizei width, GLenum format, GLenum type, const void* pixels) { UNBUILT; return {}; }
// From here on the parameters have no names. Names are not part of a function's symbol, so these
// stubs are replaced by type alone, just like the named ones above; the order and types are what
// must be kept.
__attribute__((weak)) void gl_feedback_token(gl_context*, GLfloat) { UNBUILT; }
__attribute__((weak)) void gl_feedback_vertex(gl_context*, GLfloat, GLfloat, GLfloat, GLfloat, const GLfloat*, GLfloat, const GLfloat*) { UNBUILT; }
__attribute__((weak)) void gl_update_hitflag(gl_context*, GLfloat) { UNBUILT; }
__attribute__((weak)) void gl_analyze_modelview_matrix(gl_context*) { UNBUILT; }
// Takes no context, only three pointers, of which the first is the output because it alone lacks
// const. The stub leaves that vector unwritten.
VELK_EXPORT __attribute__((weak)) void gl_transform_vector(GLfloat*, const GLfloat*, const GLfloat*) { UNBUILT; }
// The last parameter, a pointer to rows of four bytes, is the same type as the rgba[][4] written
// in the span functions. The stub leaves those colours unchanged, so fragments would go on
// untextured.
__attribute__((weak)) void gl_texture_pixels(gl_context*, GLuint, GLuint, const GLfloat*, const GLfloat*, const GLfloat*, const GLfloat*, GLubyte (*)[4]) { UNBUILT; }
