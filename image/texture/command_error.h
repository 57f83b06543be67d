// Errors of commands that share their code but report under their own names.
#pragma once

#include "velk/context.h"

// Records the error in "command(argument)".
[[gnu::cold]] void gl_argument_error(gl_context* ctx, GLenum code, const char* command,
                                     const char* argument);

// The outcome of an argument check. It converts to true when the command must be refused.
struct argument_fault {
  GLenum code = GL_NO_ERROR;
  const char* argument = nullptr;

  explicit operator bool() const { return code != GL_NO_ERROR; }
};

// Records the fault, if it is one, and says whether it was.
[[nodiscard]] inline bool refused_for(gl_context* ctx, const char* command, argument_fault fault) {
  if (fault) gl_argument_error(ctx, fault.code, command, fault.argument);
  return bool(fault);
}
