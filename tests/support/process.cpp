/*
 * Sets environment variables for a scope and captures what an action prints. debug_output_of
 * combines both, so its variable is restored even if the action throws.
 */
#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <cstdlib>

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  // Copied, because the setenv below may invalidate the string that getenv returned.
  if (const char* previous = getenv(name)) previous_ = previous;
  setenv(name, value, 1);
}

ScopedEnv::~ScopedEnv() {
  if (previous_) {
    setenv(name_, previous_->c_str(), 1);
  } else {
    unsetenv(name_);
  }
}

std::string stdout_of(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

std::string stderr_of(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

std::string debug_output_of(const std::function<void()>& action) {
  const ScopedEnv debug("VELK_DEBUG", "1");
  return stderr_of(action);
}
