/*
 * Plays one input and turns what went wrong into text. The standard streams are swapped for memory
 * while the run lives; afterwards the error text is filtered line by line for the library's
 * reports of its own faults, less some known gaps. Blocks still allocated after play() add a line.
 */
#include "tests/fuzz/findings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "tests/fuzz/run.h"

namespace {

// Takes what is printed on a standard stream. The sanitizers and libFuzzer write past it.
class Capture {
 public:
  explicit Capture(FILE*& stream)
      : stream_(stream), original_(std::exchange(stream, open_memstream(&text_, &size_))) {}

  ~Capture() {
    // Closing brings text_ up to date for the last time, so the buffer may be freed only
    // afterwards.
    std::fclose(std::exchange(stream_, original_));
    std::free(text_);
  }

  std::string text() {
    // The buffer and its size are valid only after a flush.
    std::fflush(stream_);
    return {text_, size_};
  }

 private:
  // Declared before original_, whose initialiser gives the addresses of both to open_memstream.
  char* text_ = nullptr;
  std::size_t size_ = 0;
  FILE*& stream_;
  FILE* original_;
};

// What paletted textures lack is reported in the same words, by design.
constexpr const char* kKnownGaps[] = {
    "glColorSubTableEXT not implemented", "glGetColorTableEXT not implemented",
    "GL_COLOR_INDEX not implemented in gl_GetTexImage", "Bad format in read_color_image"};

bool reports_a_fault(const std::string& line) {
  return line.starts_with("Velk implementation error") &&
         std::ranges::none_of(kKnownGaps, [&](auto gap) { return line.find(gap) != line.npos; });
}

}  // namespace

std::string findings_of(std::span<const uint8_t> bytes) {
  // Made before the run and so destroyed after it, which also captures what its destructor prints.
  Capture output(stdout), errors(stderr);
  Run run(bytes);
  run.play();

  std::string findings;
  std::istringstream lines(errors.text());
  for (std::string line; std::getline(lines, line);) {
    if (reports_a_fault(line)) findings += line + '\n';
  }
  if (const std::size_t leaked = run.allocations.live_blocks()) {
    findings += "Blocks never freed: " + std::to_string(leaked) + '\n';
  }
  return findings;
}
