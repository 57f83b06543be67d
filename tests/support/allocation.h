// Counting and failing the allocations of the two libraries.
#pragma once

// Watches for as long as it lives.
class AllocationWatch {
 public:
  // Lets `granted` allocations through, fails the next `failing`, then lets the rest through.
  explicit AllocationWatch(long granted = 0, long failing = 0);
  ~AllocationWatch();
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;

  static constexpr long kAll = 1L << 40;

  long attempts() const { return attempts_; }
  unsigned long bytes() const { return bytes_; }
  bool failed() const { return failing_ > 0 && attempts_ > granted_; }

  // Counts one allocation, and says whether it may succeed.
  bool grants(unsigned long size);

 private:
  long granted_, failing_;
  long attempts_ = 0;
  unsigned long bytes_ = 0;
};
