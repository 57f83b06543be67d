// The rendering context: one complete GL state machine. Every command is given it first.
#pragma once

#include <GL/gl.h>

#include <array>

#include "velk/commands.h"
#include "velk/driver.h"
#include "velk/errors.h"
#include "velk/evaluators.h"
#include "velk/export.h"
#include "velk/framebuffer.h"
#include "velk/hash.h"
#include "velk/image.h"
#include "velk/lighting.h"
#include "velk/limits.h"
#include "velk/memory.h"
#include "velk/pixel_buffer.h"
#include "velk/state.h"
#include "velk/texture.h"
#include "velk/vertex_buffer.h"

// NewState: what has changed since the last gl_update_state.
inline constexpr GLuint NEW_LIGHTING = 0x01, NEW_RASTEROPS = 0x02, NEW_TEXTURING = 0x04;
inline constexpr GLuint NEW_POLYGON = 0x08, NEW_ALL = 0xFF;

// RasterMask: what stands between a fragment and the colour buffer.
inline constexpr GLuint RASTER_ALPHA_TEST = 0x001;
inline constexpr GLuint RASTER_BLEND = 0x002;
inline constexpr GLuint RASTER_DEPTH_TEST = 0x004;
inline constexpr GLuint RASTER_FOG = 0x008;  // per fragment
inline constexpr GLuint RASTER_LOGIC_OP = 0x010;
inline constexpr GLuint RASTER_SCISSOR = 0x020;
inline constexpr GLuint RASTER_STENCIL = 0x040;
inline constexpr GLuint RASTER_MASKING = 0x080;
inline constexpr GLuint RASTER_ALPHA_BUFFER = 0x100;
inline constexpr GLuint RASTER_WINDOW_CLIP = 0x200;  // the viewport reaches outside the window
inline constexpr GLuint RASTER_MULTI_DRAW = 0x400;   // to the front and the back buffer
inline constexpr GLuint RASTER_NO_DRAW = 0x800;      // depth and stencil are still written

// ClipMask: the attributes that a vertex made by clipping needs.
inline constexpr GLuint INTERP_FRONT_COLOR = 0x01, INTERP_BACK_COLOR = 0x02;
inline constexpr GLuint INTERP_FRONT_INDEX = 0x04, INTERP_BACK_INDEX = 0x08;
inline constexpr GLuint INTERP_TEXCOORD = 0x10;

// The value of Primitive when no glBegin is open.
inline constexpr GLenum PRIM_OUTSIDE_BEGIN_END = 0x1A00;

enum gl_fog_mode { FOG_NONE, FOG_VERTEX, FOG_FRAGMENT };

// Column-major: row r of column c is element 4c + r.
using gl_matrix = std::array<GLfloat, 16>;

inline constexpr gl_matrix IDENTITY_MATRIX = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The form of a matrix, which selects its transform.
enum gl_matrix_type {
  MATRIX_GENERAL,
  MATRIX_IDENTITY,
  MATRIX_ORTHO,
  MATRIX_PERSPECTIVE,
  MATRIX_2D,
  MATRIX_2D_NO_ROT,
  MATRIX_3D
};

// Gives slot dst of the vertex buffer the attributes of the point in + t (out - in).
using gl_clip_interp_func = void (*)(gl_context* ctx, GLuint space, GLuint dst, GLfloat t,
                                     GLuint in, GLuint out);

union gl_list_node;

// One level of an attribute stack: the copies of the groups in the mask, one after the other.
struct gl_attrib_node {
  GLbitfield Mask;
  owned<GLubyte[]> Copies;
};

// What the contexts of a share group hold in common. The last of them frees it.
struct gl_shared_state {
  GLint RefCount;
  HashTable* DisplayList;
  HashTable* TexObjects;                        // the named objects
  gl_texture_object* TexObjectList;             // all objects, the defaults included
  gl_texture_object* Default[MAX_TEX_SETS][3];  // by unit and dimension
  bool AnyDirty;                                // some texture object has Dirty set
};

struct gl_context {
  gl_api_table API;   // in use: a copy of Save while a list is open, else of Exec
  gl_api_table Save;  // records commands into the open list
  gl_api_table Exec;  // carries them out

  gl_shared_state* Shared;
  const gl_visual* Visual;  // the driver's
  gl_framebuffer* Buffer;   // the driver's; null while the context is not current
  gl_driver_table Driver;
  void* DriverCtx;
  bool DirectContext;
  owned<vertex_buffer> VB;
  owned<pixel_buffer> PB;

  // ---- Matrices. While a New flag is set, the type and the inverse are stale. ----
  bool NewModelViewMatrix = false;
  gl_matrix_type ModelViewMatrixType = MATRIX_IDENTITY;
  gl_matrix ModelViewMatrix = IDENTITY_MATRIX;
  gl_matrix ModelViewInv = IDENTITY_MATRIX;
  GLuint ModelViewStackDepth = 0;
  gl_matrix ModelViewStack[MAX_MODELVIEW_STACK_DEPTH];

