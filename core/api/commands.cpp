// The entry points that need no more than a cast on their way to the dispatch table.
#include "core/api/call.h"
#include "velk/numbers.h"

// ---- Commands that are passed on as they come ----

void glAccum(GLenum op, GLfloat value) { call<&api::Accum>(op, value); }
// Here and below, the template takes its argument types from these parameters. A parameter
// declared with another arithmetic type than the slot's would still compile and be converted on
// the way.
void glAlphaFunc(GLenum func, GLfloat ref) { call<&api::AlphaFunc>(func, ref); }
// Without a context this gives GL_FALSE and leaves residences unwritten, so a caller cannot take
// that answer as a sign that the array was filled.
GLboolean glAreTexturesResident(GLsizei n, const GLuint* textures, GLboolean* residences) {
  return call<&api::AreTexturesResident>(n, textures, residences);
}
void glArrayElement(GLint i) { call<&api::ArrayElement>(i); }
// The slot is read from the context on each call, so if the table is changed between two commands,
// the second one already goes to the new function.
void glBegin(GLenum mode) { call<&api::Begin>(mode); }
// glBindTextureEXT comes through here too, so a change to the manner or the slot affects both
// names.
void glBindTexture(GLenum target, GLuint texture) { call<&api::BindTexture>(target, texture); }
// The slot has no suffix although the entry point has one. Slot names follow no fixed rule in
// this, so look them up in the table's declaration instead of deriving them.
void glBlendColorEXT(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  call<&api::BlendColor>(red, green, blue, alpha);
}
void glBlendEquationEXT(GLenum mode) { call<&api::BlendEquation>(mode); }
void glBlendFunc(GLenum sfactor, GLenum dfactor) { call<&api::BlendFunc>(sfactor, dfactor); }
void glCallList(GLuint list) { call<&api::CallList>(list); }
// The list names are not copied here. The slot gets the caller's address and needs type to know
// how wide each of the n elements is.
void glCallLists(GLsizei n, GLenum type, const void* lists) {
  call<&api::CallLists>(n, type, lists);
}
void glClear(GLbitfield mask) { call<&api::Clear>(mask); }
void glClearAccum(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  call<&api::ClearAccum>(red, green, blue, alpha);
}
void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  call<&api::ClearColor>(red, green, blue, alpha);
}
// The double is passed without a cast, unlike in glRotated and its kin, so any narrowing is left
// to the parameter type of the slot.
void glClearDepth(GLdouble depth) { call<&api::ClearDepth>(depth); }
void glClearIndex(GLfloat index) { call<&api::ClearIndex>(index); }
void glClearStencil(GLint s) { call<&api::ClearStencil>(s); }
void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
  call<&api::ColorMask>(red, green, blue, alpha);
}
void glColorMaterial(GLenum face, GLenum mode) { call<&api::ColorMaterial>(face, mode); }
// Only the address is passed on. GL reads client arrays when something is drawn from them, so the
// caller must keep the memory alive and in place until then.
void glColorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  call<&api::ColorPointer>(size, type, stride, pointer);
}
void glCopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type) {
  call<&api::CopyPixels>(x, y, width, height, type);
}
void glCopyTexImage1D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                      GLsizei width, GLint border) {
  call<&api::CopyTexImage1D>(target, level, internal_format, x, y, width, border);
}
void glCopyTexImage2D(GLenum target, GLint level, GLenum internal_format, GLint x, GLint y,
                      GLsizei width, GLsizei height, GLint border) {
  call<&api::CopyTexImage2D>(target, level, internal_format, x, y, width, height, border);
}
void glCopyTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLint x, GLint y,
                         GLsizei width) {
  call<&api::CopyTexSubImage1D>(target, level, xoffset, x, y, width);
}
void glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y,
                         GLsizei width, GLsizei height) {
  call<&api::CopyTexSubImage2D>(target, level, xoffset, yoffset, x, y, width, height);
}
// This slot keeps the EXT suffix under the core name. glCopyTexSubImage3DEXT calls this function,
// so both names end in the same slot.
void glCopyTexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset,
                         GLint x, GLint y, GLsizei width, GLsizei height) {
  call<&api::CopyTexSubImage3DEXT>(target, level, xoffset, yoffset, zoffset, x, y, width, height);
}
void glCullFace(GLenum mode) { call<&api::CullFace>(mode); }
void glDeleteLists(GLuint list, GLsizei range) { call<&api::DeleteLists>(list, range); }
// Passes the caller's array on as it is; glDeleteTexturesEXT shares this path.
void glDeleteTextures(GLsizei n, const GLuint* textures) {
  call<&api::DeleteTextures>(n, textures);
}
void glDepthFunc(GLenum func) { call<&api::DepthFunc>(func); }
void glDepthMask(GLboolean flag) { call<&api::DepthMask>(flag); }
void glDepthRange(GLdouble z_near, GLdouble z_far) { call<&api::DepthRange>(z_near, z_far); }
void glDisable(GLenum cap) { call<&api::Disable>(cap); }
void glDisableClientState(GLenum array) { call<&api::DisableClientState>(array); }
// The arrays were set earlier through the pointer commands; this call names only a range of them.
// With first 10 and count 3, elements 10, 11 and 12 are drawn.
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  call<&api::DrawArrays>(mode, first, count);
}
void glDrawBuffer(GLenum mode) { call<&api::DrawBuffer>(mode); }
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  call<&api::DrawElements>(mode, count, type, indices);
}
// The caller promises that each index lies from start to end inclusive. Nothing is checked on the
// way to the slot.
void glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                         const void* indices) {
  call<&api::DrawRangeElements>(mode, start, end, count, type, indices);
}
void glEdgeFlag(GLboolean flag) { call<&api::EdgeFlag>(flag); }
// Unlike the other array pointers this has neither size nor type, since an edge flag is one
// GLboolean per vertex.
void glEdgeFlagPointer(GLsizei stride, const void* pointer) {
  call<&api::EdgeFlagPointer>(stride, pointer);
}
void glEnable(GLenum cap) { call<&api::Enable>(cap); }
void glEnableClientState(GLenum array) { call<&api::EnableClientState>(array); }
// With no arguments of its own, the command still hands the context to the slot, which the
// template puts first in each call.
void glEnd() { call<&api::End>(); }
void glEndList() { call<&api::EndList>(); }
void glEvalMesh1(GLenum mode, GLint i1, GLint i2) { call<&api::EvalMesh1>(mode, i1, i2); }
void glEvalMesh2(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
  call<&api::EvalMesh2>(mode, i1, i2, j1, j2);
}
void glEvalPoint1(GLint i) { call<&api::EvalPoint1>(i); }
void glEvalPoint2(GLint i, GLint j) { call<&api::EvalPoint2>(i, j); }
// The buffer is kept by GL and filled later, while the render mode is GL_FEEDBACK. It must
// therefore outlive this call, until glRenderMode leaves that mode.
void glFeedbackBuffer(GLsizei size, GLenum type, GLfloat* buffer) {
  call<&api::FeedbackBuffer>(size, type, buffer);
}
void glFinish() { call<&api::Finish>(); }
void glFlush() { call<&api::Flush>(); }
void glFrontFace(GLenum mode) { call<&api::FrontFace>(mode); }
// The six doubles reach the slot in the order of the signature. They share one type, so the
// compiler would not notice two of them swapped; the same holds for glOrtho.
void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble z_near,
               GLdouble z_far) {
  call<&api::Frustum>(left, right, bottom, top, z_near, z_far);
}
// Without a context the result is 0, which is also what GL returns when it cannot reserve the
// lists. Callers that test for 0 cover both cases.
GLuint glGenLists(GLsizei range) { return call<&api::GenLists>(range); }
// Unlike glGenLists this reports through memory: without a context the names stay unwritten, and
// the caller keeps whatever the array held before.
void glGenTextures(GLsizei n, GLuint* textures) { call<&api::GenTextures>(n, textures); }
// Like the other queries that answer through a pointer, this writes nothing when no context is
// current. A caller that needs a defined value must set it beforehand.
void glGetBooleanv(GLenum pname, GLboolean* params) { call<&api::GetBooleanv>(pname, params); }
void glGetClipPlane(GLenum plane, GLdouble* equation) { call<&api::GetClipPlane>(plane, equation); }
void glGetColorTableEXT(GLenum target, GLenum format, GLenum type, void* table) {
  call<&api::GetColorTable>(target, format, type, table);
}
// The float version below is built on this one and tells from an untouched params that there was
// no answer.
void glGetColorTableParameterivEXT(GLenum target, GLenum pname, GLint* params) {
  call<&api::GetColorTableParameteriv>(target, pname, params);
}
void glGetDoublev(GLenum pname, GLdouble* params) { call<&api::GetDoublev>(pname, params); }
// Silent, so polling without a context prints nothing. The result is then 0, which equals
// GL_NO_ERROR, and so does not prove that a context is current.
GLenum glGetError() { return call<&api::GetError, SILENT>(); }
void glGetFloatv(GLenum pname, GLfloat* params) { call<&api::GetFloatv>(pname, params); }
void glGetIntegerv(GLenum pname, GLint* params) { call<&api::GetIntegerv>(pname, params); }
void glGetLightfv(GLenum light, GLenum pname, GLfloat* params) {
  call<&api::GetLightfv>(light, pname, params);
}
void glGetLightiv(GLenum light, GLenum pname, GLint* params) {
  call<&api::GetLightiv>(light, pname, params);
}
void glGetMapdv(GLenum target, GLenum query, GLdouble* v) {
  call<&api::GetMapdv>(target, query, v);
}
void glGetMapfv(GLenum target, GLenum query, GLfloat* v) { call<&api::GetMapfv>(target, query, v); }
void glGetMapiv(GLenum target, GLenum query, GLint* v) { call<&api::GetMapiv>(target, query, v); }
void glGetMaterialfv(GLenum face, GLenum pname, GLfloat* params) {
  call<&api::GetMaterialfv>(face, pname, params);
}
void glGetMaterialiv(GLenum face, GLenum pname, GLint* params) {
  call<&api::GetMaterialiv>(face, pname, params);
}
void glGetPixelMapfv(GLenum map, GLfloat* values) { call<&api::GetPixelMapfv>(map, values); }
void glGetPixelMapuiv(GLenum map, GLuint* values) { call<&api::GetPixelMapuiv>(map, values); }
void glGetPixelMapusv(GLenum map, GLushort* values) { call<&api::GetPixelMapusv>(map, values); }
// Returns the client address that was set earlier, not the data behind it. glGetPointervEXT shares
// this function.
void glGetPointerv(GLenum pname, void** params) { call<&api::GetPointerv>(pname, params); }
void glGetPolygonStipple(GLubyte* mask) { call<&api::GetPolygonStipple>(mask); }
// The empty result of a pointer type is null, so without a context the caller gets a null pointer
// and must test it before using it as a string.
const GLubyte* glGetString(GLenum name) { return call<&api::GetString>(name); }
void glGetTexEnvfv(GLenum target, GLenum pname, GLfloat* params) {
  call<&api::GetTexEnvfv>(target, pname, params);
}
void glGetTexEnviv(GLenum target, GLenum pname, GLint* params) {
  call<&api::GetTexEnviv>(target, pname, params);
}
void glGetTexGendv(GLenum coord, GLenum pname, GLdouble* params) {
  call<&api::GetTexGendv>(coord, pname, params);
}
void glGetTexGenfv(GLenum coord, GLenum pname, GLfloat* params) {
  call<&api::GetTexGenfv>(coord, pname, params);
}
void glGetTexGeniv(GLenum coord, GLenum pname, GLint* params) {
  call<&api::GetTexGeniv>(coord, pname, params);
}
// The slot gets no size for the destination. The caller must provide room for the whole level in
// the given format and type, under the current pack settings.
void glGetTexImage(GLenum target, GLint level, GLenum format, GLenum type, void* pixels) {
  call<&api::GetTexImage>(target, level, format, type, pixels);
}
void glGetTexLevelParameterfv(GLenum target, GLint level, GLenum pname, GLfloat* params) {
  call<&api::GetTexLevelParameterfv>(target, level, pname, params);
}
void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) {
  call<&api::GetTexLevelParameteriv>(target, level, pname, params);
}
void glGetTexParameterfv(GLenum target, GLenum pname, GLfloat* params) {
  call<&api::GetTexParameterfv>(target, pname, params);
}
void glGetTexParameteriv(GLenum target, GLenum pname, GLint* params) {
  call<&api::GetTexParameteriv>(target, pname, params);
}
void glHint(GLenum target, GLenum mode) { call<&api::Hint>(target, mode); }
// One of the few silent commands: without a context it does nothing and gives no message, even
// under VELK_DEBUG.
void glIndexMask(GLuint mask) { call<&api::IndexMask, SILENT>(mask); }
void glIndexPointer(GLenum type, GLsizei stride, const void* pointer) {
  call<&api::IndexPointer>(type, stride, pointer);
}
void glInitNames() { call<&api::InitNames>(); }
void glInterleavedArrays(GLenum format, GLsizei stride, const void* pointer) {
  call<&api::InterleavedArrays>(format, stride, pointer);
}
void glInterleavedTextureCoordSetsEXT(GLint factor) {
  call<&api::InterleavedTextureCoordSets>(factor);
}
// GL_FALSE can mean either that the capability is off or that no context is current; the same
// doubt applies to glIsList and glIsTexture.
GLboolean glIsEnabled(GLenum cap) { return call<&api::IsEnabled>(cap); }
GLboolean glIsList(GLuint list) { return call<&api::IsList>(list); }
GLboolean glIsTexture(GLuint texture) { return call<&api::IsTexture>(texture); }
void glLineStipple(GLint factor, GLushort pattern) { call<&api::LineStipple>(factor, pattern); }
void glLineWidth(GLfloat width) { call<&api::LineWidth>(width); }
void glListBase(GLuint base) { call<&api::ListBase>(base); }
void glLoadIdentity() { call<&api::LoadIdentity>(); }
// Passes the address of the caller's 16 floats, column by column as GL lays them out. Nothing is
// copied at this level.
void glLoadMatrixf(const GLfloat* m) { call<&api::LoadMatrixf>(m); }
void glLoadName(GLuint name) { call<&api::LoadName>(name); }
void glLogicOp(GLenum opcode) { call<&api::LogicOp>(opcode); }
// Shares the float slot, so the bounds are rounded to the nearest float: 0.1 arrives as about
// 0.100000001. The count un is an integer and passes unchanged.
void glMapGrid1d(GLint un, GLdouble u1, GLdouble u2) {
  call<&api::MapGrid1f>(un, GLfloat(u1), GLfloat(u2));
}
void glMapGrid1f(GLint un, GLfloat u1, GLfloat u2) { call<&api::MapGrid1f>(un, u1, u2); }
// Each count stands before its own pair of bounds, un with u1 and u2, then vn with v1 and v2. Only
// the bounds are narrowed.
void glMapGrid2d(GLint un, GLdouble u1, GLdouble u2, GLint vn, GLdouble v1, GLdouble v2) {
  call<&api::MapGrid2f>(un, GLfloat(u1), GLfloat(u2), vn, GLfloat(v1), GLfloat(v2));
}
void glMapGrid2f(GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2) {
  call<&api::MapGrid2f>(un, u1, u2, vn, v1, v2);
}
void glMatrixMode(GLenum mode) { call<&api::MatrixMode>(mode); }
void glMultMatrixf(const GLfloat* m) { call<&api::MultMatrixf>(m); }
// The target comes first and picks the coordinate set; the remaining arguments are those of
// glTexCoordPointer.
void glMultiTexCoordPointerSGIS(GLenum target, GLint size, GLenum type, GLsizei stride,
                                const void* pointer) {
  call<&api::MultiTexCoordPointer>(target, size, type, stride, pointer);
}
void glNewList(GLuint list, GLenum mode) { call<&api::NewList>(list, mode); }
void glNormalPointer(GLenum type, GLsizei stride, const void* pointer) {
  call<&api::NormalPointer>(type, stride, pointer);
}
void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble z_near,
             GLdouble z_far) {
  call<&api::Ortho>(left, right, bottom, top, z_near, z_far);
}
void glPassThrough(GLfloat token) { call<&api::PassThrough>(token); }
// The size counts values, not bytes, and must not exceed what the caller's array holds.
void glPixelMapfv(GLenum map, GLsizei size, const GLfloat* values) {
  call<&api::PixelMapfv>(map, size, values);
}
// The integer form is the base here: glPixelStoref converts its value with to_int and calls this.
// The settings matter to later image commands, which unpack client memory by them.
void glPixelStorei(GLenum pname, GLint param) { call<&api::PixelStorei>(pname, param); }
// Here the float form is the base and glPixelTransferi converts to it, the reverse of the pixel
// store pair. Scales and biases need fractions that an integer would lose.
void glPixelTransferf(GLenum pname, GLfloat param) { call<&api::PixelTransferf>(pname, param); }
void glPixelZoom(GLfloat xfactor, GLfloat yfactor) { call<&api::PixelZoom>(xfactor, yfactor); }
void glPointSize(GLfloat size) { call<&api::PointSize>(size); }
void glPolygonMode(GLenum face, GLenum mode) { call<&api::PolygonMode>(face, mode); }
// The units count steps of depth resolution. glPolygonOffsetEXT also ends here, after scaling its
// bias to that measure.
void glPolygonOffset(GLfloat factor, GLfloat units) { call<&api::PolygonOffset>(factor, units); }
void glPopAttrib() { call<&api::PopAttrib>(); }
void glPopClientAttrib() { call<&api::PopClientAttrib>(); }
void glPopMatrix() { call<&api::PopMatrix>(); }
void glPopName() { call<&api::PopName>(); }
// The two arrays run in parallel: priorities[i] belongs to textures[i], and both must hold n
// elements.
void glPrioritizeTextures(GLsizei n, const GLuint* textures, const GLfloat* priorities) {
  call<&api::PrioritizeTextures>(n, textures, priorities);
}
void glPushAttrib(GLbitfield mask) { call<&api::PushAttrib>(mask); }
void glPushClientAttrib(GLbitfield mask) { call<&api::PushClientAttrib>(mask); }
void glPushMatrix() { call<&api::PushMatrix>(); }
void glPushName(GLuint name) { call<&api::PushName>(name); }
void glReadBuffer(GLenum mode) { call<&api::ReadBuffer>(mode); }
// Writes into the caller's memory, and no size goes with the pointer. The room needed follows from
// width, height, format, type and the pack settings.
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  void* pixels) {
  call<&api::ReadPixels>(x, y, width, height, format, type, pixels);
}
// The result describes the mode being left, such as the number of selection hits. Without a
// context it is 0, the same as for a mode that recorded nothing.
GLint glRenderMode(GLenum mode) { return call<&api::RenderMode>(mode); }
void glResizeBuffersVELK() { call<&api::ResizeBuffersVELK>(); }
// Double and float rotations meet in one slot, so the angle and the axis are narrowed here, and
// matrices built from either form have float precision.
void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
  call<&api::Rotatef>(GLfloat(angle), GLfloat(x), GLfloat(y), GLfloat(z));
}
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  call<&api::Rotatef>(angle, x, y, z);
}
void glScaled(GLdouble x, GLdouble y, GLdouble z) {
  call<&api::Scalef>(GLfloat(x), GLfloat(y), GLfloat(z));
}
void glScalef(GLfloat x, GLfloat y, GLfloat z) { call<&api::Scalef>(x, y, z); }
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
  call<&api::Scissor>(x, y, width, height);
}
// As with the feedback buffer, GL keeps the address and writes hits to it later, so the memory
// must last until the selection mode is left.
void glSelectBuffer(GLsizei size, GLuint* buffer) { call<&api::SelectBuffer>(size, buffer); }
// The EXT and SGIS names for the coordinate set share one slot and are interchangeable here.
void glSelectTextureCoordSetEXT(GLenum target) { call<&api::SelectTextureCoordSet>(target); }
void glSelectTextureCoordSetSGIS(GLenum target) { call<&api::SelectTextureCoordSet>(target); }
// Not interchangeable with the SGIS name below: each has a slot of its own, unlike the coordinate
// set commands above. Merging the two would change which function one of them reaches.
void glSelectTextureEXT(GLenum target) { call<&api::SelectTexture>(target); }
void glSelectTextureSGIS(GLenum target) { call<&api::SelectTextureSGIS>(target); }
void glSelectTextureTransformEXT(GLenum target) { call<&api::SelectTextureTransform>(target); }
void glShadeModel(GLenum mode) { call<&api::ShadeModel>(mode); }
void glStencilFunc(GLenum func, GLint ref, GLuint mask) {
  call<&api::StencilFunc>(func, ref, mask);
}
void glStencilMask(GLuint mask) { call<&api::StencilMask>(mask); }
void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) {
  call<&api::StencilOp>(fail, zfail, zpass);
}
void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  call<&api::TexCoordPointer>(size, type, stride, pointer);
}
// Floats hold integers exactly only up to 16777216, so an offset of 16777217 arrives as 16777216.
// Large world coordinates are better reduced before the call.
void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
  call<&api::Translatef>(GLfloat(x), GLfloat(y), GLfloat(z));
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { call<&api::Translatef>(x, y, z); }
// Silent without a context: the pointer is dropped with no message and is not remembered for a
// context made current later.
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  call<&api::VertexPointer, SILENT>(size, type, stride, pointer);
}
// Also silent. A viewport set before a context is current has no effect on that context.
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  call<&api::Viewport, SILENT>(x, y, width, height);
}

