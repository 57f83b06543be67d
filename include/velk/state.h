// The small attribute groups and the other state records of a context, with their initial values.
// Lighting, textures, pixels and evaluators have headers of their own.
#pragma once

#include <GL/gl.h>

#include "velk/limits.h"

struct gl_context;

// Blends rgba with dest, in place, where the mask is set.
using gl_blend_func = void (*)(gl_context* ctx, GLuint n, const GLubyte mask[], GLubyte rgba[][4],
                               const GLubyte dest[][4]);

struct gl_accum_attrib {
  GLfloat ClearColor[4] = {0, 0, 0, 0};
};

struct gl_color_attrib {
  GLuint ClearIndex = 0;
  GLfloat ClearColor[4] = {0, 0, 0, 0};
  GLuint IndexMask = ~0u;
  GLubyte ColorMask[4] = {0xFF, 0xFF, 0xFF, 0xFF};  // each 0 or 0xFF
  GLenum DrawBuffer = GL_FRONT;                     // as the application named it
  bool AlphaEnabled = false;
  GLenum AlphaFunc = GL_ALWAYS;
  GLubyte AlphaRef = 0;
  bool BlendEnabled = false;
  GLenum BlendSrc = GL_ONE, BlendDst = GL_ZERO;
  GLenum BlendEquation = GL_FUNC_ADD_EXT;
  GLfloat BlendColor[4] = {0, 0, 0, 0};
  gl_blend_func BlendRoutine = nullptr;  // chosen at the first blend after a change
  GLenum LogicOp = GL_COPY;
  bool IndexLogicOpEnabled = false, ColorLogicOpEnabled = false;
  bool DitherFlag = true;

  // Derived: the driver declined the job, so the fragment pipeline does it.
  bool SWMaskingEnabled = false, SWLogicOpEnabled = false;
};

struct gl_current_attrib {
  GLubyte ByteColor[4] = {255, 255, 255, 255};
  GLuint Index = 1;
  GLfloat Normal[3] = {0, 0, 1};
  GLfloat MultiTexCoord[MAX_TEX_COORD_SETS][4] = {{0, 0, 0, 1}, {0, 0, 0, 1}};
  bool EdgeFlag = true;
  GLfloat RasterPos[4] = {0, 0, 0, 1};  // x and y in pixels, z in [0, 1], clip w
  GLfloat RasterDistance = 0;
  GLfloat RasterColor[4] = {1, 1, 1, 1};
  GLuint RasterIndex = 1;
  GLfloat RasterMultiTexCoord[MAX_TEX_COORD_SETS][4] = {{0, 0, 0, 1}, {0, 0, 0, 1}};
  bool RasterPosValid = true;
};

struct gl_depth_attrib {
  GLenum Func = GL_LESS;
  GLfloat Clear = 1;
  bool Test = false;
  bool Mask = true;
};

struct gl_fog_attrib {
  bool Enabled = false;
  GLfloat Color[4] = {0, 0, 0, 0};  // not clamped
  GLfloat Density = 1;
  GLfloat Start = 0, End = 1;
  GLfloat Index = 0;
  GLenum Mode = GL_EXP;
};

struct gl_hint_attrib {
  GLenum PerspectiveCorrection = GL_DONT_CARE;
  GLenum PointSmooth = GL_DONT_CARE;
  GLenum LineSmooth = GL_DONT_CARE;
  GLenum PolygonSmooth = GL_DONT_CARE;
  GLenum Fog = GL_DONT_CARE;
};

struct gl_line_attrib {
  bool SmoothFlag = false;
  bool StippleFlag = false;
  GLushort StipplePattern = 0xFFFF;
  GLint StippleFactor = 1;
  GLfloat Width = 1;
};

struct gl_list_attrib {
  GLuint ListBase = 0;
};

