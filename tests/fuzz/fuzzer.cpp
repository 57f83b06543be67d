// The libFuzzer target. `fuzzer --trace FILE` prints the calls that an input stands for.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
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

extern "C" std::size_t LLVMFuzzerMutate(uint8_t* bytes, std::size_t size, std::size_t max_size);

// libFuzzer's own mutations change a few bytes, and it favours short inputs. Faults hide behind
// combinations of state, so every other mutation inserts a stretch of new calls instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(uint8_t* bytes, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
  std::mt19937 random(seed);
  if (size >= max_size || random() % 2) return LLVMFuzzerMutate(bytes, size, max_size);
  const std::size_t added = 1 + random() % (max_size - size), place = random() % (size + 1);
  std::copy_backward(bytes + place, bytes + size, bytes + size + added);
  std::generate_n(bytes + place, added, std::ref(random));
  return size + added;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string findings = findings_of({bytes, size});
  if (findings.empty()) return 0;
  std::cerr << findings;
  std::abort();
}
