// The emulation behind the functions of glx.h, by the file that defines it. It never asks the
// server for GLX: a GLXContext is an XVelk context, and a GLXDrawable one that has an XVelk buffer.
#pragma once

#include <GL/glx.h>

#include "velk/export.h"

// visuals.cpp
VELK_EXPORT decltype(glXChooseVisual) Fake_glXChooseVisual;
VELK_EXPORT decltype(glXGetConfig) Fake_glXGetConfig;

// contexts.cpp
VELK_EXPORT decltype(glXCreateContext) Fake_glXCreateContext;
VELK_EXPORT decltype(glXDestroyContext) Fake_glXDestroyContext;
VELK_EXPORT decltype(glXCopyContext) Fake_glXCopyContext;
VELK_EXPORT decltype(glXIsDirect) Fake_glXIsDirect;
VELK_EXPORT decltype(glXMakeCurrent) Fake_glXMakeCurrent;
VELK_EXPORT decltype(glXGetCurrentContext) Fake_glXGetCurrentContext;
VELK_EXPORT decltype(glXGetCurrentDrawable) Fake_glXGetCurrentDrawable;
VELK_EXPORT decltype(glXWaitGL) Fake_glXWaitGL;
VELK_EXPORT decltype(glXWaitX) Fake_glXWaitX;

// drawables.cpp
VELK_EXPORT decltype(glXCreateGLXPixmap) Fake_glXCreateGLXPixmap;
VELK_EXPORT decltype(glXCreateGLXPixmapVELK) Fake_glXCreateGLXPixmapVELK;
VELK_EXPORT decltype(glXDestroyGLXPixmap) Fake_glXDestroyGLXPixmap;
VELK_EXPORT decltype(glXReleaseBuffersVELK) Fake_glXReleaseBuffersVELK;
VELK_EXPORT decltype(glXSwapBuffers) Fake_glXSwapBuffers;
VELK_EXPORT decltype(glXCopySubBufferVELK) Fake_glXCopySubBufferVELK;

// identity.cpp
VELK_EXPORT decltype(glXQueryExtension) Fake_glXQueryExtension;
VELK_EXPORT decltype(glXQueryVersion) Fake_glXQueryVersion;
VELK_EXPORT decltype(glXQueryExtensionsString) Fake_glXQueryExtensionsString;
VELK_EXPORT decltype(glXQueryServerString) Fake_glXQueryServerString;
VELK_EXPORT decltype(glXGetClientString) Fake_glXGetClientString;

// fonts.cpp
VELK_EXPORT decltype(glXUseXFont) Fake_glXUseXFont;
