/* Drawing into X11 windows and pixmaps. Link with velkcore and Xlib. */
#ifndef VELK_XVELK_H
#define VELK_XVELK_H

#include <GL/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
