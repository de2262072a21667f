// Running programs on the operating system: fork and exec, the input in an
// unnamed temporary file, the time limit kept by polling, and a kill of the
// program's whole process group when it is reached.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "os/process_runner.h"

namespace os {

class PosixProcessRunner final : public ProcessRunner {
 public:
  std::optional<std::string> FindProgram(const std::string& name) override;
  RunOutcome Run(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& input, std::chrono::milliseconds time_limit) override;
  // One runner serves the whole program; it has no state of its own.
  static PosixProcessRunner& Shared();
};

}  // namespace os
