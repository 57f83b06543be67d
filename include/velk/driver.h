// The only road from the core to a device.
#pragma once

#include <GL/gl.h>

struct gl_context;
struct gl_pixelstore_attrib;
struct gl_texture_image;
struct gl_texture_object;

// Rasterizers are given slots of the vertex buffer. Flat shading takes the colour of slot pv.
using gl_points_func = void (*)(gl_context* ctx, GLuint first, GLuint last);
using gl_line_func = void (*)(gl_context* ctx, GLuint va, GLuint vb, GLuint pv);
using gl_triangle_func = void (*)(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint pv);
using gl_quad_func = void (*)(gl_context* ctx, GLuint va, GLuint vb, GLuint vc, GLuint vd,
                              GLuint pv);
using gl_rect_func = void (*)(gl_context* ctx, GLint x, GLint y, GLint width, GLint height);

using gl_alloc_depth_buffer_func = void (*)(gl_context* ctx);
using gl_depth_test_span_func = GLuint (*)(gl_context* ctx, GLuint n, GLint x, GLint y,
                                           const GLushort z[], GLubyte mask[]);
using gl_depth_test_pixels_func = void (*)(gl_context* ctx, GLuint n, const GLint x[],
                                           const GLint y[], const GLushort z[], GLubyte mask[]);
using gl_read_depth_span_float_func = void (*)(gl_context* ctx, GLuint n, GLint x, GLint y,
                                               GLfloat depth[]);
using gl_read_depth_span_int_func = void (*)(gl_context* ctx, GLuint n, GLint x, GLint y,
                                             GLushort depth[]);

// The questions that GetParameteri answers.
inline constexpr GLint DRIVER_PARAM_MAX_TEXTURE_SIZE = 0;
inline constexpr GLint DRIVER_PARAM_MAX_TEX_SETS = 1;
inline constexpr GLint DRIVER_PARAM_MAX_TEX_COORD_SETS = 2;
inline constexpr GLint DRIVER_PARAM_FRAGMENT_FOG = 3;

// Rows count from the bottom. A mask has one byte per pixel, non-zero to draw. A pixel that is
// masked off may lie outside the window, and must not be addressed there.
struct gl_driver_table {
  const char* (*RendererString)();  // optional

  // ---- Required. UpdateState runs at every validation, and may fill or replace any slot. ----
  void (*UpdateState)(gl_context* ctx);
  void (*ClearIndex)(gl_context* ctx, GLuint index);
  void (*ClearColor)(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a);
  // Returns the bits of the mask that are left for the core to clear.
  GLbitfield (*Clear)(gl_context* ctx, GLbitfield mask, GLboolean all, GLint x, GLint y,
                      GLint width, GLint height);
  void (*SetMonoIndex)(gl_context* ctx, GLuint index);
  void (*SetMonoColor)(gl_context* ctx, GLubyte r, GLubyte g, GLubyte b, GLubyte a);
  // GL_FRONT or GL_BACK, for all writers and readers. False when there is no such buffer.
  GLboolean (*SetBuffer)(gl_context* ctx, GLenum buffer);
  void (*GetBufferSize)(gl_context* ctx, GLuint* width, GLuint* height);

  // WriteRGBASpan, WriteRGBSpan and WriteIndex8Span take a null mask for "every pixel".
  void (*WriteRGBASpan)(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgba[][4],
                        const GLubyte mask[]);
  void (*WriteRGBSpan)(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte rgb[][3],
                       const GLubyte mask[]);
  void (*WriteMonoColorSpan)(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte mask[]);
  void (*WriteRGBAPixels)(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          const GLubyte rgba[][4], const GLubyte mask[]);
  void (*WriteMonoColorPixels)(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                               const GLubyte mask[]);
  void (*WriteIndexSpan)(gl_context* ctx, GLuint n, GLint x, GLint y, const GLuint index[],
                         const GLubyte mask[]);
  void (*WriteIndex8Span)(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte index[],
                          const GLubyte mask[]);
  void (*WriteMonoIndexSpan)(gl_context* ctx, GLuint n, GLint x, GLint y, const GLubyte mask[]);
  void (*WriteIndexPixels)(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                           const GLuint index[], const GLubyte mask[]);
  void (*WriteMonoIndexPixels)(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                               const GLubyte mask[]);
  void (*ReadIndexSpan)(gl_context* ctx, GLuint n, GLint x, GLint y, GLuint index[]);
  void (*ReadRGBASpan)(gl_context* ctx, GLuint n, GLint x, GLint y, GLubyte rgba[][4]);
  void (*ReadIndexPixels)(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                          GLuint index[], const GLubyte mask[]);
  void (*ReadRGBAPixels)(gl_context* ctx, GLuint n, const GLint x[], const GLint y[],
                         GLubyte rgba[][4], const GLubyte mask[]);

