/* GLX 1.1, emulated on any X server. Link with velkcore and Xlib. */
#ifndef VELK_GLX_H
#define VELK_GLX_H

#include <GL/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Points to the same struct as XVelkContext in xvelk.h, so the compiler lets either handle be
   passed where the other is expected. */
typedef struct xvelk_context* GLXContext;
/* A plain XID, so a Window and a GLXPixmap both fit, and the compiler cannot catch an ID of the
   wrong kind. */
typedef XID GLXDrawable;
typedef XID GLXPixmap;

/* ---- GLX 1.0 ---- */

#define GLX_VERSION_1_0 1

/* Event codes count from the event base that glXQueryExtension stores, so add that base before
   comparing with an event's type. */
#define GLX_PbufferClobber 0
#define GLX_BufferSwapComplete 1
#define __GLX_NUMBER_EVENTS 17
/* Results of glXGetConfig, where 0 means success: test for zero, not for truth. */
#define GLX_BAD_SCREEN 1
#define GLX_BAD_ATTRIBUTE 2
#define GLX_NO_EXTENSION 3
#define GLX_BAD_VISUAL 4
#define GLX_BAD_CONTEXT 5
#define GLX_BAD_VALUE 6
#define GLX_BAD_ENUM 7
/* In a glXChooseVisual list, GLX_RGBA, GLX_DOUBLEBUFFER and GLX_STEREO stand alone, while sizes
   take the next entry as their value. In { GLX_RGBA, GLX_DEPTH_SIZE, 16, None } the 16 is
   therefore a depth, although it equals GLX_ACCUM_BLUE_SIZE. Without the closing None the end of
   the list cannot be found. */
#define GLX_USE_GL 1
#define GLX_BUFFER_SIZE 2
#define GLX_LEVEL 3
#define GLX_RGBA 4
#define GLX_DOUBLEBUFFER 5
#define GLX_STEREO 6
#define GLX_AUX_BUFFERS 7
#define GLX_RED_SIZE 8
#define GLX_GREEN_SIZE 9
#define GLX_BLUE_SIZE 10
#define GLX_ALPHA_SIZE 11
#define GLX_DEPTH_SIZE 12
#define GLX_STENCIL_SIZE 13
#define GLX_ACCUM_RED_SIZE 14
#define GLX_ACCUM_GREEN_SIZE 15
#define GLX_ACCUM_BLUE_SIZE 16
#define GLX_ACCUM_ALPHA_SIZE 17

/* Null when no visual fits; otherwise the caller releases the result with XFree. */
GLAPI XVisualInfo* glXChooseVisual(Display* dpy, int screen, int* attributes);
GLAPI void glXCopyContext(Display* dpy, GLXContext src, GLXContext dst, unsigned long mask);
GLAPI GLXContext glXCreateContext(Display* dpy, XVisualInfo* visual, GLXContext share, Bool direct);
GLAPI GLXPixmap glXCreateGLXPixmap(Display* dpy, XVisualInfo* visual, Pixmap pixmap);
GLAPI void glXDestroyContext(Display* dpy, GLXContext ctx);
GLAPI void glXDestroyGLXPixmap(Display* dpy, GLXPixmap pixmap);
GLAPI int glXGetConfig(Display* dpy, XVisualInfo* visual, int attribute, int* value);
GLAPI GLXContext glXGetCurrentContext(void);
GLAPI GLXDrawable glXGetCurrentDrawable(void);
GLAPI Bool glXIsDirect(Display* dpy, GLXContext ctx);
/* Pass None and a null context together to release the current one. */
GLAPI Bool glXMakeCurrent(Display* dpy, GLXDrawable drawable, GLXContext ctx);
GLAPI Bool glXQueryExtension(Display* dpy, int* error_base, int* event_base);
GLAPI Bool glXQueryVersion(Display* dpy, int* major, int* minor);
GLAPI void glXSwapBuffers(Display* dpy, GLXDrawable drawable);
/* Glyph first + i goes into display list list_base + i: with first 32 and list_base 1000,
   character 65 lands in list 1033. */
GLAPI void glXUseXFont(Font font, int first, int count, int list_base);
GLAPI void glXWaitGL(void);
GLAPI void glXWaitX(void);

/* ---- GLX 1.1 ---- */

#define GLX_VERSION_1_1 1

#define GLX_VENDOR 0x1
#define GLX_VERSION 0x2
#define GLX_EXTENSIONS 0x3

GLAPI const char* glXGetClientString(Display* dpy, int name);
GLAPI const char* glXQueryExtensionsString(Display* dpy, int screen);
GLAPI const char* glXQueryServerString(Display* dpy, int screen, int name);

/* ---- GLX_VELK_pixmap_colormap ---- */

#define GLX_VELK_pixmap_colormap 1

/* Takes a colormap because an X pixmap, unlike a window, has none of its own. */
GLAPI GLXPixmap glXCreateGLXPixmapVELK(Display* dpy, XVisualInfo* visual, Pixmap pixmap,
                                       Colormap colormap);

/* ---- GLX_EXT_visual_info ---- */

#define GLX_EXT_visual_info 1

#define GLX_X_VISUAL_TYPE_EXT 0x22
#define GLX_TRANSPARENT_TYPE_EXT 0x23
#define GLX_TRANSPARENT_INDEX_VALUE_EXT 0x24
#define GLX_TRANSPARENT_RED_VALUE_EXT 0x25
#define GLX_TRANSPARENT_GREEN_VALUE_EXT 0x26
#define GLX_TRANSPARENT_BLUE_VALUE_EXT 0x27
#define GLX_TRANSPARENT_ALPHA_VALUE_EXT 0x28
/* Values reported for the two type attributes above, not attributes themselves. */
#define GLX_NONE_EXT 0x8000
#define GLX_TRUE_COLOR_EXT 0x8002
#define GLX_DIRECT_COLOR_EXT 0x8003
#define GLX_PSEUDO_COLOR_EXT 0x8004
#define GLX_STATIC_COLOR_EXT 0x8005
#define GLX_GRAY_SCALE_EXT 0x8006
#define GLX_STATIC_GRAY_EXT 0x8007
#define GLX_TRANSPARENT_RGB_EXT 0x8008
#define GLX_TRANSPARENT_INDEX_EXT 0x8009

/* ---- GLX_VELK_release_buffers ---- */

#define GLX_VELK_release_buffers 1

GLAPI Bool glXReleaseBuffersVELK(Display* dpy, GLXDrawable drawable);

/* ---- GLX_VELK_copy_sub_buffer ---- */

#define GLX_VELK_copy_sub_buffer 1

GLAPI void glXCopySubBufferVELK(Display* dpy, GLXDrawable drawable, int x, int y, int width,
                                int height);

/* ---- GLX_SGI_video_sync ---- */

#define GLX_SGI_video_sync 1

GLAPI int glXGetVideoSyncSGI(unsigned int* count);
/* The condition waited for is count % divisor == remainder: with 3 and 1, a count of 7 meets it. */
GLAPI int glXWaitVideoSyncSGI(int divisor, int remainder, unsigned int* count);

#ifdef __cplusplus
}
#endif

#endif