  bool NewProjectionMatrix = false;
  gl_matrix_type ProjectionMatrixType = MATRIX_IDENTITY;
  gl_matrix ProjectionMatrix = IDENTITY_MATRIX;
  GLuint ProjectionStackDepth = 0;
  gl_matrix ProjectionStack[MAX_PROJECTION_STACK_DEPTH];
  GLfloat NearFar[MAX_PROJECTION_STACK_DEPTH][2] = {{1, 0}};  // for the driver, by stack level

  bool NewTextureMatrix = false;
  gl_matrix_type TextureMatrixType[MAX_TEX_SETS] = {MATRIX_IDENTITY, MATRIX_IDENTITY};
  gl_matrix TextureMatrix[MAX_TEX_SETS] = {IDENTITY_MATRIX, IDENTITY_MATRIX};
  GLuint TextureStackDepth[MAX_TEX_SETS] = {};
  gl_matrix TextureStack[MAX_TEX_SETS][MAX_TEXTURE_STACK_DEPTH];

  // ---- Display lists ----
  GLint ListCallDepth = 0;
  bool ExecuteFlag = true;
  bool CompileFlag = false;
  gl_list_node* CompileListHead = nullptr;
  GLuint CompileListName = 0;
  gl_list_node* CompileBlock = nullptr;
  GLuint CompilePos = 0;

  // ---- Attribute groups ----
  gl_accum_attrib Accum;
  gl_color_attrib Color;
  gl_current_attrib Current;
  gl_depth_attrib Depth;
  gl_eval_attrib Eval;
  gl_fog_attrib Fog;
  gl_hint_attrib Hint;
  gl_light_attrib Light;
  gl_line_attrib Line;
  gl_list_attrib List;
  gl_pixel_attrib Pixel;
  gl_point_attrib Point;
  gl_polygon_attrib Polygon;
  std::array<GLuint, 32> PolygonStipple;  // row 0 at the bottom, bit 31 at the left
  gl_scissor_attrib Scissor;
  gl_stencil_attrib Stencil;
  gl_texture_attrib Texture;
  gl_transform_attrib Transform;
  gl_viewport_attrib Viewport;
  GLuint AttribStackDepth = 0;
  gl_attrib_node AttribStack[MAX_ATTRIB_STACK_DEPTH];

  // ---- Client state ----
  gl_array_attrib Array;
  gl_pixelstore_attrib Pack, Unpack;
  GLuint ClientAttribStackDepth = 0;
  gl_attrib_node ClientAttribStack[MAX_CLIENT_ATTRIB_STACK_DEPTH];

  // ---- State outside every group ----
  GLuint TexCoordSet = 0;                    // the set that glTexCoord and its array address
  owned<gl_texture_object> ProxyTexture[3];  // 1D, 2D, 3D, each with all its level records
  gl_feedback Feedback;
  gl_selection Select;
  GLenum RenderMode = GL_RENDER;
  GLenum ErrorValue = GL_NO_ERROR;
  bool NoRaster, NoDither;  // VELK_NO_RASTER, VELK_NO_DITHER

  // ---- The primitive being drawn ----
  GLenum Primitive = PRIM_OUTSIDE_BEGIN_END;
  GLuint StippleCounter = 0;
  bool LightTwoSide;
  GLfloat PolygonZoffset, LineZoffset, PointZoffset;  // in depth units

  // ---- Derived by gl_update_state, and valid only while NewState is 0 ----
  GLuint NewState = NEW_ALL;
  GLuint RasterMask;
  GLuint ClipMask;
  gl_clip_interp_func ClipInterpFunc;
  gl_fog_mode FogMode;
  bool NeedNormals;
  bool MutablePixels;    // the fragment pipeline may change a fragment's colour
  bool MonoPixels;       // a primitive without colour calls has one colour throughout
  bool DirectTriangles;  // no facing, culling or offset stands before the rasterizer

  gl_evaluators EvalMap;  // large and seldom used, so last
};

// The current context of the process, or null.
VELK_EXPORT gl_context* CC;

inline gl_context* gl_get_current_context() { return CC; }

inline bool inside_begin_end(const gl_context* ctx) {
  return ctx->Primitive != PRIM_OUTSIDE_BEGIN_END;
}

// The first test of most commands: between glBegin and glEnd, records the error and returns true.
[[nodiscard]] inline bool refused_inside_begin_end(gl_context* ctx, const char* where) {
  if (!inside_begin_end(ctx)) [[likely]] {
    return false;
  }
  gl_error(ctx, GL_INVALID_OPERATION, where);
  return true;
}

// Replaces an immediate function. An open list keeps its compile function in use.
template <class Function>
void gl_install_command(gl_context* ctx, Function gl_api_table::*slot,
                        std::type_identity_t<Function> function) {
  ctx->Exec.*slot = function;
  if (!ctx->CompileFlag) ctx->API.*slot = function;
}

// The driver's answer to one of the DRIVER_PARAM_ questions, where it gives any.
inline GLint gl_driver_parameter(gl_context* ctx, GLint pname, GLint otherwise) {
  return ctx->Driver.GetParameteri ? ctx->Driver.GetParameteri(ctx, pname) : otherwise;
}

inline auto& current_tex_coord(gl_context* ctx) {
  return ctx->Current.MultiTexCoord[ctx->TexCoordSet];
}

inline gl_texture_unit& current_texture_unit(gl_context* ctx) {
  return ctx->Texture.Unit[ctx->Texture.CurrentUnit];
}