// ---- Commands that are another command in other units ----

void glPixelStoref(GLenum pname, GLfloat param) { glPixelStorei(pname, to_int(param)); }
// The conversion is exact for magnitudes up to 16777216; larger integers may be rounded to a
// neighbouring float.
void glPixelTransferi(GLenum pname, GLint param) { glPixelTransferf(pname, GLfloat(param)); }
void glPolygonOffsetEXT(GLfloat factor, GLfloat bias) {
  // The extension gives its bias as a fraction of the depth range, while the core command counts
  // depth steps. If DEPTH_SCALE were 65535, a bias of 0.001 would become about 65.5 units. The
  // factor means the same in both.
  glPolygonOffset(factor, bias * DEPTH_SCALE);
}

// There is no float slot for this query. It asks for the integer and converts that, so a missing
// context is reported once, by the integer version.
void glGetColorTableParameterfvEXT(GLenum target, GLenum pname, GLfloat* params) {
  constexpr GLint NO_ANSWER = -1;
  // The starting value must be the marker: the integer query leaves it alone when it has nothing
  // to say, and an uninitialised variable would then be copied to the caller.
  GLint value = NO_ANSWER;
  glGetColorTableParameterivEXT(target, pname, &value);
  // If the marker is still there, params stays as the caller left it, just as in the integer
  // version. This relies on -1 not being a real answer; a width of 256 passes the test and becomes
  // 256.0.
  if (value != NO_ANSWER) *params = GLfloat(value);
}

