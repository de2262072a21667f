// Whether the program can run full-screen where it was started.
#pragma once

#include <optional>
#include <string>

namespace ui {

// nullopt when standard input and output are terminals and TERM names a
// terminal (set, not empty, not "dumb"); otherwise the one line to print
// before ending with exit status 1.
std::optional<std::string> TerminalProblem();
// The same test on given facts.
std::optional<std::string> TerminalProblem(bool stdin_is_tty, bool stdout_is_tty, const char* term);
bool IsUsableTerminal();

}  // namespace ui
