// Counting and failing the allocations of the two libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

// Watches for as long as it lives.
class AllocationWatch {
 public:
  // Lets `granted` allocations through, fails the next `failing`, then lets the rest through.
  explicit AllocationWatch(long granted = 0, long failing = 0);
  ~AllocationWatch();
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;

  static constexpr long kAll = 1L << 40;

  // The same as the constructor's arguments, counted from now.
  void fail_after(long granted, long failing);
  void fail_larger_than(std::size_t bytes) { largest_ = bytes; }

  long attempts() const { return attempts_; }
  unsigned long bytes() const { return bytes_; }
  bool failed() const { return failing_ > 0 && attempts_ > granted_; }

  // The blocks that were allocated under this watch and have not been freed.
  std::size_t live_blocks() const { return live_.size(); }

  // What the libraries' calloc and free come to.
  void* allocate(std::size_t count, std::size_t size);
  void forget(void* block) { live_.erase(block); }

 private:
  long granted_, failing_;
  std::size_t largest_ = SIZE_MAX;
  long attempts_ = 0;
  unsigned long bytes_ = 0;
  std::unordered_set<void*> live_;
};
