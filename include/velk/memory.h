// All memory of the library comes from here: zero-filled, and null when there is none left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

// Destroys and frees what make_record or make_array made. Null is ignored.
template <class T>
void destroy(T* object) {
  if (!object) return;
  std::destroy_at(object);
  std::free(const_cast<std::remove_const_t<T>*>(object));
}

struct destroyer {
  void operator()(auto* object) const { destroy(object); }
};

template <class T>
using owned = std::unique_ptr<T, destroyer>;

// A record with its default values, zero where it names none.
template <class T>
owned<T> make_record() {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  void* block = std::calloc(1, sizeof(T));
  return owned<T>(block ? new (block) T() : nullptr);
}

// As many zeros as the product of the extents. A negative or overflowing product is a failure.
template <class T>
owned<T[]> make_array(auto... extents) {
  static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= alignof(std::max_align_t));
  std::ptrdiff_t bytes = sizeof(T);
  if ((__builtin_mul_overflow(bytes, extents, &bytes) || ...) || bytes < 0) return nullptr;
  return owned<T[]>(static_cast<T*>(std::calloc(1, bytes > 0 ? bytes : 1)));
}

// Client memory, and colours held as bytes, have no alignment.
template <class T>
T load(const void* address) {
  T value;
  std::memcpy(static_cast<void*>(&value), address, sizeof value);
  return value;
}

template <class T>
void store(void* address, T value) {
  std::memcpy(address, &value, sizeof value);
}

// Copies a colour, a vector or a matrix. The destination gives the length.
template <class T, std::size_t N>
void copy_array(T (&to)[N], const T* from) {
  std::memcpy(to, from, sizeof to);
}
