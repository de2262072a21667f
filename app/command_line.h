// The command line: "-S" (either case) skips the title screen (see
// SkipTitleRequested); "--help" and "--version" print and end the program
// before the terminal is touched. Every other parameter is ignored.
#pragma once

#include <string>
#include <vector>

namespace app {

enum class InfoRequest { kNone, kHelp, kVersion };

// The first of "--help" or "--version" among the parameters.
InfoRequest InfoRequested(const std::vector<std::string>& parameters);

// The text printed for --help: how to start the program, its keys, its
// files, its settings and the subcommands.
std::string HelpText();
std::string VersionText();

}  // namespace app
