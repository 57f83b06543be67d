/* Drawing into X11 windows and pixmaps. Link with velkcore and Xlib.
 *
 * A program makes a visual, then a context and a buffer for that visual, and binds the two with
 * XVelkMakeCurrent. It owns all three, and destroys the visual last. The server needs no extension.
 *
 * A drawable may vanish under its buffer. Drawing into it then does nothing, and the BadDrawable
 * errors of points, lines, fills, images and copies aimed at it do not reach the X error handler,
 * even where the program sent them itself.
 *
 * XCloseDisplay destroys the display's buffers. Its visuals and contexts are of no further use, but
 * are still the caller's to destroy. */
#ifndef VELK_XVELK_H
#define VELK_XVELK_H

#include <GL/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#ifdef __cplusplus
extern "C" {
#endif

/* For XVelkGetString. */
#define XVELK_VERSION 1
#define XVELK_EXTENSIONS 2

typedef struct xvelk_visual* XVelkVisual;
typedef struct xvelk_context* XVelkContext;
typedef struct xvelk_buffer* XVelkBuffer;

/* Prepares an X visual for rendering. `visinfo` is copied; the display stays the caller's.
 *
 *   rgb            RGBA mode, else colour-index mode, in which an index is an X pixel
 *   alpha          keep alpha planes in memory
 *   double_buffer  give buffers a back buffer
 *   stereo         must be GL_FALSE
 *   ximage         the back buffer is an XImage in this process, else a Pixmap in the server
 *   *_bits         0 for no such buffer; at most 16 depth, 8 stencil and 16 accumulation bits
 *   level          the overlay level, which is only recorded
 *
 * Returns null when a request cannot be met, display or visinfo is null, or memory runs out. RGBA
 * mode needs true colour of 1 to 8 bits a channel, a colormap of depth 4 to 16, or StaticGray of
 * depth 1. Any other visual is made all the same, but no buffer can be made for it. */
GLAPI XVelkVisual XVelkCreateVisual(Display* display, XVisualInfo* visinfo, GLboolean rgb,
                                    GLboolean alpha, GLboolean double_buffer, GLboolean stereo,
                                    GLboolean ximage, GLint depth_bits, GLint stencil_bits,
                                    GLint accum_bits, GLint level);

/* Frees the visual, which its contexts and buffers need for as long as they are used. Null is
 * ignored. */
GLAPI void XVelkDestroyVisual(XVelkVisual visual);

/* Makes a context that shares the display lists and texture objects of `share`, unless that is
 * null. The caller owns it. Returns null for a null visual, or when memory runs out. */
GLAPI XVelkContext XVelkCreateContext(XVelkVisual visual, XVelkContext share);

/* Frees the context. If it was current, no context is current afterwards. Null is ignored. */
GLAPI void XVelkDestroyContext(XVelkContext context);

/* Makes the buffers for drawing into a window, which stays the caller's. In RGBA mode on a colormap
 * visual it allocates colours in the window's colormap, or makes do with the nearest ones there.
 * The caller owns the result, until XVelkGarbageCollect finds the window gone.
 *
 * Returns null when the window does not exist or has another depth than the visual, the visual
 * cannot be rendered to, or memory runs out. If only the back buffer cannot be had, the buffer is
 * made without it: drawing goes to the window, and a swap copies nothing. */
GLAPI XVelkBuffer XVelkCreateWindowBuffer(XVelkVisual visual, Window window);

/* The same for a pixmap, whose buffer is never collected. RGBA mode on a colormap visual takes its
 * colours from `colormap`, and fails without one; otherwise it may be None. */
GLAPI XVelkBuffer XVelkCreatePixmapBuffer(XVelkVisual visual, Pixmap pixmap, Colormap colormap);

/* Frees the buffer, and its colours unless another buffer uses the colormap. The drawable and the
 * colormap are left alone. If the buffer was current, no context is current afterwards. Null is
 * ignored. */
GLAPI void XVelkDestroyBuffer(XVelkBuffer buffer);

/* Makes the context current and binds it to the buffer; two nulls leave no context current. A
 * context's first binding sets its viewport and scissor box to the whole drawable. After that, a
 * new size of the drawable is noticed at glViewport and glResizeBuffersVELK.
 *
 * Returns GL_FALSE and changes nothing when just one argument is null, the two differ in depth, the
 * context's visual cannot be rendered to, or it needs colours that the buffer cannot get. */
GLAPI GLboolean XVelkMakeCurrent(XVelkContext context, XVelkBuffer buffer);

/* The pair of the last successful XVelkMakeCurrent, even if an off-screen context has become
 * current since. Null when there was none, or either has been destroyed. */
GLAPI XVelkContext XVelkGetCurrentContext(void);
GLAPI XVelkBuffer XVelkGetCurrentBuffer(void);

/* The newest buffer made for the drawable on that display, or null. */
GLAPI XVelkBuffer XVelkFindBuffer(Display* display, Drawable drawable);

/* Copies the back buffer, if there is one, to the drawable, and waits for the server. The back
 * buffer keeps its contents. Null is ignored. */
GLAPI void XVelkSwapBuffers(XVelkBuffer buffer);

/* The same for the part of a rectangle that lies inside the buffer. (x, y) is its lower left
 * corner in GL window coordinates. */
GLAPI void XVelkCopySubBuffer(XVelkBuffer buffer, GLint x, GLint y, GLint width, GLint height);

/* Hands out the back buffer as a pixmap or an image, and None or null for the other; for both, when
 * it could not be allocated. It stays the buffer's, and is valid until that changes size or is
 * destroyed. Either pointer may be null. For a null or single-buffered buffer, stores None and null
 * and returns GL_FALSE. */
GLAPI GLboolean XVelkGetBackBuffer(XVelkBuffer buffer, Pixmap* pixmap, XImage** image);

/* Hands out the depth buffer: width x height unsigned 16-bit values, bottom row first and without
 * padding. It stays the buffer's, and is valid until that changes size or is destroyed. For a null
 * buffer, or one that no context with depth bits has been bound to, stores zeros and null and
 * returns GL_FALSE. */
GLAPI GLboolean XVelkGetDepthBuffer(XVelkBuffer buffer, GLint* width, GLint* height,
                                    GLint* bytes_per_value, void** values);

/* Waits until the context's server has carried out all requests. Null is ignored. */
GLAPI void XVelkFlush(XVelkContext context);

/* A constant string for XVELK_VERSION or XVELK_EXTENSIONS, else null. The context is not used. */
GLAPI const char* XVelkGetString(XVelkContext context, int name);

/* Destroys the buffers of all windows that no longer exist. Their handles become invalid. */
GLAPI void XVelkGarbageCollect(void);

/* The X pixel of a colour, dithered for column x and row y if the context dithers. The components
 * are clamped to 0 to 1. Gives 0 for a null context, in colour-index mode, and on a colormap visual
 * until the context has been bound to a buffer. */
GLAPI unsigned long XVelkDitherColor(XVelkContext context, GLint x, GLint y, GLfloat red,
                                     GLfloat green, GLfloat blue, GLfloat alpha);

/* Returns GL_FALSE for every mode: there is no accelerated one. */
GLAPI GLboolean XVelkSetFXmode(GLint mode);

#ifdef __cplusplus
}
#endif

#endif
