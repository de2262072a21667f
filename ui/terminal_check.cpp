#include "ui/terminal_check.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace ui {

std::optional<std::string> TerminalProblem(bool stdin_is_tty, bool stdout_is_tty,
                                           const char* term) {
  constexpr const char* kAdvice = "; start Sagekeep from an interactive terminal";
  if (!stdin_is_tty) return std::string("sagekeep: standard input is not a terminal") + kAdvice;
  if (!stdout_is_tty) return std::string("sagekeep: standard output is not a terminal") + kAdvice;
  if (term == nullptr || term[0] == '\0') {
    return std::string("sagekeep: TERM is not set, so the terminal type is unknown") + kAdvice;
  }
  if (std::strcmp(term, "dumb") == 0) {
    return std::string("sagekeep: TERM=dumb cannot show a full screen") + kAdvice;
  }
  return std::nullopt;
}

std::optional<std::string> TerminalProblem() {
  return TerminalProblem(isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
                         std::getenv("TERM"));
}

bool IsUsableTerminal() { return !TerminalProblem().has_value(); }

}  // namespace ui
