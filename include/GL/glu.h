/* GLU 1.1, the OpenGL utility library. Link with velkutil and velkcore. */
#ifndef VELK_GLU_H
#define VELK_GLU_H

#include <GL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GLU_VERSION_1_1 1

#define GLU_FALSE GL_FALSE
#define GLU_TRUE GL_TRUE

/* Cast a callback to this type to pass it. Each setter lists the types that are really called. */
typedef void (*GLUfuncptr)(void);

/* The selector of every object's error callback: void callback(GLenum code). */
#define GLU_ERROR 100103

/* ---- Strings ---- */

#define GLU_VERSION 100800
#define GLU_EXTENSIONS 100801

#define GLU_INVALID_ENUM 100900
#define GLU_INVALID_VALUE 100901
#define GLU_OUT_OF_MEMORY 100902
#define GLU_INCOMPATIBLE_GL_VERSION 100903

/* Both return a constant text that the library owns, or null for an unknown argument. */
GLAPI const GLubyte* gluErrorString(GLenum errorCode);
GLAPI const GLubyte* gluGetString(GLenum name);

/* ---- Viewing ---- */

/* These four multiply the current matrix. */
GLAPI void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX,
                     GLdouble centerY, GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ);
GLAPI void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top);
GLAPI void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar);
GLAPI void gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height,
                         const GLint viewport[4]);

/* Both return GL_FALSE, and write nothing, when the point has no image. They need no context. */
GLAPI GLint gluProject(GLdouble objX, GLdouble objY, GLdouble objZ, const GLdouble model[16],
                       const GLdouble proj[16], const GLint viewport[4], GLdouble* winX,
                       GLdouble* winY, GLdouble* winZ);
GLAPI GLint gluUnProject(GLdouble winX, GLdouble winY, GLdouble winZ, const GLdouble model[16],
                         const GLdouble proj[16], const GLint viewport[4], GLdouble* objX,
                         GLdouble* objY, GLdouble* objZ);

/* ---- Images ---- */

/* All three return 0 or an error code: GL_INVALID_OPERATION between glBegin and glEnd. */
GLAPI GLint gluScaleImage(GLenum format, GLint widthIn, GLint heightIn, GLenum typeIn,
                          const void* dataIn, GLint widthOut, GLint heightOut, GLenum typeOut,
                          void* dataOut);
GLAPI GLint gluBuild1DMipmaps(GLenum target, GLint components, GLint width, GLenum format,
                              GLenum type, const void* data);
GLAPI GLint gluBuild2DMipmaps(GLenum target, GLint components, GLint width, GLint height,
                              GLenum format, GLenum type, const void* data);

/* ---- Quadrics ---- */

/* Normals */
#define GLU_SMOOTH 100000
#define GLU_FLAT 100001
#define GLU_NONE 100002

/* Draw styles */
#define GLU_POINT 100010
#define GLU_LINE 100011
#define GLU_FILL 100012
#define GLU_SILHOUETTE 100013

/* Orientations */
#define GLU_OUTSIDE 100020
#define GLU_INSIDE 100021

typedef struct GLUquadricObj GLUquadricObj;

/* Null when memory runs out. The caller frees it with gluDeleteQuadric. */
GLAPI GLUquadricObj* gluNewQuadric(void);
GLAPI void gluDeleteQuadric(GLUquadricObj* quadric);
GLAPI void gluQuadricDrawStyle(GLUquadricObj* quadric, GLenum style);
GLAPI void gluQuadricOrientation(GLUquadricObj* quadric, GLenum orientation);
GLAPI void gluQuadricNormals(GLUquadricObj* quadric, GLenum mode);
GLAPI void gluQuadricTexture(GLUquadricObj* quadric, GLboolean flag);
/* `which` is GLU_ERROR. */
GLAPI void gluQuadricCallback(GLUquadricObj* quadric, GLenum which, GLUfuncptr function);

GLAPI void gluCylinder(GLUquadricObj* quadric, GLdouble baseRadius, GLdouble topRadius,
                       GLdouble height, GLint slices, GLint stacks);
GLAPI void gluSphere(GLUquadricObj* quadric, GLdouble radius, GLint slices, GLint stacks);
GLAPI void gluDisk(GLUquadricObj* quadric, GLdouble innerRadius, GLdouble outerRadius, GLint slices,
                   GLint loops);
/* Angles are in degrees, from +y towards +x. */
GLAPI void gluPartialDisk(GLUquadricObj* quadric, GLdouble innerRadius, GLdouble outerRadius,
                          GLint slices, GLint loops, GLdouble startAngle, GLdouble sweepAngle);

/* ---- Polygon tessellation ---- */

/* Callbacks, besides GLU_ERROR */
#define GLU_BEGIN 100100     /* void callback(GLenum primitive) */
#define GLU_VERTEX 100101    /* void callback(void* data) */
#define GLU_END 100102       /* void callback(void) */
#define GLU_EDGE_FLAG 100104 /* void callback(GLboolean boundary) */

/* Contour types */
#define GLU_CW 100120
#define GLU_CCW 100121
#define GLU_INTERIOR 100122
#define GLU_EXTERIOR 100123
#define GLU_UNKNOWN 100124

#define GLU_TESS_ERROR1 100151
#define GLU_TESS_ERROR2 100152
#define GLU_TESS_ERROR3 100153
#define GLU_TESS_ERROR4 100154
#define GLU_TESS_ERROR5 100155
#define GLU_TESS_ERROR6 100156
#define GLU_TESS_ERROR7 100157
#define GLU_TESS_ERROR8 100158
#define GLU_TESS_ERROR9 100159

typedef struct GLUtriangulatorObj GLUtriangulatorObj;