  // ---- Optional. An answer of false, like an empty slot, leaves the work to the core. ----
  const char* (*ExtensionString)(gl_context* ctx);
  void (*Finish)(gl_context* ctx);
  void (*Flush)(gl_context* ctx);
  GLboolean (*IndexMask)(gl_context* ctx, GLuint mask);
  GLboolean (*ColorMask)(gl_context* ctx, GLboolean r, GLboolean g, GLboolean b, GLboolean a);
  GLboolean (*LogicOp)(gl_context* ctx, GLenum op);
  void (*Dither)(gl_context* ctx, GLboolean enable);
  void (*Error)(gl_context* ctx);
  void (*NearFar)(gl_context* ctx, GLfloat z_near, GLfloat z_far);
  GLint (*GetParameteri)(gl_context* ctx, GLint pname);

  // ---- Filled by the core before UpdateState runs. ----
  gl_alloc_depth_buffer_func AllocDepthBuffer;
  gl_depth_test_span_func DepthTestSpan;
  gl_depth_test_pixels_func DepthTestPixels;
  gl_read_depth_span_float_func ReadDepthSpanFloat;
  gl_read_depth_span_int_func ReadDepthSpanInt;

  // ---- Emptied before UpdateState runs; the core fills what the driver leaves empty. ----
  gl_points_func PointsFunc;
  gl_line_func LineFunc;
  gl_triangle_func TriangleFunc;
  gl_quad_func QuadFunc;
  gl_rect_func RectFunc;  // never called: rectangles are drawn as quads

  // ---- Optional, and used by neither built-in driver. ----
  GLboolean (*DrawPixels)(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height,
                          GLenum format, GLenum type, const gl_pixelstore_attrib* unpack,
                          const GLvoid* pixels);
  GLboolean (*Bitmap)(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height,
                      const gl_pixelstore_attrib* unpack, const GLubyte* bitmap);
  void (*Begin)(gl_context* ctx, GLenum mode);
  void (*End)(gl_context* ctx);
  void (*SetupVertices)(gl_context* ctx, GLuint start, GLuint end);
  // A driver that answers true has also called gl_reset_vb.
  GLboolean (*RenderVB)(gl_context* ctx, GLboolean all_done);
  void (*TexEnv)(gl_context* ctx, GLenum pname, const GLfloat* params);
  void (*TexImage)(gl_context* ctx, GLenum target, gl_texture_object* texture, GLint level,
                   GLint internal_format, const gl_texture_image* image);
  void (*TexSubImage)(gl_context* ctx, GLenum target, gl_texture_object* texture, GLint level,
                      GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                      GLint internal_format, const gl_texture_image* image);
  void (*TexParameter)(gl_context* ctx, GLenum target, gl_texture_object* texture, GLenum pname,
                       const GLfloat* params);
  void (*BindTexture)(gl_context* ctx, GLenum target, gl_texture_object* texture);
  void (*DeleteTexture)(gl_context* ctx, gl_texture_object* texture);
  void (*ColorTable)(gl_context* ctx, gl_texture_object* texture);  // null: the shared palette
  void (*EnableSharedPalette)(gl_context* ctx, GLboolean state);
  void (*Viewport)(gl_context* ctx, GLint x, GLint y, GLsizei width, GLsizei height);
  void (*DepthRange)(gl_context* ctx, GLclampd z_near, GLclampd z_far);
};
