// The fuzzer's bytes, read as the arguments of calls: mostly sensible, sometimes extreme.
//
// The files in regressions/ depend on the order and number of all reads. So no expression may hold
// two reads whose order the language leaves open, as the arguments of one function are.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

// The valid values of an argument.
using Choices = std::vector<GLuint>;

// Both ends are included.
Choices range(GLuint first, GLuint last);
Choices operator+(Choices a, const Choices& b);

class Input {
 public:
  explicit Input(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool exhausted() const { return !noise_.state && bytes_.empty(); }

  // Zero once the input is exhausted.
  uint8_t byte();
  uint32_t word();

  int below(int limit);
  bool one_in(int n) { return below(n) == n - 1; }

  template <class T>
  T pick(std::initializer_list<T> values) {
    return values.begin()[below(int(values.size()))];
  }

  // Whether to break the rules this time.
  bool misbehaves();

  GLuint one_of(const Choices& valid);
  GLint integer();
  GLdouble real();

  // The value as it is, or now and then any integer.
  GLint mostly(GLint value) { return misbehaves() ? integer() : value; }

  template <class T>
  T number() {
    if constexpr (std::is_floating_point_v<T>) {
      return T(real());
    } else {
      return sizeof(T) == 1 ? T(byte()) : T(integer());
    }
  }

  // While one of these lives, the input is a pseudo-random stream that cost three bytes. Most
  // streams are tame: they never misbehave, and their numbers are small.
  class Noise;
  bool is_noise() const { return noise_.state != 0; }

 private:
  struct Generator {
    uint32_t state = 0;
    bool tame = false;
  };

  // A byte whose high values ask for something unusual.
  uint8_t selector();

  std::span<const uint8_t> bytes_;
  Generator noise_;
};

class Input::Noise {
 public:
  explicit Noise(Input& in);
  ~Noise() { in_.noise_ = outer_; }
  Noise(const Noise&) = delete;
  Noise& operator=(const Noise&) = delete;

 private:
  Input& in_;
  Generator outer_;
};
