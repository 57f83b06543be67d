// What each parameter name of glGet stands for.
#pragma once

#include "velk/context.h"

// The answer to a query, before it is given the caller's type. The integer form has rules of its
// own, so each value is held twice.
struct state_values {
  int count = 0;  // 0 for a name that is not accepted
  GLdouble real[16];
  GLint integer[16];
};

state_values gl_state_values(gl_context* ctx, GLenum pname);
