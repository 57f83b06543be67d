#include "tests/support/allocation.h"

#include <cstddef>

namespace {
AllocationWatch* active = nullptr;
}

AllocationWatch::AllocationWatch(long granted, long failing)
    : granted_(granted), failing_(failing) {
  active = this;
}

AllocationWatch::~AllocationWatch() { active = nullptr; }

bool AllocationWatch::grants(unsigned long size) {
  const long number = attempts_++;
  bytes_ += size;
  return number < granted_ || number >= granted_ + failing_;
}

// The linker's --wrap sends the calloc calls of our own objects here, and nobody else's.
extern "C" void* __real_calloc(size_t count, size_t size);
extern "C" void* __wrap_calloc(size_t count, size_t size) {
  return !active || active->grants(count * size) ? __real_calloc(count, size) : nullptr;
}
