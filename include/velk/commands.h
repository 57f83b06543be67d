// Every command that the entry points dispatch, and the table with one slot for each.
#pragma once

#include <GL/gl.h>

// Keeps a single list of the GL commands and expands it into a table of typed function pointers,
// so that names, opcodes and signatures cannot drift apart. A user of VELK_COMMANDS passes in a
// macro that is applied to each row and picks the columns it needs; the table here takes the name
// and the types and drops the opcode. The alias gl_command turns a row's result and argument types
// into a pointer type with the context put in front. A context then holds several tables of this
// one type, and switches between executing and recording by changing which of them is in use.
struct gl_context;
// A declaration is enough here, since the table handles images by pointer alone. Commands that
// bring pixels in, such as Bitmap, DrawPixels, ColorTable and TexImage2D, take a gl_image* in
// place of the client's raw pointer, so their slots differ from the public GL signatures.
// ReadPixels, GetTexImage and GetColorTable, which write out to the client, keep the plain void*.
// Code that looks inside an image needs the full definition from elsewhere.
struct gl_image;

// X(name, what a display list records, result, arguments after the context...)
//
// The immediate function of a command is gl_<name>. The second column is the opcode of its list
// instruction, NEVER_COMPILED for a command that acts at once even while a list is open, or
// COMPILED_APART for one that has a compile function but no instruction of its own.
// clang-format off
#define VELK_COMMANDS(X) \
  X(Accum, OPCODE_ACCUM, void, GLenum, GLfloat) \
  X(AlphaFunc, OPCODE_ALPHA_FUNC, void, GLenum, GLfloat) \
  X(AreTexturesResident, NEVER_COMPILED, GLboolean, GLsizei, const GLuint*, GLboolean*) \
  X(ArrayElement, COMPILED_APART, void, GLint) \
  X(Begin, OPCODE_BEGIN, void, GLenum) \
  X(BindTexture, OPCODE_BIND_TEXTURE, void, GLenum, GLuint) \
  X(Bitmap, OPCODE_BITMAP, void, GLsizei, GLsizei, GLfloat, GLfloat, GLfloat, GLfloat, gl_image*) \
  X(BlendColor, OPCODE_BLEND_COLOR, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(BlendEquation, OPCODE_BLEND_EQUATION, void, GLenum) \
  X(BlendFunc, OPCODE_BLEND_FUNC, void, GLenum, GLenum) \
  X(CallList, OPCODE_CALL_LIST, void, GLuint) \
  X(CallLists, OPCODE_CALL_LISTS_ELEMENT, void, GLsizei, GLenum, const void*) \
  X(Clear, OPCODE_CLEAR, void, GLbitfield) \
  X(ClearAccum, OPCODE_CLEAR_ACCUM, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(ClearColor, OPCODE_CLEAR_COLOR, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(ClearDepth, OPCODE_CLEAR_DEPTH, void, GLdouble) \
  X(ClearIndex, OPCODE_CLEAR_INDEX, void, GLfloat) \
  X(ClearStencil, OPCODE_CLEAR_STENCIL, void, GLint) \
  X(ClipPlane, OPCODE_CLIP_PLANE, void, GLenum, const GLfloat*) \
  X(Color3f, OPCODE_COLOR_3F, void, GLfloat, GLfloat, GLfloat) \
  X(Color3fv, OPCODE_COLOR_3F, void, const GLfloat*) \
  X(Color4f, OPCODE_COLOR_4F, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(Color4fv, OPCODE_COLOR_4F, void, const GLfloat*) \
  X(Color4ub, OPCODE_COLOR_4UB, void, GLubyte, GLubyte, GLubyte, GLubyte) \
  X(Color4ubv, OPCODE_COLOR_4UB, void, const GLubyte*) \
  X(ColorMask, OPCODE_COLOR_MASK, void, GLboolean, GLboolean, GLboolean, GLboolean) \
  X(ColorMaterial, OPCODE_COLOR_MATERIAL, void, GLenum, GLenum) \
  X(ColorPointer, NEVER_COMPILED, void, GLint, GLenum, GLsizei, const void*) \
  X(ColorTable, OPCODE_COLOR_TABLE, void, GLenum, GLenum, gl_image*) \
  X(ColorSubTable, OPCODE_COLOR_SUB_TABLE, void, GLenum, GLsizei, gl_image*) \
  X(CopyPixels, OPCODE_COPY_PIXELS, void, GLint, GLint, GLsizei, GLsizei, GLenum) \
  X(CopyTexImage1D, OPCODE_COPY_TEX_IMAGE1D, void, GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLint) \
  X(CopyTexImage2D, OPCODE_COPY_TEX_IMAGE2D, void, GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLsizei, GLint) \
  X(CopyTexSubImage1D, OPCODE_COPY_TEX_SUB_IMAGE1D, void, GLenum, GLint, GLint, GLint, GLint, GLsizei) \
  X(CopyTexSubImage2D, OPCODE_COPY_TEX_SUB_IMAGE2D, void, GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) \
  X(CopyTexSubImage3DEXT, OPCODE_COPY_TEX_SUB_IMAGE3D, void, GLenum, GLint, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) \
  X(CullFace, OPCODE_CULL_FACE, void, GLenum) \
  X(DeleteLists, NEVER_COMPILED, void, GLuint, GLsizei) \
  X(DeleteTextures, NEVER_COMPILED, void, GLsizei, const GLuint*) \
  X(DepthFunc, OPCODE_DEPTH_FUNC, void, GLenum) \
  X(DepthMask, OPCODE_DEPTH_MASK, void, GLboolean) \
  X(DepthRange, OPCODE_DEPTH_RANGE, void, GLdouble, GLdouble) \
  X(Disable, OPCODE_DISABLE, void, GLenum) \
  X(DisableClientState, NEVER_COMPILED, void, GLenum) \
  X(DrawArrays, COMPILED_APART, void, GLenum, GLint, GLsizei) \
  X(DrawBuffer, OPCODE_DRAW_BUFFER, void, GLenum) \
  X(DrawElements, COMPILED_APART, void, GLenum, GLsizei, GLenum, const void*) \
  X(DrawPixels, OPCODE_DRAW_PIXELS, void, gl_image*) \
  X(DrawRangeElements, COMPILED_APART, void, GLenum, GLuint, GLuint, GLsizei, GLenum, const void*) \
  X(EdgeFlag, OPCODE_EDGE_FLAG, void, GLboolean) \
  X(EdgeFlagPointer, NEVER_COMPILED, void, GLsizei, const void*) \
  X(Enable, OPCODE_ENABLE, void, GLenum) \
  X(EnableClientState, NEVER_COMPILED, void, GLenum) \
  X(End, OPCODE_END, void) \
  X(EndList, NEVER_COMPILED, void) \
  X(EvalCoord1f, OPCODE_EVALCOORD1, void, GLfloat) \
  X(EvalCoord2f, OPCODE_EVALCOORD2, void, GLfloat, GLfloat) \
  X(EvalMesh1, OPCODE_EVALMESH1, void, GLenum, GLint, GLint) \
  X(EvalMesh2, OPCODE_EVALMESH2, void, GLenum, GLint, GLint, GLint, GLint) \
  X(EvalPoint1, OPCODE_EVALPOINT1, void, GLint) \
  X(EvalPoint2, OPCODE_EVALPOINT2, void, GLint, GLint) \
  X(FeedbackBuffer, NEVER_COMPILED, void, GLsizei, GLenum, GLfloat*) \
  X(Finish, NEVER_COMPILED, void) \
  X(Flush, NEVER_COMPILED, void) \
  X(Fogfv, OPCODE_FOG, void, GLenum, const GLfloat*) \
  X(FrontFace, OPCODE_FRONT_FACE, void, GLenum) \
  X(Frustum, OPCODE_FRUSTUM, void, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) \
  X(GenLists, NEVER_COMPILED, GLuint, GLsizei) \
  X(GenTextures, NEVER_COMPILED, void, GLsizei, GLuint*) \
  X(GetBooleanv, NEVER_COMPILED, void, GLenum, GLboolean*) \
  X(GetClipPlane, NEVER_COMPILED, void, GLenum, GLdouble*) \
  X(GetColorTable, NEVER_COMPILED, void, GLenum, GLenum, GLenum, void*) \
  X(GetColorTableParameteriv, NEVER_COMPILED, void, GLenum, GLenum, GLint*) \
  X(GetDoublev, NEVER_COMPILED, void, GLenum, GLdouble*) \
  X(GetError, NEVER_COMPILED, GLenum) \
  X(GetFloatv, NEVER_COMPILED, void, GLenum, GLfloat*) \
  X(GetIntegerv, NEVER_COMPILED, void, GLenum, GLint*) \
  X(GetString, NEVER_COMPILED, const GLubyte*, GLenum) \
  X(GetLightfv, NEVER_COMPILED, void, GLenum, GLenum, GLfloat*) \
  X(GetLightiv, NEVER_COMPILED, void, GLenum, GLenum, GLint*) \
  X(GetMapdv, NEVER_COMPILED, void, GLenum, GLenum, GLdouble*) \
  X(GetMapfv, NEVER_COMPILED, void, GLenum, GLenum, GLfloat*) \
  X(GetMapiv, NEVER_COMPILED, void, GLenum, GLenum, GLint*) \
  X(GetMaterialfv, NEVER_COMPILED, void, GLenum, GLenum, GLfloat*) \
  X(GetMaterialiv, NEVER_COMPILED, void, GLenum, GLenum, GLint*) \
  X(GetPixelMapfv, NEVER_COMPILED, void, GLenum, GLfloat*) \
  X(GetPixelMapuiv, NEVER_COMPILED, void, GLenum, GLuint*) \
  X(GetPixelMapusv, NEVER_COMPILED, void, GLenum, GLushort*) \
  X(GetPointerv, NEVER_COMPILED, void, GLenum, void**) \
  X(GetPolygonStipple, NEVER_COMPILED, void, GLubyte*) \
  X(PrioritizeTextures, OPCODE_PRIORITIZE_TEXTURE, void, GLsizei, const GLuint*, const GLfloat*) \
  X(GetTexEnvfv, NEVER_COMPILED, void, GLenum, GLenum, GLfloat*) \
  X(GetTexEnviv, NEVER_COMPILED, void, GLenum, GLenum, GLint*) \
  X(GetTexGendv, NEVER_COMPILED, void, GLenum, GLenum, GLdouble*) \
  X(GetTexGenfv, NEVER_COMPILED, void, GLenum, GLenum, GLfloat*) \
  X(GetTexGeniv, NEVER_COMPILED, void, GLenum, GLenum, GLint*) \
  X(GetTexImage, NEVER_COMPILED, void, GLenum, GLint, GLenum, GLenum, void*) \
  X(GetTexLevelParameterfv, NEVER_COMPILED, void, GLenum, GLint, GLenum, GLfloat*) \
  X(GetTexLevelParameteriv, NEVER_COMPILED, void, GLenum, GLint, GLenum, GLint*) \
  X(GetTexParameterfv, NEVER_COMPILED, void, GLenum, GLenum, GLfloat*) \
  X(GetTexParameteriv, NEVER_COMPILED, void, GLenum, GLenum, GLint*) \
  X(Hint, OPCODE_HINT, void, GLenum, GLenum) \
  X(IndexMask, OPCODE_INDEX_MASK, void, GLuint) \
  X(Indexf, OPCODE_INDEX, void, GLfloat) \
  X(Indexi, OPCODE_INDEX, void, GLint) \
  X(IndexPointer, NEVER_COMPILED, void, GLenum, GLsizei, const void*) \
  X(InitNames, OPCODE_INIT_NAMES, void) \
  X(InterleavedArrays, COMPILED_APART, void, GLenum, GLsizei, const void*) \
  X(IsEnabled, NEVER_COMPILED, GLboolean, GLenum) \
  X(IsList, NEVER_COMPILED, GLboolean, GLuint) \
  X(IsTexture, NEVER_COMPILED, GLboolean, GLuint) \
  X(LightModelfv, OPCODE_LIGHT_MODEL, void, GLenum, const GLfloat*) \
  X(Lightfv, OPCODE_LIGHT, void, GLenum, GLenum, const GLfloat*) \
  X(LineStipple, OPCODE_LINE_STIPPLE, void, GLint, GLushort) \
  X(LineWidth, OPCODE_LINE_WIDTH, void, GLfloat) \
  X(ListBase, OPCODE_LIST_BASE, void, GLuint) \
  X(LoadIdentity, OPCODE_LOAD_IDENTITY, void) \
  X(LoadMatrixf, OPCODE_LOAD_MATRIX, void, const GLfloat*) \
  X(LoadName, OPCODE_LOAD_NAME, void, GLuint) \
  X(LogicOp, OPCODE_LOGIC_OP, void, GLenum) \
  X(Map1f, OPCODE_MAP1, void, GLenum, GLfloat, GLfloat, GLint, GLint, const GLfloat*) \
  X(Map2f, OPCODE_MAP2, void, GLenum, GLfloat, GLfloat, GLint, GLint, GLfloat, GLfloat, GLint, GLint, const GLfloat*) \
  X(MapGrid1f, OPCODE_MAPGRID1, void, GLint, GLfloat, GLfloat) \
  X(MapGrid2f, OPCODE_MAPGRID2, void, GLint, GLfloat, GLfloat, GLint, GLfloat, GLfloat) \
  X(Materialfv, OPCODE_MATERIAL, void, GLenum, GLenum, const GLfloat*) \
  X(MatrixMode, OPCODE_MATRIX_MODE, void, GLenum) \
  X(MultMatrixf, OPCODE_MULT_MATRIX, void, const GLfloat*) \
  X(NewList, COMPILED_APART, void, GLuint, GLenum) \
  X(Normal3f, OPCODE_NORMAL, void, GLfloat, GLfloat, GLfloat) \
  X(Normal3fv, OPCODE_NORMAL, void, const GLfloat*) \
  X(NormalPointer, NEVER_COMPILED, void, GLenum, GLsizei, const void*) \
  X(Ortho, OPCODE_ORTHO, void, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) \
  X(PassThrough, OPCODE_PASSTHROUGH, void, GLfloat) \
  X(PixelMapfv, OPCODE_PIXEL_MAP, void, GLenum, GLsizei, const GLfloat*) \
  X(PixelStorei, NEVER_COMPILED, void, GLenum, GLint) \
  X(PixelTransferf, OPCODE_PIXEL_TRANSFER, void, GLenum, GLfloat) \
  X(PixelZoom, OPCODE_PIXEL_ZOOM, void, GLfloat, GLfloat) \
  X(PointParameterfvEXT, OPCODE_POINT_PARAMETERS, void, GLenum, const GLfloat*) \
  X(PointSize, OPCODE_POINT_SIZE, void, GLfloat) \
  X(PolygonMode, OPCODE_POLYGON_MODE, void, GLenum, GLenum) \
  X(PolygonOffset, OPCODE_POLYGON_OFFSET, void, GLfloat, GLfloat) \
  X(PolygonStipple, OPCODE_POLYGON_STIPPLE, void, const GLuint*) \
  X(PopAttrib, OPCODE_POP_ATTRIB, void) \
  X(PopClientAttrib, NEVER_COMPILED, void) \
  X(PopMatrix, OPCODE_POP_MATRIX, void) \
  X(PopName, OPCODE_POP_NAME, void) \
  X(PushAttrib, OPCODE_PUSH_ATTRIB, void, GLbitfield) \
  X(PushClientAttrib, NEVER_COMPILED, void, GLbitfield) \
  X(PushMatrix, OPCODE_PUSH_MATRIX, void) \
  X(PushName, OPCODE_PUSH_NAME, void, GLuint) \
  X(RasterPos4f, OPCODE_RASTER_POS, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(ReadBuffer, OPCODE_READ_BUFFER, void, GLenum) \
  X(ReadPixels, NEVER_COMPILED, void, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) \
  X(Rectf, OPCODE_RECTF, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(RenderMode, NEVER_COMPILED, GLint, GLenum) \
  X(Rotatef, OPCODE_MULT_MATRIX, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(Scalef, OPCODE_SCALE, void, GLfloat, GLfloat, GLfloat) \
  X(Scissor, OPCODE_SCISSOR, void, GLint, GLint, GLsizei, GLsizei) \
  X(SelectBuffer, NEVER_COMPILED, void, GLsizei, GLuint*) \
  X(ShadeModel, OPCODE_SHADE_MODEL, void, GLenum) \
  X(StencilFunc, OPCODE_STENCIL_FUNC, void, GLenum, GLint, GLuint) \
  X(StencilMask, OPCODE_STENCIL_MASK, void, GLuint) \
  X(StencilOp, OPCODE_STENCIL_OP, void, GLenum, GLenum, GLenum) \
  X(TexCoord2f, OPCODE_TEXCOORD2, void, GLfloat, GLfloat) \
  X(TexCoord4f, OPCODE_TEXCOORD4, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(TexCoordPointer, NEVER_COMPILED, void, GLint, GLenum, GLsizei, const void*) \
  X(TexEnvfv, OPCODE_TEXENV, void, GLenum, GLenum, const GLfloat*) \
  X(TexGenfv, OPCODE_TEXGEN, void, GLenum, GLenum, const GLfloat*) \
  X(TexImage1D, OPCODE_TEX_IMAGE1D, void, GLenum, GLint, GLint, GLsizei, GLint, GLenum, GLenum, gl_image*) \
  X(TexImage2D, OPCODE_TEX_IMAGE2D, void, GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, gl_image*) \
  X(TexSubImage1D, OPCODE_TEX_SUB_IMAGE1D, void, GLenum, GLint, GLint, GLsizei, GLenum, GLenum, gl_image*) \
  X(TexSubImage2D, OPCODE_TEX_SUB_IMAGE2D, void, GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, gl_image*) \
  X(TexImage3DEXT, OPCODE_TEX_IMAGE3D, void, GLenum, GLint, GLint, GLsizei, GLsizei, GLsizei, GLint, GLenum, GLenum, gl_image*) \
  X(TexSubImage3DEXT, OPCODE_TEX_SUB_IMAGE3D, void, GLenum, GLint, GLint, GLint, GLint, GLsizei, GLsizei, GLsizei, GLenum, GLenum, gl_image*) \
  X(TexParameterfv, OPCODE_TEXPARAMETER, void, GLenum, GLenum, const GLfloat*) \
  X(Translatef, OPCODE_TRANSLATE, void, GLfloat, GLfloat, GLfloat) \
  X(Vertex2f, OPCODE_VERTEX2, void, GLfloat, GLfloat) \
  X(Vertex3f, OPCODE_VERTEX3, void, GLfloat, GLfloat, GLfloat) \
  X(Vertex4f, OPCODE_VERTEX4, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(Vertex3fv, OPCODE_VERTEX3, void, const GLfloat*) \
  X(VertexPointer, NEVER_COMPILED, void, GLint, GLenum, GLsizei, const void*) \
  X(Viewport, OPCODE_VIEWPORT, void, GLint, GLint, GLsizei, GLsizei) \
  X(WindowPos4fVELK, OPCODE_WINDOW_POS, void, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(ResizeBuffersVELK, NEVER_COMPILED, void) \
  X(MultiTexCoord4f, OPCODE_MULTITEXCOORD, void, GLenum, GLfloat, GLfloat, GLfloat, GLfloat) \
  X(MultiTexCoordPointer, NEVER_COMPILED, void, GLenum, GLint, GLenum, GLsizei, const void*) \
  X(InterleavedTextureCoordSets, NEVER_COMPILED, void, GLint) \
  X(SelectTextureSGIS, OPCODE_SELECT_TEXTURE_SGIS, void, GLenum) \
  X(SelectTexture, OPCODE_SELECT_TEXTURE, void, GLenum) \
  X(SelectTextureCoordSet, OPCODE_SELECT_TEXTURE_COORD_SET, void, GLenum) \
  X(SelectTextureTransform, OPCODE_SELECT_TEXTURE_TRANSFORM, void, GLenum)
// clang-format on

template <class Result, class... Arguments>
using gl_command = Result (*)(gl_context*, Arguments...);

// The context has three of these: API, Save and Exec. Because they share one type, a whole set of
// commands can be swapped by plain assignment, and a single command can be named by a pointer to
// member, as gl_install_command does: it writes the slot in Exec, and in API as well unless
// CompileFlag is set. The slots have no initializers, so a table that is only default-initialized
// holds indeterminate pointers, and each slot must be given a value before it is called. A
// NEVER_COMPILED command has a slot like the others, so a recording table needs an entry for it
// too.
struct gl_api_table {
// The row's third column and what follows it arrive as __VA_ARGS__, and the first of these becomes
// Result. Thus X(Accum, OPCODE_ACCUM, void, GLenum, GLfloat) gives gl_command<void, GLenum,
// GLfloat> Accum, which is void (*)(gl_context*, GLenum, GLfloat). A row without arguments still
// works: End passes just void and gives void (*)(gl_context*). The alias also lets the name stand
// after the type, where a bare function pointer would need it inside the parentheses. The opcode
// is a parameter only so that it can be left out; as it never reaches the output, the OPCODE_
// names need not be declared here.
#define VELK_SLOT(name, opcode, ...) gl_command<__VA_ARGS__> name;
  // Declares one member per row, in the order of the list. The rows carry no separator, so
  // VELK_SLOT supplies the semicolon itself and none follows here. Adding, removing or moving a
  // row shifts the offsets of the slots after it, so everything compiled against the table must be
  // rebuilt together. Two rows may share an opcode, as Color3f and Color3fv do, but not a name,
  // which would declare the same member twice. The list is one logical line joined by backslashes:
  // a // comment placed between two rows would swallow all the rows below it.
  VELK_COMMANDS(VELK_SLOT)
#undef VELK_SLOT
};
