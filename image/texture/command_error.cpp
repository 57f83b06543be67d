/*
 * Formats the error text on the stack, cut to 79 characters if longer.
 */
#include "image/texture/command_error.h"

#include <cstdio>

void gl_argument_error(gl_context* ctx, GLenum code, const char* command, const char* argument) {
  char where[80];
  std::snprintf(where, sizeof where, "%s(%s)", command, argument);
  gl_error(ctx, code, where);
}
