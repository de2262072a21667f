// The end of the program in a test: an engine's exit_program throws
// ProgramEnded instead of ending the test binary, and EndsProgram runs a
// step and tells whether it ended the program.
#pragma once

#include <optional>

namespace db::testing {

struct ProgramEnded {
  int status;
};

// For db::Engine::exit_program.
[[noreturn]] inline void ThrowProgramEnded(int status) { throw ProgramEnded{status}; }

// Runs `action`; the exit status when it ended the program, nothing when it
// returned.
template <typename Action>
std::optional<int> EndStatusOf(Action&& action) {
  try {
    action();
  } catch (const ProgramEnded& ended) {
    return ended.status;
  }
  return std::nullopt;
}

// Runs `action`; true when it ended the program.
template <typename Action>
bool EndsProgram(Action&& action) {
  return EndStatusOf(static_cast<Action&&>(action)).has_value();
}

}  // namespace db::testing
