// The program as a whole: what main() runs. Prints --help/--version, refuses
// a place that is not a terminal, checks free memory, enters full-screen
// mode, installs the process-wide handlers and runs the shell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Below this much free memory the program does not start.
inline constexpr std::uint64_t kRequiredMemory = 150000;

// Runs the program with its parameters (without the program name) and
// returns its exit status: 0, or 1 when it cannot run on this terminal.
int RunProgram(const std::vector<std::string>& parameters);

}  // namespace app
