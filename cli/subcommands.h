// The command line of the subcommands: `sagekeep check|rebuild|export|import
// …` and `sagekeep help [SUBCOMMAND]`, parsed with CLI11. The full-screen
// program keeps every other command line.
#pragma once

#include <string>
#include <vector>

namespace cli {

// True when the parameters are for a subcommand: their first is a word, not
// an option (so "-S", "--help", "--version" and no parameters stay with the
// full-screen program).
bool IsSubcommandLine(const std::vector<std::string>& parameters);

// Runs the subcommand and returns the exit status (commands.h); a usage
// error prints one line on standard error and returns 2.
int RunSubcommandLine(const std::vector<std::string>& parameters);

// The lines of --help that list the subcommands.
std::string SubcommandSummary();

}  // namespace cli
