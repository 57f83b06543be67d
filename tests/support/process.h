// The environment and the output of the test's own process.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Sets an environment variable for as long as it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// What `action` prints.
std::string stdout_of(const std::function<void()>& action);
std::string stderr_of(const std::function<void()>& action);

// What `action` prints on the standard error stream with VELK_DEBUG set.
std::string debug_output_of(const std::function<void()>& action);
