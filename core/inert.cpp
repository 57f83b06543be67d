// Names that the library exports for the sake of programs that link against them. They do nothing.
#include "velk/export.h"

VELK_EXPORT int gl_fx_dummy_function_dd() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_api() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_span() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_tris() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_ddtex() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_lines() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_setup() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_quads() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_texman() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_render() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_points() { return 0; }
VELK_EXPORT int gl_fx_dummy_function_vsetup() { return 0; }
VELK_EXPORT int gl_svga_dummy_function() { return 0; }
VELK_EXPORT int gl_ggi_dummy_function() { return 0; }

// In the place of a GLX that the server would provide. Callers pass the arguments of the standard
// functions, which the C calling convention lets these leave undeclared.
VELK_EXPORT void* Real_glXChooseVisual() { return nullptr; }
VELK_EXPORT void Real_glXCopyContext() {}
VELK_EXPORT void* Real_glXCreateContext() { return nullptr; }
VELK_EXPORT unsigned long Real_glXCreateGLXPixmap() { return 0; }
VELK_EXPORT void Real_glXDestroyContext() {}
VELK_EXPORT void Real_glXDestroyGLXPixmap() {}
VELK_EXPORT int Real_glXGetConfig() { return 0; }
VELK_EXPORT void* Real_glXGetCurrentContext() { return nullptr; }
VELK_EXPORT unsigned long Real_glXGetCurrentDrawable() { return 0; }
VELK_EXPORT int Real_glXIsDirect() { return 0; }
VELK_EXPORT int Real_glXMakeCurrent() { return 0; }
VELK_EXPORT int Real_glXQueryExtension() { return 0; }
VELK_EXPORT int Real_glXQueryVersion() { return 0; }
VELK_EXPORT void Real_glXSwapBuffers() {}
VELK_EXPORT void Real_glXUseXFont() {}
VELK_EXPORT void Real_glXWaitGL() {}
VELK_EXPORT void Real_glXWaitX() {}
VELK_EXPORT void* Real_glXGetClientString() { return nullptr; }
VELK_EXPORT void* Real_glXQueryExtensionsString() { return nullptr; }
VELK_EXPORT void* Real_glXQueryServerString() { return nullptr; }
