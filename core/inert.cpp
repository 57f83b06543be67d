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
