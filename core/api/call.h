// How an entry point reaches the dispatch table of the current context.
#pragma once

#include "velk/context.h"

using api = gl_api_table;

// Whether a call without a current context is worth a message under VELK_DEBUG.
enum manner { REPORTING, SILENT };

template <manner Manner = REPORTING>
gl_context* current_context() {
  if (Manner == REPORTING && !CC) gl_report_missing_context();
  return CC;
}

// Without a context, a call that has a result gives 0.
template <auto Slot, manner Manner = REPORTING>
auto call(auto... arguments) {
  gl_context* ctx = current_context<Manner>();
  using result = decltype((ctx->API.*Slot)(ctx, arguments...));
  return ctx ? (ctx->API.*Slot)(ctx, arguments...) : result();
}
