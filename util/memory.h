// All memory of velkutil comes from here: zero-filled, and null when there is none left.
// The library stands on the public interface alone, so it cannot use the core's allocator.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace glu {

// Destroys and frees what make_record or make_array made. Null is ignored.
struct destroyer {
  void operator()(auto* object) const {
    if (object) std::destroy_at(object);
    std::free(object);
  }
};

template <class T>
using owned = std::unique_ptr<T, destroyer>;

// A record with its default values, zero where it names none.
template <class T>
owned<T> make_record() {
  void* block = std::calloc(1, sizeof(T));
  return owned<T>(block ? new (block) T() : nullptr);
}

// As many zeros as the product of the extents. A negative extent or an overflow is a failure.
template <class T>
owned<T[]> make_array(auto... extents) {
  static_assert(std::is_trivially_destructible_v<T>);
  std::size_t bytes = sizeof(T);
  const bool overflows = (__builtin_mul_overflow(bytes, extents, &bytes) || ...);
  if (overflows || static_cast<std::ptrdiff_t>(bytes) < 0) return nullptr;
  return owned<T[]>(static_cast<T*>(std::calloc(1, bytes > 0 ? bytes : 1)));
}

// Holds an object whose callbacks may delete it for the length of one of its calls that may call
// back. The object counts such calls in `calls_running`; a deletion meanwhile only sets `deleted`,
// and the outermost call frees it on its return.
template <class T>
class running_call {
 public:
  explicit running_call(T* object) : object_(object) { ++object_->calls_running; }
  ~running_call() {
    if (--object_->calls_running == 0 && object_->deleted) destroyer{}(object_);
  }
  running_call(const running_call&) = delete;
  running_call& operator=(const running_call&) = delete;

 private:
  T* object_;
};

// Frees the object now, or leaves that to the call that is running.
void delete_when_idle(auto* object) {
  if (object && object->calls_running) {
    object->deleted = true;
  } else {
    destroyer{}(object);
  }
}

}  // namespace glu
