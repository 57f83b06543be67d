// Entry points that know their names, and calls that follow from an entry point's type.
#pragma once

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

#include "tests/fuzz/run.h"

// Where each call is written before it is made, or null.
inline std::ostream* call_trace = nullptr;

void trace_call(const char* name, std::initializer_list<double> arguments);

// A pointer shows as 1 or 0, so that a trace is the same every time.
template <class T>
double traced_value(T argument) {
  if constexpr (std::is_pointer_v<T>) {
    return argument != nullptr;
  } else {
    return argument;
  }
}

template <class Result, class... Parameters>
struct Entry {
  Entry(const char* entry_name, Result (*entry)(Parameters...))
      : name(entry_name), function(entry) {}

  Result operator()(Parameters... arguments) const {
    if (call_trace) trace_call(name, {traced_value(arguments)...});
    return function(arguments...);
  }

  const char* name;
  Result (*function)(Parameters...);
};

#define FN(function) Entry(#function, function)

// One step of a run: a call, or a few that belong together.
using Call = std::function<void(Run&)>;
using Calls = std::vector<Call>;

// Makes a step more likely, when added to a topic's others.
inline Calls times(int weight, const Call& call) { return Calls(weight, call); }
Calls operator+(Calls a, const Calls& b);

// Makes arguments from left to right. Each GLenum or GLuint takes the next choices while there are
// any; each pointer is an array of the next length, the last of which repeats.
class ArgumentMaker {
 public:
  ArgumentMaker(Run& run, std::span<const Choices> choices, std::span<const int> lengths)
      : run_(run), choices_(choices), lengths_(lengths) {}

  template <class T>
  T make() {
    using Element = std::remove_pointer_t<T>;
    if constexpr (std::is_same_v<T, GLuint>) {
      return next_choice();
    } else if constexpr (!std::is_pointer_v<T>) {
      return run_.in.number<T>();
    } else if constexpr (!std::is_const_v<Element>) {
      return run_.room_for<Element>(next_length());
    } else {
      return run_.numbers<std::remove_const_t<Element>>(next_length());
    }
  }

 private:
  GLuint next_choice();
  int next_length();

  Run& run_;
  std::span<const Choices> choices_;
  std::span<const int> lengths_;
};

// A call whose arguments do not depend on each other.
template <class Result, class... Parameters>
Call plain(Entry<Result, Parameters...> entry, std::vector<Choices> choices = {},
           std::vector<int> lengths = {}) {
  return [=](Run& run) {
    [[maybe_unused]] ArgumentMaker maker(run, choices, lengths);
    std::apply(entry, std::tuple<Parameters...>{maker.make<Parameters>()...});
  };
}

// A call that `make(run, entry)` makes, for entry points that take their arguments alike.
Call through(auto make, auto entry) {
  return [=](Run& run) { make(run, entry); };
}
