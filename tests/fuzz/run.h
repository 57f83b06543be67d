// One input's run: the state of the make-believe application that makes the calls.
#pragma once

#include <GL/glu.h>
#include <GL/osvelk.h>

#include <array>
#include <memory>
#include <vector>

#include "tests/fuzz/input.h"
#include "tests/support/allocation.h"

// A heap block of exactly the size asked for, so that the sanitizer sees any access beside it.
using Block = std::unique_ptr<GLubyte[]>;

struct Window {
  OSVelkContext context = nullptr;
  GLenum format = GL_RGBA;
  GLint row_length = 0;
};

class Run {
 public:
  // Starts with one context, which is current.
  explicit Run(std::span<const uint8_t> bytes);

  // Makes calls until the input or the budget is used up, then destroys all that they made.
  void play();

  // Lets the input choose a call, and makes it.
  void make_call();

  // Takes work out of the budget, in units of about one vertex. A call that asks for more than is
  // left is not made, so whatever still takes long is the library's fault.
  [[nodiscard]] bool afford(double work);
  [[nodiscard]] bool afford_list_calls(int64_t count);

  // Zeroed client memory, which lives until the present call returns or until the run ends.
  GLubyte* lend(std::size_t bytes);
  GLubyte* keep(std::size_t bytes);

  // Lent, and filled from the input. A count below zero gives an empty array.
  template <class T>
  T* numbers(int64_t count) {
    T* values = room_for<T>(count);
    for (int64_t i = 0; i < count; ++i) values[i] = in.number<T>();
    return values;
  }

  template <class T>
  T* room_for(int64_t count) {
    return reinterpret_cast<T*>(lend(count > 0 ? count * sizeof(T) : 0));
  }

  Input in;
  AllocationWatch allocations;

  std::array<Window, 3> windows;
  Block image;  // of the current context

  int array_length;  // of every vertex array, in elements

  GLUquadricObj* quadric = nullptr;
  GLUtriangulatorObj* tessellator = nullptr;
  GLUnurbsObj* nurbs = nullptr;

 private:
  static constexpr double kBudget = 5000;

  double budget_ = kBudget;
  double compiled_work_ = 0;         // of all lists together
  int64_t compiled_list_calls_ = 0;  // likewise
  std::vector<Block> lent_, kept_;
};
