// A process runner for tests: no program is ever run. It finds only the
// programs it was told of, records every run, and answers each with the
// outcome it was given.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "os/process_runner.h"

namespace os {

class ScriptedProcessRunner final : public ProcessRunner {
 public:
  struct RunRecord {
    std::string program;
    std::vector<std::string> arguments;
    std::string input;
    std::chrono::milliseconds time_limit{0};
  };

  // FindProgram gives `path` for `name`, and for `path` itself.
  void Install(const std::string& name, const std::string& path);
  // The outcome of every later run; an exit with status 0 until told.
  void Answer(RunOutcome outcome) { outcome_ = std::move(outcome); }
  // Called in each run, while the program would be running (a test types
  // keys there, as a user does while waiting).
  void WhileRunning(std::function<void()> action) { while_running_ = std::move(action); }
  const std::vector<RunRecord>& runs() const { return runs_; }

  std::optional<std::string> FindProgram(const std::string& name) override;
  RunOutcome Run(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& input, std::chrono::milliseconds time_limit) override;

 private:
  std::map<std::string, std::string> programs_;
  RunOutcome outcome_;
  std::function<void()> while_running_;
  std::vector<RunRecord> runs_;
};

}  // namespace os
