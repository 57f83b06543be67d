// Display lists.
#include "tests/fuzz/calls/client_memory.h"
#include "tests/fuzz/calls/topics.h"

namespace {

const Choices kListModes = {GL_COMPILE, GL_COMPILE_AND_EXECUTE};

// The budget is asked first, since a list may call further lists and one call can grow into many.
void call_list(Run& run, GLuint name) {
  if (run.afford_list_calls(1)) FN(glCallList)(name);
}

void compile_and_call(Run& run) {
  const GLuint name = run.in.one_of(kNames);
  FN(glNewList)(name, run.in.one_of(kListModes));
  // From one to eight steps, which go into the list as far as GL compiles them; the others take
  // effect at once.
  for (int calls = 1 + run.in.below(8); calls > 0; --calls) run.make_call();
  FN(glEndList)();
  if (run.in.one_in(4)) FN(velk_print_display_list)(name);
  call_list(run, name);
}

void call_lists(Run& run) {
  const GLsizei count = run.in.integer();
  const GLenum type = run.in.one_of(range(GL_BYTE, GL_4_BYTES));
  // Long arrays are dropped, but a negative count goes on to the library with no memory behind it.
  if (count > 64) return;
  const bool joined = type >= GL_2_BYTES && type <= GL_4_BYTES;
  // Joined types take 2, 3 or 4 bytes a name, by their distance from GL_2_BYTES: five names of
  // GL_3_BYTES take 15. bytes_of_type gives 0 for these.
  const int64_t bytes = std::max(count, 0) * (joined ? 2 + type - GL_2_BYTES : bytes_of_type(type));
  GLubyte* names = run.lend(bytes);
  // Mostly zeros and small numbers, which name a list in every type.
  for (int64_t i = 0; i < bytes; ++i) names[i] = run.in.misbehaves() ? run.in.byte() : i % 3;
  if (run.afford_list_calls(count)) FN(glCallLists)(count, type, names);
}

void generate_lists(Run& run) {
  const GLsizei count = run.in.integer();
  // A negative count costs nothing and still reaches the library.
  if (run.afford(std::max(count, 0))) FN(glGenLists)(count);
}

}  // namespace

Calls list_calls() {
  return times(8, compile_and_call) + times(2, plain(FN(glEndList))) +
         times(2, [](Run& run) { call_list(run, run.in.one_of(kNames)); }) +
         Calls{
             call_lists,
             generate_lists,
             plain(FN(glNewList), {kNames, kListModes}),
             plain(FN(glDeleteLists), {kNames}),
             plain(FN(glIsList), {kNames}),
             plain(FN(glListBase)),
             plain(FN(velk_print_display_list), {kNames}),
         };
}