struct gl_point_attrib {
  bool SmoothFlag = false;
  GLfloat Size = 1;
  GLfloat Params[3] = {1, 0, 0};  // constant, linear and quadratic attenuation
  GLfloat MinSize = 0, MaxSize = 10;
  GLfloat Threshold = 1;
};

// The bits of CullBits.
inline constexpr GLuint CULL_FRONT = 1, CULL_BACK = 2;

struct gl_polygon_attrib {
  GLenum FrontFace = GL_CCW;
  GLenum FrontMode = GL_FILL, BackMode = GL_FILL;
  bool Unfilled = false;  // one of the two modes is not GL_FILL
  bool CullFlag = false;
  GLenum CullFaceMode = GL_BACK;
  bool SmoothFlag = false, StippleFlag = false;
  GLfloat OffsetFactor = 0, OffsetUnits = 0;
  bool OffsetPoint = false, OffsetLine = false, OffsetFill = false;

  // Derived.
  GLuint CullBits = 0;
  bool OffsetAny = false;
};

struct gl_scissor_attrib {
  bool Enabled = false;
  GLint X = 0, Y = 0, Width = 0, Height = 0;
};

struct gl_stencil_attrib {
  bool Enabled = false;
  GLenum Function = GL_ALWAYS;
  GLenum FailFunc = GL_KEEP, ZPassFunc = GL_KEEP, ZFailFunc = GL_KEEP;
  GLubyte Ref = 0;
  GLubyte ValueMask = 0xFF;
  GLubyte Clear = 0;
  GLubyte WriteMask = 0xFF;
};

struct gl_transform_attrib {
  GLenum MatrixMode = GL_MODELVIEW;
  GLfloat ClipEquation[MAX_CLIP_PLANES][4] = {};  // in eye space
  bool ClipEnabled[MAX_CLIP_PLANES] = {};
  bool AnyClip = false;
  bool Normalize = false;
  bool RescaleNormals = false;
};

struct gl_viewport_attrib {
  GLint X = 0, Y = 0, Width = 0, Height = 0;
  GLfloat Near = 0, Far = 1;
  // window = clip / w * S + T, with z in depth units
  GLfloat Sx = 0, Sy = 0, Sz = DEPTH_SCALE / 2.0f;
  GLfloat Tx = 0, Ty = 0, Tz = DEPTH_SCALE / 2.0f;
};

struct gl_client_array {
  GLint Size = 4;  // components per element
  GLenum Type = GL_FLOAT;
  GLsizei Stride = 0;   // as given
  GLsizei StrideB = 0;  // bytes from one element to the next
  const void* Pointer = nullptr;
  bool Enabled = false;
};

struct gl_array_attrib {
  gl_client_array Vertex;
  gl_client_array Normal{.Size = 3};
  gl_client_array Color;
  gl_client_array Index{.Size = 1};
  gl_client_array TexCoord[MAX_TEX_COORD_SETS];
  gl_client_array EdgeFlag{.Size = 1, .Type = GL_UNSIGNED_BYTE};
  GLint TexCoordInterleaveFactor = 1;
};

// The bits of gl_feedback::Mask: what a vertex reports beside x and y.
inline constexpr GLuint FB_3D = 0x01, FB_4D = 0x02, FB_INDEX = 0x04, FB_COLOR = 0x08;
inline constexpr GLuint FB_TEXTURE = 0x10;

struct gl_feedback {
  GLenum Type = GL_2D;
  GLuint Mask = 0;
  GLfloat* Buffer = nullptr;
  GLuint BufferSize = 0;
  GLuint Count = 0;  // goes on counting past BufferSize
};

struct gl_selection {
  GLuint* Buffer = nullptr;
  GLuint BufferSize = 0;
  GLuint BufferCount = 0;  // goes on counting past BufferSize
  GLuint Hits = 0;
  GLuint NameStackDepth = 0;
  GLuint NameStack[MAX_NAME_STACK_DEPTH] = {};
  bool HitFlag = false;
  GLfloat HitMinZ = 0, HitMaxZ = 0;
};
