// The libFuzzer target. `fuzzer --trace FILE` prints the calls that an input stands for.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "tests/fuzz/calls/entry.h"
#include "tests/fuzz/findings.h"

// libFuzzer leaves the options that begin with two dashes to the target.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  for (const std::string_view argument : std::span(*arguments, *count)) {
    if (argument == "--trace") call_trace = &std::cerr;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string findings = findings_of({bytes, size});
  if (findings.empty()) return 0;
  std::cerr << findings;
  std::abort();
}
