/*
 * Answers program lookups from a map filled by Install, and gives back one stored outcome for
 * every run.
 */
#include "testing/scripted_process_runner.h"

namespace os {

void ScriptedProcessRunner::Install(const std::string& name, const std::string& path) {
  programs_[name] = path;
  programs_[path] = path;
}

std::optional<std::string> ScriptedProcessRunner::FindProgram(const std::string& name) {
  const auto found = programs_.find(name);
  if (found == programs_.end()) return std::nullopt;
  return found->second;
}

RunOutcome ScriptedProcessRunner::Run(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const std::string& input,
                                      std::chrono::milliseconds time_limit) {
  runs_.push_back({program, arguments, input, time_limit});
  // The run is already recorded, so the action can find it in runs(), and an Answer made there
  // still decides this run.
  if (while_running_) while_running_();
  return outcome_;
}

}  // namespace os