/* Null when memory runs out. The caller frees it with gluDeleteTess. */
GLAPI GLUtriangulatorObj* gluNewTess(void);
GLAPI void gluDeleteTess(GLUtriangulatorObj* tess);
GLAPI void gluTessCallback(GLUtriangulatorObj* tess, GLenum which, GLUfuncptr function);
GLAPI void gluBeginPolygon(GLUtriangulatorObj* tess);
/* The location is copied; `data` is handed to the vertex callback during gluEndPolygon. */
GLAPI void gluTessVertex(GLUtriangulatorObj* tess, const GLdouble location[3], void* data);
/* The type is ignored: a hole is a contour that lies in another and runs the opposite way. */
GLAPI void gluNextContour(GLUtriangulatorObj* tess, GLenum type);
GLAPI void gluEndPolygon(GLUtriangulatorObj* tess);

/* ---- NURBS ---- */

/* Properties */
#define GLU_AUTO_LOAD_MATRIX 100200
#define GLU_CULLING 100201
#define GLU_PARAMETRIC_TOLERANCE 100202
#define GLU_SAMPLING_TOLERANCE 100203
#define GLU_DISPLAY_MODE 100204
#define GLU_SAMPLING_METHOD 100205
#define GLU_U_STEP 100206
#define GLU_V_STEP 100207

/* Trimming curves */
#define GLU_MAP1_TRIM_2 100210
#define GLU_MAP1_TRIM_3 100211

/* Sampling methods */
#define GLU_PATH_LENGTH 100215
#define GLU_PARAMETRIC_ERROR 100216
#define GLU_DOMAIN_DISTANCE 100217

/* Display modes, besides GLU_FILL */
#define GLU_OUTLINE_POLYGON 100240
#define GLU_OUTLINE_PATCH 100241

#define GLU_NURBS_ERROR1 100251
#define GLU_NURBS_ERROR2 100252
#define GLU_NURBS_ERROR3 100253
#define GLU_NURBS_ERROR4 100254
#define GLU_NURBS_ERROR5 100255
#define GLU_NURBS_ERROR6 100256
#define GLU_NURBS_ERROR7 100257
#define GLU_NURBS_ERROR8 100258
#define GLU_NURBS_ERROR9 100259
#define GLU_NURBS_ERROR10 100260
#define GLU_NURBS_ERROR11 100261
#define GLU_NURBS_ERROR12 100262
#define GLU_NURBS_ERROR13 100263
#define GLU_NURBS_ERROR14 100264
#define GLU_NURBS_ERROR15 100265
#define GLU_NURBS_ERROR16 100266
#define GLU_NURBS_ERROR17 100267
#define GLU_NURBS_ERROR18 100268
#define GLU_NURBS_ERROR19 100269
#define GLU_NURBS_ERROR20 100270
#define GLU_NURBS_ERROR21 100271
#define GLU_NURBS_ERROR22 100272
#define GLU_NURBS_ERROR23 100273
#define GLU_NURBS_ERROR24 100274
#define GLU_NURBS_ERROR25 100275
#define GLU_NURBS_ERROR26 100276
#define GLU_NURBS_ERROR27 100277
#define GLU_NURBS_ERROR28 100278
#define GLU_NURBS_ERROR29 100279
#define GLU_NURBS_ERROR30 100280
#define GLU_NURBS_ERROR31 100281
#define GLU_NURBS_ERROR32 100282
#define GLU_NURBS_ERROR33 100283
#define GLU_NURBS_ERROR34 100284
#define GLU_NURBS_ERROR35 100285
#define GLU_NURBS_ERROR36 100286
#define GLU_NURBS_ERROR37 100287

typedef struct GLUnurbsObj GLUnurbsObj;

/* Null when memory runs out. The caller frees it with gluDeleteNurbsRenderer. */
GLAPI GLUnurbsObj* gluNewNurbsRenderer(void);
GLAPI void gluDeleteNurbsRenderer(GLUnurbsObj* nurbs);
GLAPI void gluLoadSamplingMatrices(GLUnurbsObj* nurbs, const GLfloat modelMatrix[16],
                                   const GLfloat projMatrix[16], const GLint viewport[4]);
GLAPI void gluNurbsProperty(GLUnurbsObj* nurbs, GLenum property, GLfloat value);
GLAPI void gluGetNurbsProperty(GLUnurbsObj* nurbs, GLenum property, GLfloat* value);
/* `which` is GLU_ERROR. */
GLAPI void gluNurbsCallback(GLUnurbsObj* nurbs, GLenum which, GLUfuncptr function);

/* Knots and control points are not copied: they must stay valid until the end call. */
GLAPI void gluBeginCurve(GLUnurbsObj* nurbs);
GLAPI void gluNurbsCurve(GLUnurbsObj* nurbs, GLint knotCount, GLfloat* knots, GLint stride,
                         GLfloat* ctrl, GLint order, GLenum type);
GLAPI void gluEndCurve(GLUnurbsObj* nurbs);
GLAPI void gluBeginSurface(GLUnurbsObj* nurbs);
GLAPI void gluNurbsSurface(GLUnurbsObj* nurbs, GLint sKnotCount, GLfloat* sKnots, GLint tKnotCount,
                           GLfloat* tKnots, GLint sStride, GLint tStride, GLfloat* ctrl,
                           GLint sOrder, GLint tOrder, GLenum type);
GLAPI void gluEndSurface(GLUnurbsObj* nurbs);

/* Trimming is accepted and ignored: surfaces are drawn whole. */
GLAPI void gluBeginTrim(GLUnurbsObj* nurbs);
GLAPI void gluPwlCurve(GLUnurbsObj* nurbs, GLint count, GLfloat* array, GLint stride, GLenum type);
GLAPI void gluEndTrim(GLUnurbsObj* nurbs);

#ifdef __cplusplus
}
#endif

#endif
