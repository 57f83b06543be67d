/*
 * Routes the libraries' calloc and free through the active AllocationWatch, which counts requests,
 * refuses chosen ones and tracks live blocks. With no watch the calls go straight on. Only one
 * watch may be alive at a time, since they share a single pointer.
 */
#include "tests/support/allocation.h"

namespace {
AllocationWatch* active = nullptr;
}

// The linker's --wrap sends the calls of our own objects here, and those of no shared library.
extern "C" void* __real_calloc(std::size_t count, std::size_t size);
extern "C" void __real_free(void* block);

extern "C" void* __wrap_calloc(std::size_t count, std::size_t size) {
  return active ? active->allocate(count, size) : __real_calloc(count, size);
}

extern "C" void __wrap_free(void* block) {
  if (active) active->forget(block);
  __real_free(block);
}

AllocationWatch::AllocationWatch(long granted, long failing)
    : granted_(granted), failing_(failing) {
  active = this;
}

AllocationWatch::~AllocationWatch() { active = nullptr; }

void AllocationWatch::fail_after(long granted, long failing) {
  granted_ = attempts_ + granted;
  failing_ = failing;
}

void* AllocationWatch::allocate(std::size_t count, std::size_t size) {
  const long number = attempts_++;
  bytes_ += count * size;
  // Numbers start at 0: with 2 granted and 1 failing, only request 2 is refused.
  if ((number >= granted_ && number < granted_ + failing_) || count * size > largest_) {
    return nullptr;
  }
  void* block = __real_calloc(count, size);
  if (block) live_.insert(block);
  return block;
}
