/*
 * Records errors in the context and prints diagnostics to stderr. The first error stays in
 * ErrorValue until gl_GetError hands it out and clears it, and later ones leave it unchanged.
 */
#include "velk/errors.h"

#include <cstdio>
#include <cstdlib>

#include "velk/context.h"

namespace {

const char* error_name(GLenum code) {
  switch (code) {
    case GL_NO_ERROR: return "GL_NO_ERROR";
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_STACK_OVERFLOW: return "GL_STACK_OVERFLOW";
    case GL_STACK_UNDERFLOW: return "GL_STACK_UNDERFLOW";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "unknown";
  }
}

}  // namespace

// Only the presence of the variable counts, so VELK_DEBUG=0 turns the messages on as well.
bool gl_debugging() { return std::getenv("VELK_DEBUG") != nullptr; }

void gl_error(gl_context* ctx, GLenum code, const char* where) {
  if (gl_debugging()) std::fprintf(stderr, "Velk user error: %s in %s\n", error_name(code), where);
  if (ctx->ErrorValue == GL_NO_ERROR) ctx->ErrorValue = code;
  if (ctx->Driver.Error) ctx->Driver.Error(ctx);
}

void gl_warning(const gl_context*, const char* text) {
  if (gl_debugging()) std::fprintf(stderr, "Velk warning: %s\n", text);
}

// Printed without asking gl_debugging, since it reports a failure of the library and not of its
// user.
void gl_problem(const gl_context*, const char* text) {
  std::fprintf(stderr, "Velk implementation error: %s\nReport to Velk author.\n", text);
}

void gl_report_missing_context() {
  if (gl_debugging()) std::fputs("Velk user error: no rendering context.\n", stderr);
}

GLenum gl_GetError(gl_context* ctx) {
  // Between glBegin and glEnd the pending error is neither handed out nor cleared.
  if (refused_inside_begin_end(ctx, "glGetError")) return GL_INVALID_OPERATION;
  const GLenum pending = ctx->ErrorValue;
  ctx->ErrorValue = GL_NO_ERROR;
  return pending;
}
