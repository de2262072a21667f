// An environment variable set (or unset) for a test's lifetime.
#pragma once

#include <optional>
#include <string>

namespace os::testing {

// Sets `name` to `value`, or unsets it when `value` is nullopt; the old
// value (or its absence) comes back on destruction.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace os::testing
