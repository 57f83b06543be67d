/*
 * Writes calls to the trace, joins lists of steps and hands out the choices and lengths from which
 * ArgumentMaker makes arguments.
 */
#include "tests/fuzz/calls/entry.h"

#include <cstdio>
#include <string>

void trace_call(const char* name, std::initializer_list<double> arguments) {
  std::string list;
  for (const double value : arguments) {
    // The range is tested first, so that the cast to int cannot overflow. 0x1908 shows in
    // hexadecimal, 2 and 300.5 as decimals.
    const bool like_enumerant = value >= GL_ACCUM && value <= UINT16_MAX && value == int(value);
    char text[32];
    if (like_enumerant) {
      std::snprintf(text, sizeof text, "0x%04X", int(value));
    } else {
      std::snprintf(text, sizeof text, "%.10g", value);
    }
    list += (list.empty() ? "" : ", ") + std::string(text);
  }
  *call_trace << name << '(' << list << ')' << std::endl;
}

Calls operator+(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

GLuint ArgumentMaker::next_choice() {
  if (choices_.empty()) return run_.in.integer();
  const Choices& valid = choices_.front();
  choices_ = choices_.subspan(1);
  return run_.in.one_of(valid);
}

int ArgumentMaker::next_length() {
  const int length = lengths_.front();
  // The last length stays for all further pointers, so an entry with pointers needs at least one.
  if (lengths_.size() > 1) lengths_ = lengths_.subspan(1);
  return length;
}
