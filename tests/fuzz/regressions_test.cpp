/*
 * Replays each file of the regressions folder as a test of its own, named after the file, and
 * expects findings_of to return nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include "tests/fuzz/calls/entry.h"
#include "tests/fuzz/findings.h"

namespace {

const std::filesystem::path kProject = PROJECT_FOLDER;

std::vector<std::string> regression_names() {
  std::vector<std::string> names;
  for (const auto& file :
       std::filesystem::directory_iterator(kProject / "tests/fuzz/regressions")) {
    names.push_back(file.path().filename());
  }
  // A directory is listed in no particular order; sorting keeps the order of the tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

class Regression : public testing::TestWithParam<std::string> {};

TEST_P(Regression, RunsWithoutAFinding) {
  std::ifstream file(kProject / "tests/fuzz/regressions" / GetParam(), std::ios::binary);
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  // A file that cannot be opened also yields no bytes, and would otherwise pass as an input
  // without findings.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(findings_of(bytes), "");
}

INSTANTIATE_TEST_SUITE_P(Fuzzer, Regression, testing::ValuesIn(regression_names()),
                         [](const auto& test) { return test.param; });

}  // namespace
