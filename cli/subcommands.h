// The command line of the subcommands: `sagekeep check|rebuild|export|import
// …` and `sagekeep help [SUBCOMMAND]`, parsed with CLI11. The full-screen
// program keeps every other command line.
#pragma once

#include <string>
#include <vector>

namespace cli {

// True when the first parameter names a subcommand (check, rebuild, export,
// import, help), or, without a `terminal` (standard input and output), is
// any word not starting with "-" or "/" (a misspelt subcommand, which
// RunSubcommandLine reports). Every other command line stays with the
// full-screen program, which takes "-S" anywhere among its parameters and
// ignores the rest.
bool IsSubcommandLine(const std::vector<std::string>& parameters, bool terminal);

// Runs the subcommand and returns the exit status (commands.h); a usage
// error prints one line on standard error and returns 2 (an unknown
// subcommand with the list of them). Relative database names are looked for
// in SKP.CFG's data directory, which becomes the current directory (as in
// the full-screen program; the error log is written there). Standard output
// is closed at the end: a write error there is exit status 1.
int RunSubcommandLine(const std::vector<std::string>& parameters);

// The lines of --help that list the subcommands.
std::string SubcommandSummary();

}  // namespace cli
