/* Drawing into an image in the caller's memory, with no window system. Link with velkcore. */
#ifndef VELK_OSVELK_H
#define VELK_OSVELK_H

#include <GL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Pixel formats beside GL_RGBA, GL_RGB and GL_COLOR_INDEX, named by their order in memory. */
#define OSVELK_ORDER_ARGB 1
#define OSVELK_ORDER_BGRA 2
#define OSVELK_ORDER_BGR 4

/* For OSVelkPixelStore and OSVelkGetIntegerv. */
#define OSVELK_IMAGE_ROW_LENGTH 0x10
#define OSVELK_IMAGE_BOTTOM_UP 0x11

/* For OSVelkGetIntegerv only. */
#define OSVELK_IMAGE_WIDTH 0x20
#define OSVELK_IMAGE_HEIGHT 0x21
#define OSVELK_IMAGE_FORMAT 0x22
#define OSVELK_IMAGE_TYPE 0x23

typedef struct osvelk_context* OSVelkContext;

/* Makes a single-buffered context with a 16-bit depth, an 8-bit stencil and a 16-bit accumulation
 * buffer, for images of one of the six formats, one byte per component. It shares the display lists
 * and texture objects of `share`, unless that is null. The caller owns the context. Returns null
 * for another format, or when memory runs out. */
GLAPI OSVelkContext OSVelkCreateContext(GLenum format, OSVelkContext share);

/* Frees the context and its buffers, but not the caller's image. If it was current, no context is
 * current afterwards. Null is ignored. */
GLAPI void OSVelkDestroyContext(OSVelkContext ctx);

/* Makes the context current and binds it to `image`, which stays the caller's, needs no alignment,
 * and must hold (height - 1) * row length + width pixels for as long as it is drawn into. The first
 * call sets the viewport and the scissor box to the whole image; later ones leave them alone.
 *
 * Returns GL_FALSE and changes nothing when ctx or image is null, type is not GL_UNSIGNED_BYTE, or
 * the size lies outside 1 x 1 to 1600 x 1200. A depth, stencil, accumulation or alpha buffer that
 * cannot be allocated records GL_OUT_OF_MEMORY, and drawing goes on without it. */
GLAPI GLboolean OSVelkMakeCurrent(OSVelkContext ctx, void* image, GLenum type, GLsizei width,
                                  GLsizei height);

/* The context of the last successful OSVelkMakeCurrent, even if an X11 context has become current
 * since. Null when there was none, or it has been destroyed. */
GLAPI OSVelkContext OSVelkGetCurrentContext(void);

/* Sets the layout of the current off-screen context's image; does nothing without such a context.
 *
 *   OSVELK_IMAGE_ROW_LENGTH  pixels from one row to the next; 0, the default, means the width
 *   OSVELK_IMAGE_BOTTOM_UP   non-zero, the default: the first row in memory is the bottom one
 *
 * A negative length records GL_INVALID_VALUE, another name GL_INVALID_ENUM. */
GLAPI void OSVelkPixelStore(GLint pname, GLint value);

/* Stores one of the six OSVELK_IMAGE_ values of the current off-screen context; does nothing
 * without such a context. The row length is the one in use. Another name records GL_INVALID_ENUM
 * and stores nothing. */
GLAPI void OSVelkGetIntegerv(GLint pname, GLint* value);

/* Hands out the depth buffer: width x height unsigned 16-bit values, bottom row first and without
 * padding, whatever the image's layout. It stays the context's, and is valid until the image
 * changes size or the context is destroyed. For a null context, or one without a depth buffer yet,
 * stores zeros and null and returns GL_FALSE. */
GLAPI GLboolean OSVelkGetDepthBuffer(OSVelkContext ctx, GLint* width, GLint* height,
                                     GLint* bytes_per_value, void** buffer);

#ifdef __cplusplus
}
#endif

#endif