// ---- Extension names of core commands ----

GLboolean glAreTexturesResidentEXT(GLsizei n, const GLuint* textures, GLboolean* residences) {
  return glAreTexturesResident(n, textures, residences);
}
// These names call the core function rather than its slot, so they take over its casts and its
// manner of reporting. The exception is glVertexPointerEXT.
void glArrayElementEXT(GLint i) { glArrayElement(i); }
void glBindTextureEXT(GLenum target, GLuint texture) { glBindTexture(target, texture); }
// The unnamed argument is the extension's element count. The core command has no place for it, so
// it is dropped and has no effect; the other array pointers with an EXT suffix do the same.
void glColorPointerEXT(GLint size, GLenum type, GLsizei stride, GLsizei, const void* pointer) {
  glColorPointer(size, type, stride, pointer);
}
void glCopyTexSubImage3DEXT(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset,
                            GLint x, GLint y, GLsizei width, GLsizei height) {
  glCopyTexSubImage3D(target, level, xoffset, yoffset, zoffset, x, y, width, height);
}
void glDeleteTexturesEXT(GLsizei n, const GLuint* textures) { glDeleteTextures(n, textures); }
void glDrawArraysEXT(GLenum mode, GLint first, GLsizei count) { glDrawArrays(mode, first, count); }
// The count is dropped here too, and the typed pointer converts to the untyped one of the core
// command by itself.
void glEdgeFlagPointerEXT(GLsizei stride, GLsizei, const GLboolean* pointer) {
  glEdgeFlagPointer(stride, pointer);
}
void glGenTexturesEXT(GLsizei n, GLuint* textures) { glGenTextures(n, textures); }
void glGetPointervEXT(GLenum pname, void** params) { glGetPointerv(pname, params); }
void glIndexPointerEXT(GLenum type, GLsizei stride, GLsizei, const void* pointer) {
  glIndexPointer(type, stride, pointer);
}
GLboolean glIsTextureEXT(GLuint texture) { return glIsTexture(texture); }
void glNormalPointerEXT(GLenum type, GLsizei stride, GLsizei, const void* pointer) {
  glNormalPointer(type, stride, pointer);
}
// GLclampf is a plain float type, so the array passes without conversion. The name alone does not
// clamp anything.
void glPrioritizeTexturesEXT(GLsizei n, const GLuint* textures, const GLclampf* priorities) {
  glPrioritizeTextures(n, textures, priorities);
}
void glTexCoordPointerEXT(GLint size, GLenum type, GLsizei stride, GLsizei, const void* pointer) {
  glTexCoordPointer(size, type, stride, pointer);
}
// Lands in the core function that unpacks the pixels before its slot is called, so this name needs
// no unpacking of its own.
void glTexImage3DEXT(GLenum target, GLint level, GLenum internal_format, GLsizei width,
                     GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type,
                     const void* pixels) {
  // The core signature takes the internal format as an integer because it also accepts the
  // component counts 1 to 4. The cast keeps the value: GL_RGBA is 6408 in both types.
  glTexImage3D(target, level, GLint(internal_format), width, height, depth, border, format, type,
               pixels);
}
// Offsets, sizes and pixels go to the core function unchanged, which does the unpacking as for
// glTexImage3DEXT.
void glTexSubImage3DEXT(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset,
                        GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type,
                        const void* pixels) {
  glTexSubImage3D(target, level, xoffset, yoffset, zoffset, width, height, depth, format, type,
                  pixels);
}
void glVertexPointerEXT(GLint size, GLenum type, GLsizei stride, GLsizei, const void* pointer) {
  call<&api::VertexPointer>(size, type, stride, pointer);  // not silent, as glVertexPointer is
}
