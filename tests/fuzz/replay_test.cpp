/*
 * Checks the fuzzer in two ways. One test replays the stored inputs and expects no findings. The
 * other plays random inputs with tracing on and strikes each called function from the exported
 * names, until none is left or the runs are used up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include "tests/fuzz/calls/entry.h"
#include "tests/fuzz/findings.h"

namespace {

const std::filesystem::path kProject = PROJECT_FOLDER;

TEST(Fuzzer, InputsThatOnceFoundAFaultFindNone) {
  for (const auto& entry :
       std::filesystem::directory_iterator(kProject / "tests/fuzz/regressions")) {
    if (entry.path().extension() != ".bin") continue;
    std::cout << entry.path().filename() << std::endl;  // a crash leaves no other trace
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(findings_of(bytes), "");
  }
}

// Those of GL, GLU and the off-screen interface.
std::set<std::string> exported_functions() {
  std::set<std::string> names;
  for (const char* list : {"cmake/velkcore.map", "cmake/velkutil.map"}) {
    std::ifstream file(kProject / list);
    for (std::string word; file >> word;) {
      // An entry such as "glBegin;" is kept without its semicolon. Names with an underscore and
      // those of GLX are left out.
      const bool wanted = word.starts_with("gl") || word.starts_with("OSVelk");
      const bool internal = word.find('_') != word.npos;
      if (wanted && !internal && word.ends_with(';') && !word.starts_with("glX")) {
        names.insert(word.substr(0, word.size() - 1));
      }
    }
  }
  return names;
}

TEST(Fuzzer, RandomInputsReachEveryEntryPoint) {
  std::set<std::string> missing = exported_functions();
  // Guards against lists that could not be read: an empty set would pass without a single run.
  ASSERT_GT(missing.size(), 500u);
  // The default seed gives the same inputs every time.
  std::mt19937 random;
  for (int run = 0; run < 2000 && !missing.empty(); ++run) {
    std::vector<uint8_t> bytes(300);
    std::generate(bytes.begin(), bytes.end(), std::ref(random));
    std::stringstream trace;
    call_trace = &trace;
    const std::string findings = findings_of(bytes);
    // Reset before the assertion, which may leave the function and destroy the stream that the
    // pointer refers to.
    call_trace = nullptr;
    ASSERT_EQ(findings, "") << "run " << run;
    for (std::string line; std::getline(trace, line);) {
      // The name is what stands before the first parenthesis of a traced call.
      missing.erase(line.substr(0, line.find('(')));
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
