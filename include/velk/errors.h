// The ways in which the library complains. Defined in core/errors.cpp.
#pragma once

#include <GL/gl.h>

struct gl_context;

// An error of the application: recorded for glGetError unless an earlier one is still pending.
// `where` names the command and argument, and is printed under VELK_DEBUG.
[[gnu::cold]] void gl_error(gl_context* ctx, GLenum code, const char* where);

// Something the library works around. Printed under VELK_DEBUG; ctx may be null.
[[gnu::cold]] void gl_warning(const gl_context* ctx, const char* text);

// A fault of the library itself. Always printed; ctx may be null.
[[gnu::cold]] void gl_problem(const gl_context* ctx, const char* text);

// A call that found no current context. Printed under VELK_DEBUG.
[[gnu::cold]] void gl_report_missing_context();

// Whether VELK_DEBUG is set at this moment.
bool gl_debugging();

GLenum gl_GetError(gl_context* ctx);
