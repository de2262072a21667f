/*
 * Reads the variable's old state before changing it and puts that state back on destruction, with
 * an absent variable kept distinct from an empty one.
 */
#include "tests/support/scoped_env.h"

#include <stdlib.h>

namespace os::testing {

namespace {

void SetOrUnset(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
  if (const char* old = ::getenv(name)) old_ = old;
  SetOrUnset(name_, value);
}

ScopedEnv::~ScopedEnv() { SetOrUnset(name_, old_); }

}  // namespace os::testing
